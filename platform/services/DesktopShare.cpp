/*
 * Saves a shared image among the user's pictures and shows them the folder. Share finds the
 * folder, copies the finished file there under a name made from the local time, calls the opener
 * and reports through its callback before returning. The frame's pixels come from the render
 * backend, and the PNG is written by PngFile.
 */
#include "platform/services/DesktopShare.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "core/Log.h"
#include "engine/platform/RenderBackend.h"
#include "platform/UserFolders.h"
#include "platform/headless/PngFile.h"

// POSIX leaves this declaration to the program; it hands our environment on to xdg-open.
extern char** environ;

namespace hm {
namespace {

// An unset or empty HOME falls back to /tmp, so callers always get an absolute base to build on
// unless HOME itself is relative.
std::filesystem::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? std::filesystem::path(h) : std::filesystem::path("/tmp");
}

// xdg-user-dir's answer, or empty; it prints $HOME itself when the folder is not configured.
std::filesystem::path askXdgUserDir() {
    FILE* pipe = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
    if (!pipe) return {};
    std::array<char, 4096> buffer{};
    std::string out;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
    pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // Home itself means "not configured", so it counts as no answer and PicturesFolder goes on to
    // ~/Pictures.
    if (out.empty() || out[0] != '/' || std::filesystem::path(out) == home()) return {};
    return out;
}

}  // namespace

DesktopShare::DesktopShare(RenderBackend* b, std::function<bool(const std::filesystem::path&)> o)
    : backend(b), opener(std::move(o)) {
    if (!opener) opener = OpenWithDesktop;
}

bool DesktopShare::ReadFrame(std::vector<uint8_t>& rgb, int& width, int& height) {
    return backend && backend->ReadPixelsRGB(rgb, width, height);
}

// An empty path tells the caller that no private folder could be made.
std::filesystem::path DesktopShare::CacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative value is to be ignored, as the base-directory rules say.
    const std::filesystem::path base = xdg && xdg[0] == '/' ? std::filesystem::path(xdg) : home() / ".cache";
    const std::filesystem::path folder = base / "hatchmath";
    std::string error;
    if (!UserFolders::EnsurePrivate(folder, error)) {
        Log::Error("Cannot make the cache folder " + folder.string() + ": " + error);
        return {};
    }
    return folder;
}

bool DesktopShare::WritePng(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int width,
                            int height, std::string& error) {
    return PngFile::WriteRgb(file, rgb, width, height, error);
}

// The environment is asked first, which also spares starting a process; a relative value there is
// passed over.
std::filesystem::path DesktopShare::PicturesFolder() {
    const char* env = std::getenv("XDG_PICTURES_DIR");
    if (env && env[0] == '/') return env;
    std::filesystem::path asked = askXdgUserDir();
    if (!asked.empty()) return asked;
    return home() / "Pictures";
}

bool DesktopShare::OpenWithDesktop(const std::filesystem::path& path) {
    const std::string target = path.string();
    char program[] = "xdg-open";
    // The argument list takes non-const char pointers, so the path is copied into a writable,
    // zero-terminated buffer.
    std::vector<char> arg(target.begin(), target.end());
    arg.push_back('\0');
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Some desktops keep xdg-open until the file manager closes: reap it aside, never on the frame.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void DesktopShare::Share(const std::filesystem::path& file, const std::string&, const std::string&,
                         std::function<void(const std::string& result, const std::string& target)> done) {
    const std::filesystem::path folder = PicturesFolder();
    std::error_code ec;
    // An error here is not reported by itself: if the folder is really missing, the copy below
    // fails and gives the reason.
    std::filesystem::create_directories(folder, ec);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "HatchMath-%Y%m%d-%H%M%S.png", &local);
    const std::filesystem::path copy = folder / name;
    ec.clear();
    // Names go down to the second, so a second share within the same one replaces the first.
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        done("failed: " + ec.message(), folder.string());
        return;
    }
    // The picture is already kept by now, so a folder that does not open still counts as saved.
    const bool opened = opener(folder);
    done(opened ? "saved" : "saved, folder not opened", copy.string());
}

}  // namespace hm
