// The real game, headless, driven by a script: start → main menu → a grade's courses → a play → back
// and quit the play → back on the courses → the menu, stay → back, leave the app. Each step's line
// says which screen and dialog were up after it; an expectation that fails makes the run exit 3.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TempFolder.h"

namespace hm {
namespace {

struct GameRun {
    int status = -1;
    std::vector<std::string> lines;
    std::filesystem::path dataHome;  // the run's own $XDG_DATA_HOME
};

// dir holds the run's store: a second run in the same folder is a restart of the game.
GameRun runScript(const std::string& script, const std::filesystem::path& dir,
                  const std::string& options = "") {
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "script.json";
    std::ofstream(file) << script;
    // A private data folder: the run must not touch the player's store.
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                dir.string() + "' '" HATCHMATH_GAME_PATH "' " + options + " --script '" +
                                file.string() + "' 2>/dev/null";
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
    const test::TempFolder dir;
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
    ]})",
                                  dir.Path());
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
    const test::TempFolder dir;
    const char* script = R"({"steps": [{"wait": 0.3}]})";
    ASSERT_EQ(runScript(script, dir.Path()).status, 0);
    const GameRun second = runScript(script, dir.Path());
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(storedValue(second, "APP_START_COUNTER"), "2");
}

TEST(ShellScriptTest, MenuSettingsChangeLanguageBackAndQuitKeepsTheChoice) {
    const test::TempFolder dir;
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
    ]})",
                                  dir.Path());
    ASSERT_EQ(run.status, 0) << (run.lines.empty() ? "" : run.lines.back());
    EXPECT_NE(run.lines.back().find("\"end\":\"quit\""), std::string::npos) << run.lines.back();
    EXPECT_NE(storedValue(run, "LANGUAGE").find("JAPANESE"), std::string::npos)
        << storedValue(run, "LANGUAGE");
}

// Every stored key and value of a finished run, as the store tool dumps them.
std::string storeDump(const GameRun& run) {
    const std::string command =
        "XDG_DATA_HOME='" + run.dataHome.string() + "' '" HATCHMATH_CLI_PATH "' store dump 2>/dev/null";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
    return out;
}

// The loop from one course to the next across a restart: the bot clears grade one's first course,
// "next" starts the second, which is quit; the game is left and started again, and the grade opens
// on the second course (the one after the last cleared), which the bot then clears too.
TEST(ShellScriptTest, ClearNextQuitRestartOpensTheCourseAfterTheLastCleared) {
    const test::TempFolder dir;
    const GameRun first = runScript(R"({"steps": [
        {"wait": 1.5},
        {"tap": "GradeButton1"},
        {"wait": 1.0},
        {"expect": {"panel": "CourseSelectPanel", "dialog": ""}},
        {"bot": {"accuracy": 1.0, "delay": 0.2}},
        {"tap": "StartButton"},
        {"wait": 20.0},
        {"expect": {"panel": "QuestionPanel"}},
        {"tap": "NextButton"},
        {"wait": 6.0},
        {"expect": {"panel": "QuestionPanel"}},
        {"bot": false},
        {"back": true},
        {"wait": 0.5},
        {"tap": "YesButton"},
        {"wait": 1.5},
        {"expect": {"panel": "CourseSelectPanel", "dialog": ""}},
        {"back": true},
        {"wait": 1.0},
        {"back": true},
        {"wait": 0.5},
        {"tap": "YesButton"},
        {"wait": 2.0}
    ]})",
                                    dir.Path(), "--forced-play-time 6");
    ASSERT_EQ(first.status, 0) << (first.lines.empty() ? "" : first.lines.back());
    EXPECT_NE(first.lines.back().find("\"end\":\"quit\""), std::string::npos) << first.lines.back();
    const std::string afterFirst = storeDump(first);

    // The second start suggests our other apps first; back closes the suggestion.
    const GameRun second = runScript(R"({"steps": [
        {"wait": 1.5},
        {"expect": {"panel": "MainPanel", "dialog": "OtherAppDialog"}},
        {"back": true},
        {"wait": 0.6},
        {"expect": {"panel": "MainPanel", "dialog": ""}},
        {"tap": "GradeButton1"},
        {"wait": 1.0},
        {"bot": {"accuracy": 1.0, "delay": 0.2}},
        {"tap": "StartButton"},
        {"wait": 20.0},
        {"tap": "ExitButton"},
        {"wait": 2.0},
        {"expect": {"panel": "CourseSelectPanel", "dialog": ""}}
    ]})",
                                     dir.Path(), "--forced-play-time 6");
    ASSERT_EQ(second.status, 0) << (second.lines.empty() ? "" : second.lines.back());
    const std::string afterSecond = storeDump(second);
    const nlohmann::json before = nlohmann::json::parse(afterFirst, nullptr, false);
    const nlohmann::json after = nlohmann::json::parse(afterSecond, nullptr, false);
    ASSERT_TRUE(before.is_object()) << afterFirst;
    ASSERT_TRUE(after.is_object()) << afterSecond;
    const std::string grade = "P_PLAYER_1_FIRST_GRADE";
    const std::string course1 = grade + "_NORMAL_COURSE_G1_01_TITLE_COURSE_G1_01_SUBTITLE";
    const std::string course2 = grade + "_NORMAL_COURSE_G1_02_TITLE_COURSE_G1_02_SUBTITLE";
    // The first course cleared and the grade's course is the second, though the second was quit.
    EXPECT_GT(before.value(course1, 0), 0) << afterFirst;
    EXPECT_FALSE(before.contains(course2)) << afterFirst;
    EXPECT_EQ(before.value(grade, -1), 1) << afterFirst;
    // The restart's start played the second course, and the grade moved on to the third.
    EXPECT_EQ(after.value(course1, 0), before.value(course1, 0));
    EXPECT_GT(after.value(course2, 0), 0) << afterSecond;
    EXPECT_EQ(after.value(grade, -1), 2) << afterSecond;
}

TEST(ShellScriptTest, AFailedExpectationStopsTheRunWithStatus3) {
    const test::TempFolder dir;
    const GameRun run = runScript(
        R"({"steps": [{"wait": 0.2}, {"expect": {"panel": "QuestionPanel"}}, {"wait": 0.2}]})", dir.Path());
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.lines.size(), 2u);  // the wait and the end line
}

TEST(ShellScriptTest, AMalformedScriptIsRejectedWithStatus2) {
    const test::TempFolder dir;
    for (const char* script : {R"({"steps": [{"jump": 1}]})", R"({"steps": [{"wait": -1}]})", R"([])",
                               R"({"steps": [{"tap": [1]}]})"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(runScript(script, dir.Path()).status, 2);
    }
}

}  // namespace
}  // namespace hm
