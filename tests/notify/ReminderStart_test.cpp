// The real game started the way a clicked reminder starts it: it goes to the suggested course's
// grade with that course active, records the start from a reminder, and clears the flag, so a
// second start with the same intent stays on the main menu.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/TempFolder.h"
#include "platform/sqlite/SqliteKeyValueStore.h"
#include "platform/usage/JsonLinesUsageLog.h"

#ifdef HATCHMATH_GAME_PATH
namespace hm {
namespace {

int runGame(const test::TempFolder& folder, const std::string& script, const std::string& options) {
    std::ofstream(folder / "script.json") << script;
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "XDG_DATA_HOME='" +
        (folder / "data").string() + "' '" HATCHMATH_GAME_PATH "' " + options + " --script '" +
        (folder / "script.json").string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ShellScriptTest, AStartFromAReminderOpensItsCourseOnceAndIsRecorded) {
    test::TempFolder folder;
    const auto store = folder / "data" / "hatchmath" / "settings.db";
    std::filesystem::create_directories(store.parent_path());
    SqliteKeyValueStore(store).SetInt("NOTIFICATION_SENT", 1);

    EXPECT_EQ(runGame(folder, R"({"steps": [
        {"wait": 2.5}, {"expect": {"panel": "CourseSelectPanel", "dialog": ""}}
    ]})",
                      "--notification-intent 3,5"),
              0);
    {
        SqliteKeyValueStore kv(store);
        EXPECT_EQ(kv.GetInt("NOTIFICATION_SENT").value_or(-1), 0);
        EXPECT_EQ(kv.GetInt("P_PLAYER_1").value_or(-1), 3);
        EXPECT_EQ(kv.GetInt("P_PLAYER_1_THIRD_GRADE").value_or(-1), 5);
    }
    int clicked = 0;
    for (const auto& line : JsonLinesUsageLog::ReadLines(folder / "data" / "hatchmath" / "usage.jsonl"))
        clicked += nlohmann::json::parse(line)["event"] == "push_notification";
    EXPECT_EQ(clicked, 1);

    // The flag is down: the same intent again is a plain start.
    EXPECT_EQ(runGame(folder, R"({"steps": [
        {"wait": 2.5}, {"expect": {"panel": "MainPanel", "dialog": "OtherAppDialog"}}
    ]})",
                      "--notification-intent 3,5"),
              0);
}

TEST(ShellScriptTest, AMalformedReminderIntentIsRefused) {
    test::TempFolder folder;
    for (const char* intent : {"3", "0,1", "8,1", "3,-1", "a,b", "3,1,2"})
        EXPECT_EQ(runGame(folder, R"({"steps": []})", std::string("--notification-intent ") + intent), 2)
            << intent;
}

// A reminder clicked while the game already runs: the copy the click starts hands the course to the
// running game and leaves, and the running game opens it; no second window, one store writer.
TEST(ShellScriptTest, AReminderClickedWhileTheGameRunsOpensItsCourseInThatGame) {
    test::TempFolder folder;
    const auto store = folder / "data" / "hatchmath" / "settings.db";
    std::filesystem::create_directories(store.parent_path());
    std::filesystem::create_directories(folder / "run");
    SqliteKeyValueStore(store).SetInt("NOTIFICATION_SENT", 1);
    std::ofstream(folder / "script.json") << R"({"steps": [
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 600}}, {"wait": 0.5}
    ]})";
    const std::string env =
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "XDG_RUNTIME_DIR='" +
        (folder / "run").string() + "' XDG_DATA_HOME='" + (folder / "data").string() + "' ";
    const std::string first = env + "'" HATCHMATH_GAME_PATH "' --script '" +
                              (folder / "script.json").string() + "' >'" + (folder / "first.txt").string() +
                              "' 2>&1";
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::execl("/bin/sh", "sh", "-c", first.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Its socket shows that it listens.
    bool listening = false;
    for (int i = 0; i < 600 && !listening; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(folder / "run"))
            listening = listening || entry.path().extension() == ".sock";
        if (!listening) ::usleep(50000);
    }
    ASSERT_TRUE(listening);

    const std::string second = env + "'" HATCHMATH_GAME_PATH "' --notification-intent 3,5 >'" +
                               (folder / "second.txt").string() + "' 2>&1";
    const int handed = std::system(second.c_str());
    EXPECT_TRUE(WIFEXITED(handed) && WEXITSTATUS(handed) == 0);
    std::stringstream said;
    said << std::ifstream(folder / "second.txt").rdbuf();
    EXPECT_NE(said.str().find("handed over"), std::string::npos) << said.str();

    int status = 0;
    ASSERT_EQ(::waitpid(running, &status, 0), running);
    std::stringstream log;
    log << std::ifstream(folder / "first.txt").rdbuf();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log.str();
    SqliteKeyValueStore kv(store);
    EXPECT_EQ(kv.GetInt("NOTIFICATION_SENT").value_or(-1), 0);
    EXPECT_EQ(kv.GetInt("P_PLAYER_1").value_or(-1), 3);
    EXPECT_EQ(kv.GetInt("P_PLAYER_1_THIRD_GRADE").value_or(-1), 5);
}

}  // namespace
}  // namespace hm
#endif
