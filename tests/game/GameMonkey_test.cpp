// Random taps, drags, backs, focus losses and window resizes, at a person's pace and far beyond it,
// thrown through the window's event queue at the real game (sanitizers on in the dev build) from
// every screen. Each run must end without a crash or a sanitizer report, keep the watch's rules
// (no dialog left over a later screen, none over a play, no record changed by a quit), and get back
// to the main menu by back presses within a bound. Seeded: a failure names its seed, and
// HATCHMATH_MONKEY_SEED / HATCHMATH_MONKEY_SECONDS repeat or lengthen a run.
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/Log.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

struct MonkeyStart {
    const char* Name;
    const char* Steps;  // from the main menu to the screen the monkey starts on
};

const MonkeyStart STARTS[] = {
    {"MainMenu", ""},
    {"LeaveAppConfirmation", R"({"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}},)"},
    {"Settings", R"({"tap": "SettingButton"}, {"until": {"panel": "SettingPanel"}},)"},
    {"Companions", R"({"tap": "OtherAppButton"}, {"wait": 0.6},)"},
    {"Cards", R"({"tap": "CardViewerButton"}, {"wait": 0.8},)"},
    {"CourseSelection", R"({"tap": "GradeButton1"}, {"until": {"panel": "CourseSelectPanel"}},)"},
    {"Play", R"({"tap": "GradeButton2"}, {"until": {"panel": "CourseSelectPanel"}}, {"tap": "StartButton"},
         {"until": {"phase": "Answering"}},)"},
    {"Result", R"({"tap": "GradeButton1"}, {"until": {"panel": "CourseSelectPanel"}},
         {"bot": {"accuracy": 1.0, "delay": 0.1}}, {"tap": "StartButton"}, {"until": {"phase": "Result"}},
         {"bot": false},)"},
    {"CourseClearedDialog", R"({"tap": "GradeButton1"}, {"until": {"panel": "CourseSelectPanel"}},
         {"tap": "StartButton"}, {"until": {"dialog": "CourseClearedDialog"}},)"},
};

std::string monkeyScript(const MonkeyStart& start, uint64_t seed, long seconds, const char* pace) {
    return std::string(R"({"steps": [{"wait": 1.5}, {"home": 10},)") + start.Steps +
           R"({"monkey": {"seed": )" + std::to_string(seed) + R"(, "seconds": )" + std::to_string(seconds) +
           R"(, "pace": ")" + pace +
           R"("}}, {"home": 80}, {"expect": {"panel": "MainPanel", "dialog": ""}}]})";
}

void PrintTo(const MonkeyStart& start, std::ostream* os) {
    *os << start.Name;
}

class GameMonkey : public ::testing::TestWithParam<std::tuple<MonkeyStart, const char*>> {};

TEST_P(GameMonkey, RandomInputFromThisScreenBreaksNothing) {
    const auto& [start, pace] = GetParam();
    uint64_t index = 0;
    while (std::string(STARTS[index].Name) != start.Name) ++index;
    const uint64_t seed = static_cast<uint64_t>(test::EnvNumber("HATCHMATH_MONKEY_SEED", 1000)) + index * 2 +
                          (std::string(pace) == "inhuman");
    const long seconds = test::EnvNumber("HATCHMATH_MONKEY_SECONDS", 12);
    SCOPED_TRACE("monkey seed " + std::to_string(seed));
    const auto dir = test::GameTestFolder();
    test::GameProcess game(dir, monkeyScript(start, seed, seconds, pace),
                           {{"--forced-play-time", "4", "--seed", std::to_string(seed)}, {}});
    ASSERT_EQ(game.Wait(std::chrono::seconds(600 + seconds * 4)), 0) << game.Text();
    EXPECT_NE(game.Lines.back().find("\"end\":\"steps\""), std::string::npos) << game.Text();
    EXPECT_EQ(game.Text().find("runtime error"), std::string::npos) << game.Text();

    LogCapture log;
    SqliteKeyValueStore store(test::StoreFile(dir));
    EXPECT_EQ(store.IntegrityCheck(), "ok");
    // Shown records are not compared with the disk here: the monkey may clear the records in the
    // settings or pick another course, both of which rightly lower them. Quits are watched in-run.
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameMonkey,
                         ::testing::Combine(::testing::ValuesIn(STARTS),
                                            ::testing::Values("human", "inhuman")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param);
                         });

// The same seed gives the same run, so a failure can be replayed.
TEST(GameMonkeyRepeat, TheSameSeedGivesTheSameRun) {
    const std::string script = monkeyScript(STARTS[5], 77, 6, "inhuman");
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        const auto dir = test::GameTestFolder(std::to_string(run));
        test::GameProcess game(dir, script, {{"--forced-play-time", "3", "--seed", "77"}, {}});
        ASSERT_EQ(game.Wait(), 0) << game.Text();
        if (run == 0)
            first = game.Lines;
        else
            EXPECT_EQ(game.Lines, first);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace hm
