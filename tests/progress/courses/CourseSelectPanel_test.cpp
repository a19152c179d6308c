// The course selection panel as drawn: it mirrors its model, scrolls the active column into view,
// and blocks its buttons while a chosen course is on its way.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "play/CourseClearedDialog.h"
#include "progress/CourseListTable.h"
#include "progress/courses/CourseDetailDialog.h"
#include "progress/courses/CourseNavigationButton.h"
#include "progress/courses/CourseSelectPanel.h"
#include "progress/courses/MemoryCourseSelectStore.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"

namespace hm {
namespace {

// One simulated frame, in seconds. run(DT) ticks exactly once, since t is already DT at the second
// check, and run(1.0f) ticks about 60 times.
constexpr float DT = 1.0f / 60.0f;

// Drives a real panel inside an engine that advances only when run() ticks it. Starting a course
// just appends its zero-based index to started. records must stay declared before store, because
// store is constructed from it and members initialise in declaration order.
struct CourseSelectPanelFixture : ::testing::Test {
    Engine engine{1080, 1920};
    MemoryPlayRecordStore records;
    MemoryCourseSelectStore store{records};
    CourseSelectPanel* panel = nullptr;
    std::vector<int> started;

    // The panel manager is one instance shared by the whole process, so it is reset on both sides
    // of a test to keep panels from carrying over.
    void SetUp() override { PanelManager::Instance().Reset(); }
    void TearDown() override { PanelManager::Instance().Reset(); }
    // PlayCourse is set before the first tick and Load, so no start can go unrecorded. The last
    // run gives the list a second of frames to settle before a test looks at it.
    void open(Grade grade) {
        panel = &engine.Root().AddChild<CourseSelectPanel>(CourseListTable::Shared(), store);
        panel->PlayCourse = [this](const CourseParam& p) {
            started.push_back(p.CourseEntry.NormalCourseIndex);
        };
        run(DT);
        panel->Load(grade);
        panel->Appear();
        run(1.0f);
    }
    void run(float seconds) {
        for (float t = 0; t < seconds; t += DT) engine.Tick(DT);
    }
};

TEST_F(CourseSelectPanelFixture, OpensTheStoredCourseWithItsColumnInView) {
    store.LastIndex[Grade::Second] = 20;
    open(Grade::Second);
    EXPECT_EQ(panel->Detail().CourseNoText->Text, "21");
    const int column = CourseSelectModel::ColumnOf(20, CourseSelectPanel::BUTTONS_PER_COLUMN);
    EXPECT_GE(column, panel->List().FirstBoundIndex());
    // The last bound column may be only partly shown, so the active one must come before it: with
    // columns 0 to 3 bound, column 2 passes and column 3 does not.
    EXPECT_LE(column, panel->List().LastBoundIndex() - 1);
    int focused = 0;
    for (CourseNavigationButton* b : panel->ShownButtons()) {
        if (b->Look.Focused) {
            ++focused;
            EXPECT_EQ(b->CourseIndex, 20);
        }
    }
    EXPECT_EQ(focused, 1);
}

TEST_F(CourseSelectPanelFixture, ButtonsAndArrowsDriveTheCard) {
    open(Grade::First);
    EXPECT_FALSE(panel->Detail().PrevCourseButton->IsInteractable());
    std::vector<CourseNavigationButton*> buttons = panel->ShownButtons();
    // An assert rather than an expect, because buttons[4] below would read past the end of a
    // shorter list.
    ASSERT_GT(buttons.size(), 4u);
    // Calls the button's handler directly, without a simulated touch. Index 4 shows as "5" on the
    // card, stepping back gives index 3 and "4", and started then records 3.
    buttons[4]->OnCoursePressed(buttons[4]->CourseIndex);
    EXPECT_EQ(panel->Model().ActiveCourseIndex, 4);
    EXPECT_EQ(panel->Detail().CourseNoText->Text, "5");
    EXPECT_TRUE(panel->Detail().PrevCourseButton->IsInteractable());
    panel->ShowPrevCourse();
    EXPECT_EQ(panel->Detail().CourseNoText->Text, "4");
    panel->LoadActiveCourse();
    EXPECT_EQ(started, std::vector<int>{3});
    EXPECT_EQ(store.LastIndex[Grade::First], 3);
}

TEST_F(CourseSelectPanelFixture, ReplayKeepsThePanelBlockedUntilThePlayStarts) {
    open(Grade::First);
    panel->DeferNextCourseUntilPlayPanelGone = true;
    CourseClearedDialog& dialog = engine.Root().AddChild<CourseClearedDialog>(*panel);
    panel->ShowCourse(2);
    panel->LoadActiveCourse();
    // The dialog opens while course 2 is still active. Opened after the advance below, it would
    // find course 3 as the played one and replay that instead.
    dialog.Open(40, 41);
    panel->SetActiveCourseIndexToNext();
    dialog.OnReplaySelected();
    EXPECT_TRUE(panel->DeactivateShade().IsActiveSelf());
    panel->OnCourseEnded();
    panel->LoadNextCourseIfAny();
    EXPECT_EQ(started, std::vector<int>{2});  // not before the play's screen has gone
    // This call releases the replay held back above. It starts course 2 again although the active
    // course has already moved on to 3.
    panel->OnPlayPanelGone();
    EXPECT_EQ(started, (std::vector<int>{2, 2}));
    // The stored course is the one after the cleared one, also while its replay runs.
    EXPECT_EQ(store.LastIndex[Grade::First], 3);
}

}  // namespace
}  // namespace hm
