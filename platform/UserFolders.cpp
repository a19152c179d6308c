/*
 * Picks the data and temp paths from the environment, the password database and the system temp
 * folder, and creates folders on request. Working out a path creates nothing, so EnsurePrivate has
 * to run before files are written there.
 */
#include "platform/UserFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace hm {
namespace {

std::filesystem::path homeFolder() {
    // An empty HOME counts as unset, so the password entry is tried next.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path UserFolders::Data() {
    // A relative XDG path is invalid by the base-directory rules and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "hatchmath";
    return homeFolder() / ".local" / "share" / "hatchmath";
}

std::filesystem::path UserFolders::Temp() {
    std::error_code ec;
    // The error_code form reports a missing temp folder here instead of throwing.
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    return base / ("hatchmath-" + std::to_string(getuid()));
}

bool UserFolders::EnsurePrivate(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) {
        error = "empty folder path";
        return false;
    }
    std::filesystem::path built;
    // For /tmp/a/b this visits /, /tmp, /tmp/a and /tmp/a/b, so each parent exists before its
    // child.
    for (const auto& part : folder) {
        built /= part;
        struct stat st {};
        if (stat(built.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) {
                error = built.string() + " exists and is not a folder";
                return false;
            }
            continue;
        }
        // EEXIST is no failure: another process may have made the folder since the stat.
        if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot create " + built.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}

}  // namespace hm
