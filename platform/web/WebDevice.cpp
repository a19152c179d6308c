/*
 * Answers the engine's questions about the device from the browser and the C library: drawing size
 * and density from the canvas and pixel ratio, language from the page's tag, time from the local
 * clock. Quitting is left to the callback given to the constructor.
 */
#include "platform/web/WebDevice.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "core/Log.h"
#include "platform/web/WebBridge.h"

namespace hm {
int WebDevice::ScreenWidthPixels() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    return w;
}

int WebDevice::ScreenHeightPixels() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    return h;
}

float WebDevice::Dpi() const {
    return CSS_DPI * static_cast<float>(emscripten_get_device_pixel_ratio());
}

std::string WebDevice::LanguageFromTag(const std::string& tag) {
    // The language part must end after two letters, so "JA_jp" matches while "jav" and an empty
    // tag give English.
    const bool japanese = tag.size() >= 2 && std::tolower(static_cast<unsigned char>(tag[0])) == 'j' &&
                          std::tolower(static_cast<unsigned char>(tag[1])) == 'a' &&
                          (tag.size() == 2 || tag[2] == '-' || tag[2] == '_');
    return japanese ? "JAPANESE" : "ENGLISH";
}

std::string WebDevice::SystemLanguage() const {
    char* tag = hm_browser_language();
    const std::string result = LanguageFromTag(tag ? tag : "");
    // The tag is a malloc'd copy owned here; free also accepts null.
    std::free(tag);
    return result;
}

LocalDateTime WebDevice::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    localtime_r(&now, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

bool WebDevice::OpenUrl(const std::string& url) {
    if (hm_open_tab(url.c_str())) return true;
    Log::Error("Cannot open " + url + " in a new tab");
    return false;
}

void WebDevice::Quit() {
    if (quit) quit();
}

std::filesystem::path WebDevice::TempFolder() const {
    // The module's memory file system: gone with the page, which is all a temp folder needs.
    std::error_code ec;
    std::filesystem::create_directories("/tmp/hatchmath", ec);
    return "/tmp/hatchmath";
}

}  // namespace hm
