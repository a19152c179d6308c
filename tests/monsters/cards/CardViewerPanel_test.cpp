// The card viewer as drawn: a tapped card flies out into the detail card and back, a second tap
// meanwhile is ignored, the jumps follow the grade mode, and the main menu's Cards control opens it.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/platform/MemoryUsageLog.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "monsters/cards/CardRecordStores.h"
#include "monsters/cards/CardViewerPanel.h"
#include "progress/CourseListTable.h"
#include "progress/courses/Grade1to3Swicher.h"
#include "shell/PanelManager.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

// Each test writes scores into in-memory stores, builds a panel over them and moves the engine
// forward by hand, one sixtieth of a second per tick. Scores must be recorded before open() to be
// in the first load; later ones stay unseen until the records flag is set. Taps go in as pointer
// events at a view's centre, so they take the engine's own input path. Since the panel manager and
// the grade mode are shared by the whole process, the fixture resets the one and restores the
// other around each test.
constexpr float DT = 1.0f / 60.0f;

struct CardViewerPanelTest : ::testing::Test {
    Engine engine{1080, 1920};
    MemoryPlayRecordStore records;
    // Built from a reference to records, so it has to be declared after it: members are
    // constructed in declaration order.
    MemoryCardRecordStore store{records};
    CardViewerPanel* panel = nullptr;
    // Read while the fixture is constructed, before a test body can change the mode, so TearDown
    // has the old value to put back.
    bool mode = Grade1to3Swicher::Instance().Is1to3GradeMode;

    void SetUp() override { PanelManager::Instance().Reset(); }
    void TearDown() override {
        PanelManager::Instance().Reset();
        Grade1to3Swicher::Instance().Is1to3GradeMode = mode;
    }
    // Here i is the position in the grade's list, counted from 0, and no range is checked.
    // course(Grade::First, 2) is the course with NormalCourseIndex 2.
    CourseParam course(Grade grade, int i) {
        const CourseEntry& e = (*CourseListTable::Shared().GetCourseList(grade))[static_cast<size_t>(i)];
        return {grade, e.Category, e};
    }
    // Writes a score exactly on a threshold: MaxThreshold gives a mastered monster, HatchThreshold
    // one that has just hatched. A failed ASSERT leaves just this helper, and the calling test
    // goes on.
    void record(Grade grade, int i, bool mastered) {
        const CourseParam c = course(grade, i);
        const MonsterTransformEntry* entry = MonsterManager::Instance().FindEntry(c.CourseEntry.Monster);
        ASSERT_NE(entry, nullptr);
        records.SetHightScore(c, mastered ? entry->MaxThreshold : entry->HatchThreshold);
    }
    // The root view owns the panel and the fixture keeps a plain pointer to it. One tick passes
    // before Appear(), and the second that follows gives the entrance time to finish before a test
    // looks or taps.
    void open() {
        panel = &engine.Root().AddChild<CardViewerPanel>(CourseListTable::Shared(), store);
        PanelManager::Instance().CardViewerPanel = panel;
        run(DT);
        panel->Appear();
        run(1.0f);
    }
    // Ticks while t is below seconds: run(DT) is exactly one tick, as t is 0 and then DT, and
    // run(1.0f) is about sixty.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += DT) engine.Tick(DT);
    }
    // Down and up are queued at the same point before a single tick, so the whole tap is over in
    // one frame. The point is read now, so a moving view is hit where it currently is.
    void tap(View& v) {
        const Vec2 at = v.CanvasBounds().Center();
        engine.PushInput(InputEvent::Down(at));
        engine.PushInput(InputEvent::Up(at));
        engine.Tick(DT);
    }
    std::vector<CollectedCard*> realCards() {
        std::vector<CollectedCard*> out;
        for (CollectedCard* c : panel->ShownCards())
            if (!c->IsFiller) out.push_back(c);
        return out;
    }
};

TEST_F(CardViewerPanelTest, CardsShowTheirFigureLevelAndMedalAndFillersStayInvisible) {
    record(Grade::First, 0, true);
    record(Grade::First, 2, false);
    open();
    const std::vector<CollectedCard*> shown = panel->ShownCards();
    // Stops the test on a wrong count, because the checks below index up to shown[2].
    ASSERT_EQ(shown.size(), 3u);  // one row: two cards and a filler
    EXPECT_EQ(shown[0]->courseParam.CourseEntry.NormalCourseIndex, 0);
    EXPECT_TRUE(shown[0]->MasteredMedal->IsActiveSelf());
    EXPECT_EQ(shown[0]->LevelText->Text, "Level MAX");
    EXPECT_NE(shown[0]->theMonster, nullptr);
    // Course 1 has no score, so the second card is course 2: cards follow the collected courses
    // without leaving gaps.
    EXPECT_EQ(shown[1]->courseParam.CourseEntry.NormalCourseIndex, 2);
    EXPECT_FALSE(shown[1]->MasteredMedal->IsActiveSelf());
    EXPECT_EQ(shown[1]->LevelText->Text, "Level 1");
    EXPECT_TRUE(shown[2]->IsFiller);
    EXPECT_EQ(shown[2]->Alpha, 0.0f);
    EXPECT_EQ(shown[2]->theMonster, nullptr);
    EXPECT_FALSE(shown[2]->RaycastTarget);
}

TEST_F(CardViewerPanelTest, TapZoomsOutToTheDetailCardAndCloseFliesTheCardBack) {
    record(Grade::First, 0, true);
    record(Grade::First, 1, false);
    open();
    std::vector<CollectedCard*> cards = realCards();
    ASSERT_EQ(cards.size(), 2u);
    CollectedCard& first = *cards[0];
    // A copy, because the card itself moves and its position is compared with this one after the
    // flight back.
    const Vec2 home = first.LocalPosition;
    // The counts belong to a shared object, so earlier sounds are cleared to let the tap be
    // counted alone.
    SoundEffectManager::Instance().ResetCounts();
    tap(first);
    EXPECT_EQ(SoundEffectManager::Instance().PlayCount(SoundEffect::Swoosh), 1);
    tap(*cards[1]);  // ignored: the first card is on its way
    run(0.1f);
    EXPECT_EQ(panel->Model().CurrentCard(), first.Id);
    run(1.0f);
    MonsterDetailCard& detail = panel->Detail();
    ASSERT_TRUE(detail.IsOpen());
    EXPECT_FALSE(panel->Model().IsBusy);
    // The card keeps its enlarged scale while the detail card is open; closing brings it back to 1
    // below.
    EXPECT_FLOAT_EQ(first.LocalScale.X, CollectedCard::zoomInScale);
    EXPECT_EQ(detail.courseParam.CourseEntry.NormalCourseIndex, 0);
    EXPECT_EQ(detail.MonsterLevelText->Text, "Level MAX");
    EXPECT_TRUE(detail.MasteredMedal->IsActiveSelf());
    EXPECT_FALSE(detail.EggImage->IsActiveSelf());
    ASSERT_NE(detail.theMonster, nullptr);
    EXPECT_FALSE(detail.MonsterNameText->Text.empty());

    panel->HideKanjiDetailCard();
    run(1.0f);
    EXPECT_FALSE(detail.IsOpen());
    EXPECT_FALSE(panel->Shade().IsActiveSelf());
    EXPECT_FALSE(panel->Model().IsBusy);
    EXPECT_FLOAT_EQ(first.LocalScale.X, 1.0f);
    EXPECT_FLOAT_EQ(first.LocalPosition.X, home.X);
    EXPECT_FLOAT_EQ(first.LocalPosition.Y, home.Y);
    // The card whose tap was ignored before now opens, which shows that the lock is released after
    // the flight back.
    tap(*cards[1]);
    run(1.0f);
    EXPECT_EQ(detail.courseParam.CourseEntry.NormalCourseIndex, 1);
}

TEST_F(CardViewerPanelTest, DetailOfAnUnhatchedCourseShowsOnlyTheTitles) {
    open();
    // Called directly because with no scores there is no card in the grid to tap.
    panel->SetupMonsterDetailCard(course(Grade::First, 3));
    MonsterDetailCard& detail = panel->Detail();
    EXPECT_TRUE(detail.EggImage->IsActiveSelf());
    EXPECT_FALSE(detail.MonsterNameText->IsActiveSelf());
    EXPECT_FALSE(detail.MonsterLevelText->IsActiveSelf());
    EXPECT_EQ(detail.theMonster, nullptr);
    EXPECT_FALSE(detail.CourseTitleText->Text.empty());
}

TEST_F(CardViewerPanelTest, JumpButtonsFollowTheGradeModeAndTheCollection) {
    // Both passes share one engine and one set of stores, so the second pass writes the same two
    // scores again and needs the first panel gone.
    for (bool threeGrades : {true, false}) {
        SCOPED_TRACE(threeGrades);
        PanelManager::Instance().Reset();
        Grade1to3Swicher::Instance().Is1to3GradeMode = threeGrades;
        record(Grade::Second, 0, false);
        record(Grade::Fifth, 0, false);
        open();
        const auto& jumps = panel->GotoGradeButtons();
        ASSERT_EQ(jumps.size(), 6u);
        // With three grades buttons 0 to 2 are active, with six all are. For i = 4 the test
        // !threeGrades || i < 3 is false in the first pass and true in the second.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(jumps[i]->IsActiveSelf(), !threeGrades || i < 3) << i;
        EXPECT_FALSE(jumps[0]->IsInteractable());
        EXPECT_TRUE(jumps[1]->IsInteractable());
        // The fifth grade has a card in both passes, so the mode alone decides here, while buttons
        // 0 and 1 differ by their collection.
        EXPECT_EQ(jumps[4]->IsInteractable(), !threeGrades);
        panel->Destroy();
        run(DT);
    }
}

TEST_F(CardViewerPanelTest, ShowingAgainReloadsOnlyAfterTheRecordsFlag) {
    open();
    EXPECT_EQ(panel->Model().GetNumberOfCells(), 0);
    EXPECT_TRUE(panel->EmptyPrompt().IsActiveInHierarchy());
    panel->Hide();
    run(1.0f);
    record(Grade::First, 0, false);
    panel->Appear();
    run(1.0f);
    // The new score is in the store, but without the flag the panel still shows what it loaded
    // first.
    EXPECT_EQ(panel->Model().GetNumberOfCells(), 0);
    panel->Hide();
    run(1.0f);
    records.SetCardRecordRelatedDataUpdated();
    panel->Appear();
    run(1.0f);
    // Cells are not cards: a single collected card makes two cells here, while realCards() finds
    // one.
    EXPECT_EQ(panel->Model().GetNumberOfCells(), 2);
    // The reload takes the flag down.
    EXPECT_FALSE(records.CardRecordRelatedDataUpdated);
    EXPECT_EQ(realCards().size(), 1u);
    EXPECT_FALSE(panel->EmptyPrompt().IsActiveSelf());
}

// The viewer reports the collection once, when it starts, and not again when it is shown.
TEST_F(CardViewerPanelTest, StartReportsTheCardsOfEachGradeOnce) {
    MemoryUsageLog log;
    // Installed before open(), as the report is sent when the panel starts. Declared after log, it
    // is destroyed first, while the log still exists.
    ScopedUsageLog installed(log);
    record(Grade::First, 0, false);
    record(Grade::First, 2, true);
    record(Grade::Third, 1, false);
    open();
    panel->Hide();
    run(1.0f);
    panel->Appear();
    run(1.0f);
    const auto sent = log.Named("collected_cards");
    ASSERT_EQ(sent.size(), 1u);
    // Keys are grades and values are counts as text. Two scores in the first grade and one in the
    // third give "2" and "1"; grades without cards are reported as "0" and not left out.
    const std::map<std::string, std::string> expected{{"1", "2"}, {"2", "0"}, {"3", "1"},
                                                      {"4", "0"}, {"5", "0"}, {"6", "0"}};
    EXPECT_EQ(sent[0].Params, expected);
}

TEST_F(CardViewerPanelTest, ANewPlayerReportsSixZeros) {
    MemoryUsageLog log;
    ScopedUsageLog installed(log);
    open();
    // Counts all events and not just those of one name, so any other event sent while opening
    // would fail the test too.
    ASSERT_EQ(log.Events.size(), 1u);
    EXPECT_EQ(log.Events[0].Name, "collected_cards");
    ASSERT_EQ(log.Events[0].Params.size(), 6u);
    for (const auto& [grade, count] : log.Events[0].Params) EXPECT_EQ(count, "0") << grade;
}

}  // namespace
}  // namespace hm
