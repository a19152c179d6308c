// The course-cleared dialog's choices and what they tell course selection.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/text/Label.h"
#include "play/CourseClearedDialog.h"
#include "play/PlayFlowHost.h"

namespace hm {
namespace {

struct RecordingHost final : PlayFlowHost {
    int active = 2, count = 7;
    int next = INVALID_COURSE_INDEX - 1;  // not set
    bool blocked = false;
    int openedCounter = 0;
    int GetActiveCourseIndex() override { return active; }
    bool DoesNextCourseExist() override { return active + 1 < count; }
    int GetNextCourseIndex() override { return DoesNextCourseExist() ? active + 1 : INVALID_COURSE_INDEX; }
    void SetNextCourseIndex(int i) override { next = i; }
    void ClearNextCourseIndex() override { next = INVALID_COURSE_INDEX; }
    void ActivateAllButtons() override { blocked = false; }
    void DeactivateAllButtons() override { blocked = true; }
    void IncrementCourseClearedDialogOpenedCounter() override { ++openedCounter; }
};

struct Choice {
    const char* name;
    void (CourseClearedDialog::*choose)();
    int active;
    int expectedNext;
    bool expectedBlocked;
    bool hides;
};

TEST(CourseClearedDialog, EachChoiceSetsTheCourseToStartAndHidesThePlay) {
    constexpr int NONE = PlayFlowHost::INVALID_COURSE_INDEX;
    const Choice choices[] = {
        {"exit", &CourseClearedDialog::OnExitSelected, 2, NONE, false, true},
        {"replay", &CourseClearedDialog::OnReplaySelected, 2, 2, true, true},
        {"next", &CourseClearedDialog::OnNextSelected, 2, 3, true, true},
        {"replay of the last", &CourseClearedDialog::OnReplaySelected, 6, 6, true, true},
        {"next of the last", &CourseClearedDialog::OnNextSelected, 6, NONE - 1, false, false},
    };
    for (const Choice& c : choices) {
        RecordingHost host;
        host.active = c.active;
        // Exit must lift a block left by anything before (a choice is the only thing that sets one).
        host.blocked = c.choose == &CourseClearedDialog::OnExitSelected;
        CourseClearedDialog dialog(host);
        int hidden = 0;
        dialog.HideQuestionPanel = [&] { ++hidden; };
        dialog.Open(57, 130);
        EXPECT_TRUE(dialog.IsOpen()) << c.name;
        EXPECT_EQ(host.openedCounter, 1) << c.name;
        EXPECT_EQ(dialog.currentCourseIndex, c.active) << c.name;
        EXPECT_EQ(dialog.IsNextAvailable(), c.active < 6) << c.name;
        EXPECT_EQ(dialog.NextButton().IsInteractable(), c.active < 6) << c.name;
        // The play panel moves course selection on as soon as the dialog has opened.
        host.active = std::min(host.active + 1, host.count - 1);
        (dialog.*c.choose)();
        EXPECT_EQ(host.next, c.expectedNext) << c.name;
        EXPECT_EQ(host.blocked, c.expectedBlocked) << c.name;
        EXPECT_EQ(hidden, c.hides ? 1 : 0) << c.name;
        EXPECT_EQ(dialog.IsOpen(), !c.hides) << c.name;
    }
}

TEST(CourseClearedDialog, ShowsTheScoreAndTheRecordAndCallsTheOpenHook) {
    RecordingHost host;
    CourseClearedDialog dialog(host);
    int hooked = 0;
    dialog.OnOpened = [&] { ++hooked; };
    dialog.Open(57, 130);
    EXPECT_NE(dialog.ScoreText().Text.find("57"), std::string::npos);
    EXPECT_NE(dialog.RecordText().Text.find("130"), std::string::npos);
    EXPECT_EQ(hooked, 1);
    // A quit closes it without a choice: nothing is set and the play panel is not hidden twice.
    int hidden = 0;
    dialog.HideQuestionPanel = [&] { ++hidden; };
    dialog.Close();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(hidden, 0);
    dialog.OnReplaySelected();
    EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace hm
