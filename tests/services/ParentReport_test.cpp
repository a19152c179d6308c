// The grown-ups' page's figures for a scripted set of plays: grades cleared and mastered, the
// types weakest first with the course that trains each, and two weeks of minutes; and the gate.
#include "services/ParentReport.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "monsters/MonsterManager.h"
#include "progress/CourseListTable.h"
#include "progress/SettingManager.h"
#include "services/GameCardSource.h"
#include "shell/menu/PressAndHoldButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

const char* CATALOGUE = R"({"CourseListEntries": [
  {"Grade": "First", "Courses": [
    {"Types": [{"Type": "Add"}], "CourseTitleKey": "A", "CourseSubTitleKey": "a", "Monster": "SLIME", "PlayTime": 60},
    {"Types": [{"Type": "Add"}, {"Type": "Sub"}], "CourseTitleKey": "M", "CourseSubTitleKey": "m", "Monster": "SLIME", "PlayTime": 60},
    {"Types": [{"Type": "Sub"}, {"Type": "Add"}, {"Type": "Mul"}], "CourseTitleKey": "X", "CourseSubTitleKey": "x", "Monster": "SLIME", "PlayTime": 60}]},
  {"Grade": "Second", "Courses": [
    {"Types": [{"Type": "Sub"}], "CourseTitleKey": "S", "CourseSubTitleKey": "s", "Monster": "SLIME", "PlayTime": 60}]}
]})";

class ParentReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings().Create(kv, "ENGLISH");
        catalogue = CourseListTable::FromJson(nlohmann::json::parse(CATALOGUE), "fixture");
    }
    void TearDown() override { settings().Detach(); }
    SettingManager& settings() { return SettingManager::Instance(); }
    CourseParam course(Grade g, size_t i) { return {g, "NORMAL", (*catalogue.GetCourseList(g))[i]}; }
    ParentReport build(LocalDateTime today = {2026, 3, 5, 18, 0, 0}) {
        return ParentReport::Build(catalogue, settings(), MonsterManager::Instance(), today);
    }

    MemoryKeyValueStore kv;
    CourseListTable catalogue;
};

TEST_F(ParentReportTest, GradesCountClearedAndMasteredCourses) {
    const MonsterTransformEntry* slime = MonsterManager::Instance().FindEntry("SLIME");
    ASSERT_NE(slime, nullptr);
    settings().SetHightScore(course(Grade::First, 0), slime->MaxThreshold);  // mastered
    settings().SetHightScore(course(Grade::First, 1), 1);                    // cleared once, still an egg
    const ParentReport r = build();
    ASSERT_EQ(r.Grades.size(), 2u);  // only grades with courses
    EXPECT_EQ(r.Grades[0].Grade, Grade::First);
    EXPECT_EQ(r.Grades[0].Courses, 3);
    EXPECT_EQ(r.Grades[0].Cleared, 2);
    EXPECT_EQ(r.Grades[0].Mastered, 1);
    EXPECT_EQ(r.Grades[1].Cleared, 0);
}

TEST_F(ParentReportTest, TypesComeWeakestFirstWithTheirMostFocusedCourse) {
    // Two plays: "Sub" is often wrong, "Add" is right but slow on the second, "Mul" is never wrong.
    settings().AddPlayStats({{"Add", 5, 5, 0, {30, 50, 40}}, {"Sub", 4, 6, 4, {20, 90}}}, 2026, 3, 5, 60);
    settings().AddPlayStats({{"Mul", 2, 2, 0, {10}}, {"Add", 1, 1, 0, {70}}}, 2026, 3, 5, 60);
    const ParentReport r = build();
    ASSERT_EQ(r.Types.size(), 3u);
    EXPECT_EQ(r.Types[0].Type, "Sub");
    EXPECT_DOUBLE_EQ(r.Types[0].Accuracy, 0.6);
    EXPECT_DOUBLE_EQ(r.Types[0].MedianSeconds, 5.5);  // (2.0 + 9.0) / 2
    // Equal accuracy: the slower one is the weaker.
    EXPECT_EQ(r.Types[1].Type, "Add");
    EXPECT_DOUBLE_EQ(r.Types[1].MedianSeconds, 4.5);  // 3.0 4.0 5.0 7.0
    EXPECT_EQ(r.Types[1].Answered, 6);
    EXPECT_EQ(r.Types[2].Type, "Mul");
    // "Sub" is trained alone by the second grade's course, before any mixed course of the first.
    EXPECT_EQ(r.Types[0].CourseTitleKey, "S");
    EXPECT_EQ(r.Types[0].CourseGrade, Grade::Second);
    EXPECT_EQ(r.Types[1].CourseTitleKey, "A");
    EXPECT_EQ(r.Types[2].CourseTitleKey, "X");  // the only course with it
}

TEST_F(ParentReportTest, TwoWeeksOfMinutesEndTodayAcrossAMonth) {
    settings().AddPlayStats({}, 2026, 3, 5, 90);    // today: 1.5 minutes round to 2
    settings().AddPlayStats({}, 2026, 2, 20, 600);  // the first of the fourteen days
    settings().AddPlayStats({}, 2026, 2, 19, 600);  // one day too early
    const ParentReport r = build();
    ASSERT_EQ(r.Days.size(), 14u);
    EXPECT_EQ(r.Days.front().Date.Month, 2);
    EXPECT_EQ(r.Days.front().Date.Day, 20);
    EXPECT_EQ(r.Days.front().Minutes, 10);
    EXPECT_EQ(r.Days.back().Date.Day, 5);
    EXPECT_EQ(r.Days.back().Minutes, 2);
    int total = 0;
    for (const auto& d : r.Days) total += d.Minutes;
    EXPECT_EQ(total, 12);
}

TEST_F(ParentReportTest, ANewPlayerHasEmptyFiguresAndTheTextSaysSo) {
    const ParentReport r = build();
    EXPECT_TRUE(r.Types.empty());
    MenuStringManager::Instance().SetMenuLanguage(Language::En);
    const std::string text = r.ToText();
    EXPECT_NE(text.find(MenuStringManager::Instance().GetString("PARENT_PAGE_NO_PLAYS")), std::string::npos);
    EXPECT_NE(text.find("2026-03-05"), std::string::npos);
}

TEST(ParentReportDates, AddDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        LocalDateTime from;
        int days;
        int y, m, d;
    };
    const Case cases[] = {
        {{2026, 3, 1}, -1, 2026, 2, 28},
        {{2024, 3, 1}, -1, 2024, 2, 29},
        {{2026, 1, 3}, -13, 2025, 12, 21},
        {{2026, 12, 31}, 1, 2027, 1, 1},
    };
    for (const Case& c : cases) {
        const LocalDateTime t = ParentReport::AddDays(c.from, c.days);
        EXPECT_EQ(t.Year, c.y);
        EXPECT_EQ(t.Month, c.m);
        EXPECT_EQ(t.Day, c.d);
    }
}

TEST(PressAndHoldGate, OnlyAFullHoldOpens) {
    Engine engine;
    PressAndHoldButton& gate = engine.Root().AddChild<PressAndHoldButton>("Gate", "hold");
    gate.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 100});
    int opened = 0;
    gate.OnHeld = [&opened] { ++opened; };
    engine.Tick(0);
    const Vec2 at = gate.CanvasBounds().Center();
    auto hold = [&](float seconds) {
        engine.PushInput(InputEvent::Down(at));
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
        engine.PushInput(InputEvent::Up(at));
        engine.Tick(1.0f / 60);
    };
    hold(0.1f);  // a tap
    hold(1.8f);  // let go just before
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(gate.Progress(), 0.0f);
    hold(2.2f);
    EXPECT_EQ(opened, 1);  // once, however long it is held after
}

// A course on one line (the house card, the weakest types): a title ending in a figure must not
// run into the examples after it ("within 5 4 − 1").
TEST(CourseLine, BracketsTheExamplesAfterTheTitleInBothLanguages) {
    MenuStringManager& strings = MenuStringManager::Instance();
    strings.SetMenuLanguage(Language::En);
    EXPECT_EQ(GameCardSource::CourseLine("COURSE_G1_02_TITLE", "COURSE_G1_02_SUBTITLE"),
              "Taking away within 5 (4 \u2212 1, 5 \u2212 3)");
    strings.SetMenuLanguage(Language::Jp);
    EXPECT_EQ(GameCardSource::CourseLine("COURSE_G1_01_TITLE", "COURSE_G1_01_SUBTITLE"),
              "5\u307e\u3067\u306e \u305f\u3057\u3056\u3093\uFF081+3\u30012+2\uFF09");
    strings.SetMenuLanguage(Language::En);
}

}  // namespace
}  // namespace hm
