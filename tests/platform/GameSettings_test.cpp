/*
 * Starts the real game twice on one data folder and reads its settings database after each run.
 * The first run has to create the defaults; the test then changes two of them, and the second run
 * has to leave those changes alone.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>

#include "TempFolder.h"
#include "core/Log.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

#ifdef HATCHMATH_GAME_PATH
namespace hm {
namespace {

// LANGUAGE, LC_ALL and LC_MESSAGES would outrank LANG, so they are unset to make the Japanese
// locale count. If popen fails, status keeps the caller's value.
std::string runGame(const std::filesystem::path& dataHome, int& status) {
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES SDL_VIDEODRIVER=offscreen "
        "SDL_AUDIODRIVER=dummy LANG=ja_JP.UTF-8 "
        "XDG_DATA_HOME='" +
        dataHome.string() + "' '" HATCHMATH_GAME_PATH "' --quit-after 0.3 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    status = ::pclose(pipe);
    return out;
}

// The game starts its settings store and its device-class test; what the player chose stays chosen.
TEST(GameSettings, TheGameKeepsItsSettingsAndClassifiesTheScreen) {
    test::TempFolder home;
    // -1 does not read as a normal exit, so a popen that fails here fails the assertion below.
    int status = -1;
    const std::string first = runGame(home.Path(), status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << first;
    EXPECT_NE(first.find("h_ratio:"), std::string::npos) << first;
    const auto file = home / "hatchmath" / "settings.db";
    {
        // This scope closes the store before the second run opens the same file.
        LogCapture quiet;
        SqliteKeyValueStore store(file);
        EXPECT_EQ(store.GetString("SETTING_INITIALIZED"), "DONE");
        EXPECT_EQ(store.GetString("SOUND"), "ON");
        // A Japanese desktop starts the game in Japanese, and from then on the stored setting rules.
        EXPECT_EQ(store.GetString("LANGUAGE"), "JAPANESE");
        // Differs from the Japanese locale, which the second run still gets.
        store.SetString("LANGUAGE", "ENGLISH");
        store.SetString("VOLUME", "SMALL");
    }
    const std::string second = runGame(home.Path(), status);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << second;
    LogCapture quiet;
    SqliteKeyValueStore store(file);
    EXPECT_EQ(store.GetString("LANGUAGE"), "ENGLISH");
    EXPECT_EQ(store.GetString("VOLUME"), "SMALL");
}

}  // namespace
}  // namespace hm
#endif
