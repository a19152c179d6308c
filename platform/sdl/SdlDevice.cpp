/*
 * Answers the game's questions about the desktop with SDL and POSIX calls. Sizes and density are
 * asked afresh on each call, so a resized window or another display shows in the next answer.
 * Without a window the sizes are 0 and the density is that of display 0.
 */
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <ctime>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace hm {

SdlDevice::SdlDevice(SDL_Window* w, std::function<void()> q) : window(w), quit(std::move(q)) {}

int SdlDevice::ScreenWidthPixels() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int SdlDevice::ScreenHeightPixels() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

float SdlDevice::SaneDpi(float reported) {
    return std::isfinite(reported) && reported >= 50.0f && reported <= 1200.0f ? reported : FALLBACK_DPI;
}

float SdlDevice::Dpi() const {
    // SDL returns a negative index on failure; the call below then asks about display 0 instead.
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    float diagonal = 0;
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &diagonal, nullptr, nullptr) != 0) return FALLBACK_DPI;
    return SaneDpi(diagonal);
}

std::string SdlDevice::LanguageFromLocale(const char* language) {
    return language && SDL_strncasecmp(language, "ja", 2) == 0 ? "JAPANESE" : "ENGLISH";
}

std::string SdlDevice::SystemLanguage() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The language is copied into a std::string before the locale list that holds it is freed.
    const std::string result = LanguageFromLocale(locales ? locales[0].language : nullptr);
    SDL_free(locales);
    return result;
}

std::string SdlDevice::AppVersion() const {
    return HATCHMATH_VERSION;
}

LocalDateTime SdlDevice::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024,
    // month 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

bool SdlDevice::OpenUrl(const std::string& url) {
    if (!OpensUrls) {
        Log::Info("Open: " + url + " (left closed in a scripted run)");
        return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Error("Cannot open " + url + ": " + SDL_GetError());
    return false;
}

void SdlDevice::Quit() {
    if (quit) quit();
}

std::filesystem::path SdlDevice::TempFolder() const {
    // A folder of that name made by someone else is not ours to write shared images into.
    std::filesystem::path folder = UserFolders::Temp();
    std::string error;
    struct stat st {};
    // lstat does not follow links, so a symbolic link planted under this name fails S_ISDIR and
    // the folder under Data() is used.
    if (UserFolders::EnsurePrivate(folder, error) && lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == getuid())
        return folder;
    folder = UserFolders::Data() / "tmp";
    if (!UserFolders::EnsurePrivate(folder, error)) Log::Error("No temp folder: " + error);
    return folder;
}

}  // namespace hm
