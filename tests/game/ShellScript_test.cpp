// The real game, headless, driven by a script: start → main menu → a grade's courses → a play → back
// and quit the play → back on the courses → the menu, stay → back, leave the app. Each step's line
// says which screen and dialog were up after it; an expectation that fails makes the run exit 3.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hm {
namespace {

struct GameRun {
    int status = -1;
    std::vector<std::string> lines;
    std::filesystem::path dataHome;  // the run's own $XDG_DATA_HOME
};

GameRun runScript(const std::string& script) {
    // One folder per test and process: ctest runs these side by side.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("hatchmath-script-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "script.json";
    std::ofstream(file) << script;
    // A private data folder: the run must not touch the player's store.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                dir.string() + "' '" HATCHMATH_GAME_PATH "' --script '" + file.string() +
                                "' 2>/dev/null";
    GameRun run;
    run.dataHome = dir;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[1024];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        run.lines.push_back(line);
    }
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(ShellScriptTest, MenuGradePlayBackQuitAndLeaveTheApp) {
    const GameRun run = runScript(R"({"steps": [
        {"wait": 1.5},
        {"expect": {"panel": "MainPanel", "dialog": ""}},
        {"tap": "GradeButton1"},
        {"wait": 1.0},
        {"expect": {"panel": "CourseSelectPanel"}},
        {"tap": "StartButton"},
        {"wait": 8.0},
        {"expect": {"panel": "QuestionPanel"}},
        {"back": true},
        {"wait": 0.5},
        {"tap": "YesButton"},
        {"wait": 1.0},
        {"expect": {"panel": "CourseSelectPanel", "dialog": ""}},
        {"back": true},
        {"wait": 1.0},
        {"expect": {"panel": "MainPanel", "dialog": ""}},
        {"back": true},
        {"wait": 0.5},
        {"expect": {"dialog": "ConfirmDialog"}},
        {"tap": "NoButton"},
        {"wait": 0.5},
        {"expect": {"panel": "MainPanel", "dialog": ""}},
        {"back": true},
        {"wait": 0.5},
        {"tap": "YesButton"},
        {"wait": 2.0},
        {"expect": {"panel": "not reached: the app has quit"}}
    ]})");
    ASSERT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_NE(run.lines.back().find("\"end\":\"quit\""), std::string::npos) << run.lines.back();
    // The quit came with the last tap, not by running out of steps.
    EXPECT_NE(run.lines[run.lines.size() - 2].find("\"step\":24"), std::string::npos);
}

// What the store of a finished run holds under key, as the store tool prints it.
std::string storedValue(const GameRun& run, const std::string& key) {
    const std::string command = "XDG_DATA_HOME='" + run.dataHome.string() +
                                "' '" HATCHMATH_CLI_PATH "' store get " + key + " 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST(ShellScriptTest, EachStartIsCountedInTheStoreAcrossProcesses) {
    const char* script = R"({"steps": [{"wait": 0.3}]})";
    ASSERT_EQ(runScript(script).status, 0);
    const GameRun second = runScript(script);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(storedValue(second, "APP_START_COUNTER"), "2");
}

TEST(ShellScriptTest, MenuSettingsChangeLanguageBackAndQuitKeepsTheChoice) {
    const GameRun run = runScript(R"({"steps": [
        {"wait": 1.5},
        {"tap": "SettingButton"},
        {"wait": 0.6},
        {"expect": {"panel": "SettingPanel", "dialog": ""}},
        {"tap": "LANGUAGE"},
        {"wait": 0.6},
        {"expect": {"dialog": "SelectionList_LANGUAGE"}},
        {"tap": "JAPANESE"},
        {"wait": 0.6},
        {"expect": {"panel": "SettingPanel", "dialog": ""}},
        {"tap": "VOLUME"},
        {"wait": 0.6},
        {"tap": "SMALL"},
        {"wait": 0.6},
        {"back": true},
        {"wait": 0.6},
        {"expect": {"panel": "MainPanel", "dialog": ""}},
        {"back": true},
        {"wait": 0.5},
        {"tap": "YesButton"},
        {"wait": 2.0}
    ]})");
    ASSERT_EQ(run.status, 0) << (run.lines.empty() ? "" : run.lines.back());
    EXPECT_NE(run.lines.back().find("\"end\":\"quit\""), std::string::npos) << run.lines.back();
    EXPECT_NE(storedValue(run, "LANGUAGE").find("JAPANESE"), std::string::npos)
        << storedValue(run, "LANGUAGE");
}

TEST(ShellScriptTest, AFailedExpectationStopsTheRunWithStatus3) {
    const GameRun run =
        runScript(R"({"steps": [{"wait": 0.2}, {"expect": {"panel": "QuestionPanel"}}, {"wait": 0.2}]})");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.lines.size(), 2u);  // the wait and the end line
}

TEST(ShellScriptTest, AMalformedScriptIsRejectedWithStatus2) {
    for (const char* script : {R"({"steps": [{"jump": 1}]})", R"({"steps": [{"wait": -1}]})", R"([])",
                               R"({"steps": [{"tap": [1]}]})"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(runScript(script).status, 2);
    }
}

}  // namespace
}  // namespace hm
