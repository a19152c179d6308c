/*
 * Redirects the process-wide data directory to a temporary folder while a TempDataDir lives, then
 * resets it and deletes the folder. Menu strings are reloaded after both switches. As the setting
 * is shared, only one object should be alive at a time.
 */
#pragma once
// A throw-away data folder for one test: the shipped tables copied in, then overwritten by the
// test's own broken or small versions.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Resources.h"
#include "text/MenuStringManager.h"

namespace hm::testing {

class TempDataDir final {
public:
    explicit TempDataDir(const std::string& tag) {
        static int counter = 0;
        // The process id separates test runs in parallel and the counter separates objects within
        // one, as in hm_menu_4711_0 and hm_menu_4711_1.
        dir = std::filesystem::temp_directory_path() /
              ("hm_" + tag + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir / "Questions");
        std::filesystem::create_directories(dir / "UiMenu");
        const std::filesystem::path shipped = std::filesystem::path(HATCHMATH_TEST_DIR) / ".." / "data";
        for (const char* name : {"Questions/question_type_to_format.json", "Questions/question_formats.json",
                                 "UiMenu/menu_strings.json"})
            std::filesystem::copy_file(shipped / name, dir / name);
        Resources::SetDataDir(dir);
        MenuStringManager::Instance().Reload();
    }
    ~TempDataDir() {
        // Reset and reload come before the deletion, so nothing reads from a vanished folder. The
        // error code keeps a failed removal from throwing out of the destructor.
        Resources::SetDataDir({});
        MenuStringManager::Instance().Reload();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    void Write(const std::string& relativePath, const std::string& text) const {
        std::ofstream(dir / relativePath, std::ios::binary | std::ios::trunc) << text;
    }
    const std::filesystem::path& Path() const { return dir; }

private:
    std::filesystem::path dir;
};

}  // namespace hm::testing
