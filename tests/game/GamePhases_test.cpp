// The back request in every phase of a play, through the real game: each row plays grade one's
// first course on a fresh store up to a phase, asks to go back there, and checks what must follow.
// Every run also carries the watch's rules (no dialog left over a later screen or over a play, no
// record changed by a quit) and must get back to the main menu by back presses alone.
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/Log.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

namespace hm {
namespace {

struct PhaseRow {
    const char* Name;
    int PlayTime;
    const char* Steps;  // after the course selection has opened on grade one's first course
    // The first course's record after its first play, when the row knows it (no bot: a score of 0,
    // so the record is the cleared count alone).
    std::optional<int> FirstRecord;
    bool ResultShown = false;  // the play's result showed a record that must be on disk
    int ReviewCounter = -1;    // stored before the run: 2 asks for a review after the next hatch
};

const char* const COURSE = "P_PLAYER_1_FIRST_GRADE_NORMAL_COURSE_G1_01_TITLE_COURSE_G1_01_SUBTITLE";

const PhaseRow ROWS[] = {
    {"QuitDuringTheCountdownLeaves", 4, R"(
        {"tap": "StartButton"}, {"until": {"phase": "Countdown"}},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}}, {"tap": "YesButton"},
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}},
        {"tap": "StartButton"}, {"until": {"phase": "Answering"}}, {"expect": {"dialog": ""}})",
     std::nullopt},
    {"QuitWhileAnsweringRecordsNothing", 4, R"(
        {"tap": "StartButton"}, {"until": {"phase": "Answering"}},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}}, {"tap": "YesButton"},
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     std::nullopt},
    {"BackTwiceWhileAnsweringPlaysOn", 4, R"(
        {"tap": "StartButton"}, {"until": {"phase": "Answering"}},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}},
        {"back": true}, {"until": {"dialog": "", "timeout": 2}}, {"expect": {"panel": "QuestionPanel"}},
        {"until": {"dialog": "CourseClearedDialog"}})",
     1},
    {"QuitWhileACircleShows", 4, R"(
        {"bot": {"accuracy": 1.0, "delay": 0.1}},
        {"tap": "StartButton"}, {"until": {"phase": "Circle"}}, {"bot": false},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}}, {"tap": "YesButton"},
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     std::nullopt},
    {"QuitWhileTheEggHatches", 60, R"(
        {"bot": {"accuracy": 1.0, "delay": 0.05}},
        {"tap": "StartButton"}, {"until": {"hatching": true, "timeout": 120}}, {"bot": false},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}}, {"tap": "YesButton"},
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     std::nullopt},
    // Time's up: nothing is left to quit. The back is ignored, the clear is counted once, and the
    // next play runs as any other.
    {"BackAtTimeUpIsIgnoredAndTheNextPlayRuns", 3, R"(
        {"tap": "StartButton"}, {"until": {"phase": "TimeUp"}},
        {"back": true}, {"wait": 0.2}, {"expect": {"panel": "QuestionPanel", "dialog": ""}},
        {"until": {"dialog": "CourseClearedDialog"}}, {"wait": 0.4}, {"tap": "ReplayButton"},
        {"until": {"phase": "Countdown"}}, {"expect": {"dialog": ""}},
        {"until": {"phase": "Answering"}}, {"expect": {"dialog": ""}})",
     1},
    {"TheTimeRunsOutUnderTheQuitConfirmation", 3, R"(
        {"tap": "StartButton"}, {"until": {"phase": "Answering"}},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}},
        {"until": {"phase": "TimeUp"}}, {"until": {"dialog": "", "timeout": 2}},
        {"until": {"dialog": "CourseClearedDialog"}}, {"wait": 0.4}, {"tap": "ReplayButton"},
        {"until": {"phase": "Answering"}}, {"expect": {"dialog": ""}})",
     1},
    // Backs pressed on the result, before and after it can close: the best score it showed stays.
    {"BackOnTheResultKeepsTheBestScore", 4, R"(
        {"bot": {"accuracy": 1.0, "delay": 0.1}},
        {"tap": "StartButton"}, {"until": {"phase": "Result"}}, {"bot": false},
        {"back": true}, {"wait": 0.1}, {"back": true}, {"wait": 0.6}, {"back": true},
        {"until": {"dialog": "CourseClearedDialog", "timeout": 10}}, {"back": true},
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     std::nullopt, true},
    {"BackOnTheClearedDialogLeavesNoDialogOverTheNextPlay", 3, R"(
        {"tap": "StartButton"}, {"until": {"dialog": "CourseClearedDialog"}},
        {"wait": 0.4}, {"back": true}, {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}},
        {"tap": "StartButton"}, {"until": {"phase": "Countdown"}}, {"expect": {"dialog": ""}},
        {"until": {"phase": "Answering"}}, {"expect": {"dialog": ""}})",
     1},
    {"NextFromTheClearedDialogStartsAPlayWithNoDialog", 3, R"(
        {"tap": "StartButton"}, {"until": {"dialog": "CourseClearedDialog"}}, {"wait": 0.4}, {"tap": "NextButton"},
        {"until": {"phase": "Countdown"}}, {"expect": {"dialog": ""}},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 2}}, {"tap": "YesButton"},
        {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     1},
    // Back closes the dialog on top before it acts on the play's end below: the share card and
    // the review question go first, then the course-cleared dialog.
    {"BackClosesTheShareCardBeforeTheClearedDialog", 4, R"(
        {"bot": {"accuracy": 1.0, "delay": 0.1}},
        {"tap": "StartButton"}, {"until": {"phase": "Result"}}, {"bot": false}, {"wait": 1.0},
        {"back": true}, {"until": {"dialog": "CourseClearedDialog", "timeout": 10}}, {"wait": 0.4},
        {"tap": "ShareButton"}, {"until": {"dialog": "ShareImageLoader", "timeout": 3}},
        {"back": true}, {"until": {"dialog": "CourseClearedDialog", "timeout": 3}},
        {"back": true}, {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     std::nullopt, true},
    {"BackClosesTheReviewQuestionBeforeTheClearedDialog", 60, R"(
        {"bot": {"accuracy": 1.0, "delay": 0.05}},
        {"tap": "StartButton"}, {"until": {"phase": "Result", "timeout": 120}}, {"bot": false}, {"wait": 1.0},
        {"back": true}, {"until": {"dialog": "ConfirmDialog", "timeout": 10}},
        {"back": true}, {"until": {"dialog": "CourseClearedDialog", "timeout": 3}},
        {"back": true}, {"until": {"panel": "CourseSelectPanel", "dialog": "", "timeout": 5}})",
     std::nullopt, true, 2},
};

void PrintTo(const PhaseRow& row, std::ostream* os) {
    *os << row.Name;
}

class GamePhases : public ::testing::TestWithParam<PhaseRow> {};

TEST_P(GamePhases, BackInThisPhaseDoesWhatItShould) {
    const PhaseRow& row = GetParam();
    const auto dir = test::GameTestFolder();
    if (row.ReviewCounter >= 0) {
        std::filesystem::create_directories(test::StoreFile(dir).parent_path());
        SqliteKeyValueStore(test::StoreFile(dir)).SetInt("REVIEW_SUGGEST_COUNTER", row.ReviewCounter);
    }
    const std::string script = std::string(R"({"steps": [
        {"wait": 1.5}, {"home": 10}, {"tap": "GradeButton1"},
        {"until": {"panel": "CourseSelectPanel", "dialog": ""}},)") +
                               row.Steps + R"(, {"bot": false}, {"home": 60}]})";
    test::GameProcess game(dir, script,
                           {{"--forced-play-time", std::to_string(row.PlayTime), "--seed", "3"}, {}});
    ASSERT_EQ(game.Wait(), 0) << game.Text();
    EXPECT_NE(game.Lines.back().find("\"end\":\"steps\""), std::string::npos) << game.Text();

    LogCapture log;
    SqliteKeyValueStore store(test::StoreFile(dir));
    ASSERT_EQ(store.IntegrityCheck(), "ok");
    const auto shown = game.Shown();
    for (const auto& [key, record] : shown) EXPECT_GE(store.GetInt(key).value_or(-1), record) << key;
    if (row.FirstRecord) {
        ASSERT_FALSE(shown.empty()) << game.Text();
        EXPECT_EQ(shown.front().first, COURSE);
        EXPECT_EQ(shown.front().second, *row.FirstRecord) << game.Text();
    }
    if (row.ResultShown) {
        ASSERT_FALSE(shown.empty()) << game.Text();
        EXPECT_GT(shown.front().second, 0) << game.Text();
    }
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Rows, GamePhases, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace hm
