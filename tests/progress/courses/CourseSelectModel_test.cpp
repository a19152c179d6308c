// The course selection rules, driven without drawing: columns and hidden places, the active course
// and what the store remembers, the arrows, the buttons' looks, and the end of a play.
#include <gtest/gtest.h>

#include <map>

#include "monsters/MonsterManager.h"
#include "monsters/UniformMonsterTable.h"
#include "progress/ParamTable.h"
#include "progress/courses/CourseSelectModel.h"

namespace hm {
namespace {

struct MemoryStore final : CourseSelectStore {
    int GetLastPlayedCourseIndexInGrade(Grade g) override { return lastIndex.count(g) ? lastIndex[g] : 0; }
    void SaveLastPlayedCourseAndGrade(Grade g, int i) override {
        lastGrade = g;
        lastIndex[g] = i;
        ++saves;
    }
    int GetCourseClearedCount(const CourseParam& c) override { return records[c.CourseEntry.Monster]; }
    std::map<Grade, int> lastIndex;
    Grade lastGrade = Grade::First;
    std::map<std::string, int> records;  // by monster, which is unique per course here
    int saves = 0;
};

CourseListTable catalogue(int firstGradeCourses, int secondGradeCourses) {
    CourseListTable t;
    for (auto [grade, n] : {std::pair{"First", firstGradeCourses}, std::pair{"Second", secondGradeCourses}}) {
        CourseListEntry e{grade, {}};
        for (int i = 0; i < n; ++i) {
            CourseEntry c;
            c.Types = {{"AdditionLessThan5"}};
            c.CourseTitleKey = std::string(grade) + "_T" + std::to_string(i);
            c.CourseSubTitleKey = std::string(grade) + "_S" + std::to_string(i);
            c.Monster = std::string(grade) + "_M" + std::to_string(i);
            c.PlayTime = 60;
            c.NormalCourseIndex = i;
            e.Courses.push_back(c);
        }
        t.CourseListEntries.push_back(e);
    }
    return t;
}

TEST(CourseSelectModel, FillsColumnsWithOneSpareColumnOfHiddenPlaces) {
    const struct {
        int courses, k, columns;
    } cases[] = {{7, 3, 4}, {6, 3, 3}, {1, 3, 2}, {0, 3, 1}, {35, 4, 10}};
    for (const auto& c : cases) {
        const CourseListTable t = catalogue(c.courses, 0);
        MemoryStore store;
        CourseSelectModel m(t, store, c.k);
        m.Load(Grade::First);
        ASSERT_EQ(static_cast<int>(m.Columns().size()), c.columns) << c.courses << " courses, k " << c.k;
        int place = 0;
        for (const auto& column : m.Columns()) {
            ASSERT_EQ(static_cast<int>(column.CourseButtonParams.size()), c.k);
            for (const auto& b : column.CourseButtonParams) {
                EXPECT_EQ(b.IsHidden, place >= c.courses) << "place " << place;
                if (!b.IsHidden) {
                    EXPECT_EQ(b.Param.CourseEntry.NormalCourseIndex, place);
                }
                ++place;
            }
        }
        EXPECT_EQ(m.CourseCount(), c.courses);
    }
}

TEST(CourseSelectModel, ArrowsStopAtTheEndsOfTheGrade) {
    const CourseListTable t = catalogue(3, 0);
    MemoryStore store;
    CourseSelectModel m(t, store, 3);
    m.Load(Grade::First);
    EXPECT_EQ(m.ActiveCourseIndex, 0);
    EXPECT_FALSE(m.IsPrevEnabled());
    EXPECT_TRUE(m.IsNextEnabled());
    EXPECT_FALSE(m.ShowPrevCourse());
    EXPECT_TRUE(m.ShowNextCourse());
    EXPECT_TRUE(m.ShowNextCourse());
    EXPECT_EQ(m.ActiveCourseIndex, 2);
    EXPECT_FALSE(m.IsNextEnabled());
    EXPECT_TRUE(m.IsPrevEnabled());
    EXPECT_EQ(m.GetNextCourseIndex(), CourseSelectModel::INVALID_COURSE_INDEX);
    EXPECT_FALSE(m.ShowNextCourse());
    EXPECT_EQ(m.ActiveCourseIndex, 2);
    // Every change, moved or not, is remembered as the last course of the grade.
    EXPECT_EQ(store.lastIndex[Grade::First], 2);
    EXPECT_EQ(store.saves, 5);
}

TEST(CourseSelectModel, OpensTheStoredCourseOfTheGrade) {
    const CourseListTable t = catalogue(3, 12);
    MemoryStore store;
    store.lastIndex[Grade::Second] = 5;
    store.lastIndex[Grade::First] = 40;  // the grade has fewer courses than it once had
    CourseSelectModel m(t, store, 3);
    int viewChanges = 0;
    m.OnViewChanged = [&] { ++viewChanges; };
    m.Load(Grade::Second);
    ASSERT_NE(m.ActiveCourse(), nullptr);
    EXPECT_EQ(m.ActiveCourse()->CourseEntry.CourseTitleKey, "Second_T5");
    EXPECT_EQ(m.DetailOf(*m.ActiveCourse(), test::UniformMonsterTable(t)).CourseNo, "6");
    EXPECT_EQ(CourseSelectModel::ColumnOf(m.ActiveCourseIndex, 3), 1);
    EXPECT_EQ(store.lastGrade, Grade::Second);
    EXPECT_EQ(viewChanges, 1);
    m.Load(Grade::First);
    EXPECT_EQ(m.ActiveCourseIndex, 2);
    EXPECT_EQ(store.lastIndex[Grade::First], 2);
}

// The panel readies the first grade at every start; that is no choice of the player's, and the grade
// they played last (which reminders suggest from) must survive it.
TEST(CourseSelectModel, AGradeReadiedAtStartUpIsNotRememberedAsPlayed) {
    const CourseListTable t = catalogue(3, 12);
    MemoryStore store;
    store.lastGrade = Grade::Second;
    store.lastIndex[Grade::Second] = 5;
    CourseSelectModel m(t, store, 3);
    int viewChanges = 0;
    m.OnViewChanged = [&] { ++viewChanges; };
    m.Load(Grade::First, CourseSelectModel::Remember::No);
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(store.lastGrade, Grade::Second);
    EXPECT_EQ(viewChanges, 1);
    // The first move on it is a choice, and is remembered.
    m.ShowNextCourse();
    EXPECT_EQ(store.lastGrade, Grade::First);
    EXPECT_EQ(store.lastIndex[Grade::First], 1);
}

TEST(CourseSelectModel, AGradeWithoutCoursesOffersNothingToStart) {
    const CourseListTable t = catalogue(2, 0);
    MemoryStore store;
    store.lastIndex[Grade::Third] = 3;
    CourseSelectModel m(t, store, 3);
    int starts = 0;
    m.OnStartCourse = [&](const CourseParam&) { ++starts; };
    for (Grade g : {Grade::Second, Grade::Third}) {  // an empty list, and no entry at all
        m.Load(g);
        EXPECT_FALSE(m.HasCourses());
        EXPECT_EQ(m.ActiveCourse(), nullptr);
        EXPECT_FALSE(m.IsPrevEnabled());
        EXPECT_FALSE(m.IsNextEnabled());
        m.LoadActiveCourse();
        m.nextCourseIndex = 0;
        m.LoadNextCourseIfAny();
    }
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(store.lastIndex[Grade::Third], 3);
}

TEST(CourseSelectModel, ButtonsShowEggFigureAndMedalByRecord) {
    const CourseListTable t = catalogue(3, 0);
    const MonsterManager mm = test::UniformMonsterTable(t);
    MemoryStore store;
    CourseSelectModel m(t, store, 3);
    m.Load(Grade::First);
    const struct {
        int record;
        bool cleared, medal;
        int level;
    } cases[] = {{0, false, false, 0},
                 {19, false, false, 0},
                 {20, true, false, 1},
                 {99, true, false, 4},
                 {100, true, true, 99}};
    for (const auto& c : cases) {
        store.records["First_M1"] = c.record;
        const CourseButtonLook look = m.LookOf(m.Columns()[0].CourseButtonParams[1], mm);
        EXPECT_FALSE(look.Hidden);
        EXPECT_EQ(look.NumberText, "2");
        EXPECT_TRUE(look.NotCleared);
        EXPECT_EQ(look.Cleared, c.cleared) << c.record;
        EXPECT_EQ(look.Egg, !c.cleared) << c.record;
        EXPECT_EQ(look.Figure, c.cleared) << c.record;
        EXPECT_EQ(look.Medal, c.medal) << c.record;
        EXPECT_EQ(look.Level, c.level) << c.record;
        EXPECT_FALSE(look.Focused);
        EXPECT_EQ(m.DetailOf(m.NormalCourseParams()[1], mm).CompletedBanner, c.medal);
        EXPECT_EQ(m.DetailOf(m.NormalCourseParams()[1], mm).CourseCount, std::to_string(c.record));
    }
    EXPECT_TRUE(m.LookOf(m.Columns()[0].CourseButtonParams[0], mm).Focused);
    const CourseButtonLook hidden = m.LookOf(m.Columns()[1].CourseButtonParams[0], mm);
    EXPECT_TRUE(hidden.Hidden);
    EXPECT_FALSE(hidden.NotCleared || hidden.Cleared || hidden.Medal || hidden.Egg || hidden.Figure ||
                 hidden.Focused);
    EXPECT_EQ(hidden.NumberText, "");
    // A mixed review shares its record with the grade's other mixed courses; it never shows the banner.
    CourseParam random = m.NormalCourseParams()[1];
    random.Category = "RANDOM";
    EXPECT_FALSE(m.DetailOf(random, mm).CompletedBanner);
}

TEST(CourseSelectModel, ScrollsOnlyWhenTheColumnIsOutOfView) {
    const struct {
        int column, first, last, count;
        std::optional<int> target;
    } cases[] = {
        {1, 0, 3, 10, std::nullopt},  // in view
        {2, 0, 3, 10, std::nullopt},  // the last fully shown column
        {3, 0, 3, 10, 1},             // just past it
        {8, 0, 3, 10, 6},
        {9, 0, 3, 10, 6},  // lowered so the list still ends on its last column
        {0, 4, 7, 10, 0},
        {3, 4, 7, 10, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CourseSelectModel::ScrollTarget(c.column, c.first, c.last, c.count), c.target)
            << c.column << " in " << c.first << "…" << c.last;
}

// The course-cleared dialog's choices as the play panel and the dialog call them.
TEST(CourseSelectModel, EndOfPlayAdvancesToTheCourseAfterTheOnePlayed) {
    const CourseListTable t = catalogue(7, 0);
    MemoryStore store;
    CourseSelectModel m(t, store, 3);
    std::vector<int> started;
    m.OnStartCourse = [&](const CourseParam& p) { started.push_back(p.CourseEntry.NormalCourseIndex); };
    m.Load(Grade::First);
    m.ShowCourse(2);
    m.LoadActiveCourse();
    ASSERT_EQ(started, std::vector<int>{2});

    // Exit after clearing course 3: course 4 is active and remembered, nothing starts.
    m.SetActiveCourseIndexToNext();
    m.ClearNextCourseIndex();
    m.ActivateAllButtons();
    m.OnCourseEnded();
    m.LoadNextCourseIfAny();
    EXPECT_EQ(m.ActiveCourseIndex, 3);
    EXPECT_EQ(store.lastIndex[Grade::First], 3);
    EXPECT_EQ(started.size(), 1u);

    // Replay of course 4: the dialog read the played course before the panel advanced.
    m.LoadActiveCourse();
    const int played = m.ActiveCourseIndex;
    m.SetActiveCourseIndexToNext();
    m.DeactivateAllButtons();
    m.nextCourseIndex = played;
    m.OnCourseEnded();
    EXPECT_TRUE(m.IsDeactivated);  // blocked until the replay has started
    m.LoadNextCourseIfAny();
    EXPECT_EQ(started, (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(m.ActiveCourseIndex, 3);
    m.OnPanelShowing();
    EXPECT_FALSE(m.IsDeactivated);
    EXPECT_EQ(m.nextCourseIndex, CourseSelectModel::INVALID_COURSE_INDEX);

    // The last course: no next, and clearing it leaves it active.
    m.ShowCourse(6);
    m.LoadActiveCourse();
    EXPECT_FALSE(m.DoesNextCourseExist());
    EXPECT_EQ(m.GetNextCourseIndex(), CourseSelectModel::INVALID_COURSE_INDEX);
    m.SetActiveCourseIndexToNext();
    m.nextCourseIndex = m.GetNextCourseIndex();
    m.OnCourseEnded();
    m.LoadNextCourseIfAny();
    EXPECT_EQ(m.ActiveCourseIndex, 6);
    EXPECT_EQ(started.back(), 6);
    EXPECT_EQ(started.size(), 4u);
}

}  // namespace
}  // namespace hm
