// The card collection's rules, without drawing: which courses get a card and in what rows, what a
// card shows for its record, the grade headings and jumps, the rebuild on the records' flag, and the
// taps that count while a card is flying.
#include <gtest/gtest.h>

#include <map>

#include "monsters/MonsterManager.h"
#include "monsters/UniformMonsterTable.h"
#include "monsters/cards/CardViewerModel.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

// Keeps the records in memory. Looking up a monster that has no score inserts 0, so a course that
// was never played reads as a score of zero. A test raises the updated flag by hand, and the model
// is expected to clear it.
struct Store final : CardRecordStore {
    int GetHighScore(const CourseParam& c) override { return scores[c.CourseEntry.Monster]; }
    bool IsCardRecordRelatedDataUpdated() override { return updated; }
    void ClearCardRecordRelatedDataUpdated() override { updated = false; }
    std::map<std::string, int> scores;  // by monster, unique per course here
    bool updated = false;
};

// g must be from 1 to 6, as it indexes the array without a check.
const char* gradeName(int g) {
    static const char* names[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};
    return names[g - 1];
}

// Grade counts from one and course from zero, so G2_M3 belongs to the fourth course of the second
// grade.
std::string monsterOf(int grade, int course) {
    return "G" + std::to_string(grade) + "_M" + std::to_string(course);
}

// Ten courses in each of the six grades.
CourseListTable catalogue() {
    CourseListTable t;
    for (int g = 1; g <= 6; ++g) {
        CourseListEntry e{gradeName(g), {}};
        for (int i = 0; i < 10; ++i) {
            CourseEntry c;
            c.Types = {{"AdditionLessThan5"}};
            c.CourseTitleKey = "T" + std::to_string(i);
            c.Monster = monsterOf(g, i);
            // The index equals the course's place in its grade, which lets cells() print rows as
            // plain positions.
            c.NormalCourseIndex = i;
            e.Courses.push_back(c);
        }
        t.CourseListEntries.push_back(e);
    }
    return t;
}

// The order of the members matters: they are initialised from top to bottom, the manager is built
// from the table, and the model is handed all three. The 3 is the number of cards in a row.
struct CardViewerModelTest : ::testing::Test {
    CourseListTable table = catalogue();
    MonsterManager manager = test::UniformMonsterTable(table);
    Store store;
    CardViewerModel model{table, store, manager, 3};

    // Writes scores only. The default of 50 is past the hatching score of 20, a test passes 19 to
    // stay just below it, and the model's list changes only when it is rebuilt.
    void hatch(int grade, std::initializer_list<int> courses, int score = 50) {
        for (int i : courses) store.scores[monsterOf(grade, i)] = score;
    }
    // Needs a grade that is in the catalogue and an index from 0 to 9; neither is checked.
    CourseParam course(int grade, int i) {
        const CourseEntry& e = (*table.GetCourseList(ParamTable::IntToGrade(grade)))[static_cast<size_t>(i)];
        return {ParamTable::IntToGrade(grade), e.Category, e};
    }
    // Each cell as "H2" for a heading, or the row's course indices "0,2,3".
    std::vector<std::string> cells() const {
        // The scroller's list mixes two kinds of cell, and flattening them to text lets a test
        // compare the whole layout at once.
        std::vector<std::string> out;
        for (const CardScrollerData& d : model.ScrollerData()) {
            if (const auto* h = std::get_if<HeaderScrollerData>(&d)) {
                out.push_back("H" + std::to_string(ParamTable::GradeToInt(h->grade)));
                continue;
            }
            std::string row;
            for (const CourseParam& c : std::get<RowScrollerData>(d).CourseParams)
                row += (row.empty() ? "" : ",") + std::to_string(c.CourseEntry.NormalCourseIndex);
            out.push_back(row);
        }
        return out;
    }
};

TEST_F(CardViewerModelTest, RowsHoldTheHatchedCoursesInOrderWithoutGaps) {
    // Unhatched courses are skipped rather than left as holes, so seven cards fill two rows of
    // three and a last row of one. The next grade starts with its own heading, at index 4 after
    // one heading and three rows.
    hatch(2, {0, 1, 3, 4, 6, 7, 9});  // seven of ten
    hatch(2, {2}, 19);                // one short of hatching
    hatch(3, {5});
    model.reLoadCards(false);
    EXPECT_EQ(cells(), (std::vector<std::string>{"H2", "0,1,3", "4,6,7", "9", "H3", "5"}));
    EXPECT_EQ(model.HeadingIndexOf(Grade::Second), 0);
    EXPECT_EQ(model.HeadingIndexOf(Grade::Third), 4);
    EXPECT_EQ(model.HeadingIndexOf(Grade::First), -1);
    EXPECT_EQ(model.NumCardsInGrade(Grade::Second), 7);
    EXPECT_EQ(model.NumCardsInGrade(Grade::Third), 1);
    // Keyed by grade number as text, and a grade without cards is still present with "0".
    const auto params = model.CollectedCardsParameters();
    EXPECT_EQ(params.at("1"), "0");
    EXPECT_EQ(params.at("2"), "7");
    EXPECT_EQ(params.at("3"), "1");
}

TEST_F(CardViewerModelTest, NoHatchedMonsterLeavesAnEmptyListAndEveryJumpDisabled) {
    // With both scores one short of hatching there is no card, and a grade without cards gets no
    // heading either, so nothing is left to jump to.
    hatch(1, {0, 1}, 19);
    model.reLoadCards(false);
    EXPECT_EQ(model.GetNumberOfCells(), 0);
    for (int g = 1; g <= 6; ++g) EXPECT_FALSE(model.IsJumpEnabled(ParamTable::IntToGrade(g))) << g;
}

TEST_F(CardViewerModelTest, GradesOneToThreeModeStopsAfterTheThirdGrade) {
    for (int g = 1; g <= 6; ++g) hatch(g, {0});
    model.reLoadCards(true);
    EXPECT_EQ(cells(), (std::vector<std::string>{"H1", "0", "H2", "0", "H3", "0"}));
    EXPECT_FALSE(model.IsJumpEnabled(Grade::Fourth));
    EXPECT_EQ(model.NumCardsInGrade(Grade::Sixth), 0);
    model.reLoadCards(false);
    // Each of the six grades has a heading and one row, which makes 12 cells and puts the sixth
    // heading after five pairs, at index 10.
    EXPECT_EQ(model.GetNumberOfCells(), 12);
    EXPECT_EQ(model.HeadingIndexOf(Grade::Sixth), 10);
}

TEST_F(CardViewerModelTest, CardShowsEggFigureOrMedalByRecord) {
    // The uniform table has steps at 20, 40, 60, 80 and 100. A level of −1 stands for "between the
    // first and the last", checked as a range below; the medal comes only with the last step, and
    // the figure stays with it.
    const struct {
        int score;
        bool egg, figure, medal;
        int level;
    } cases[] = {{0, true, false, false, 0},   {19, true, false, false, 0},  {20, false, true, false, 1},
                 {99, false, true, false, -1}, {100, false, true, true, 99}, {5000, false, true, true, 99}};
    for (const auto& c : cases) {
        // The list is not rebuilt in between: the look follows the score in the store at the time
        // of the call.
        store.scores[monsterOf(1, 0)] = c.score;
        const CardLook look = model.LookOf(course(1, 0));
        EXPECT_EQ(look.Egg, c.egg) << c.score;
        EXPECT_EQ(look.Figure, c.figure) << c.score;
        EXPECT_EQ(look.Medal, c.medal) << c.score;
        if (c.level >= 0)
            EXPECT_EQ(look.Level, c.level) << c.score;
        else
            EXPECT_TRUE(look.Level > 1 && look.Level < 99) << c.score << " gave " << look.Level;
        EXPECT_EQ(look.HighScore, c.score);
        EXPECT_EQ(look.MonsterKey, monsterOf(1, 0));
    }
}

TEST_F(CardViewerModelTest, ShowingRebuildsOnlyWhenTheRecordsFlagIsSetAndClearsIt) {
    model.reLoadCards(false);
    // Changes a score without raising the flag, so the next showing must not notice it.
    hatch(1, {4});
    EXPECT_FALSE(model.OnPanelShowing(false));
    EXPECT_EQ(model.GetNumberOfCells(), 0);  // the flag was not set: the old collection stays
    store.updated = true;
    EXPECT_TRUE(model.OnPanelShowing(false));
    EXPECT_FALSE(store.updated);
    EXPECT_EQ(cells(), (std::vector<std::string>{"H1", "4"}));
}

TEST_F(CardViewerModelTest, CellSizesAreHeadingOrCardHeight) {
    hatch(1, {0});
    model.reLoadCards(false);
    // (1080 − 24 × 2 − 40 − 40) ÷ 3 × 1.3498964
    const float card = (1080.0f - 48 - 80) / 3 * 1.3498964f;
    // The margins and gaps leave 952 of 1080 for three cards, about 317.3 each, so a row is about
    // 428.4 high.
    EXPECT_FLOAT_EQ(model.GetCellViewSize(0, 1080), 120);
    EXPECT_FLOAT_EQ(model.GetCellViewSize(1, 1080), card);
    // There are two cells, so 2 is just past the end; indices outside the list give a size of 0.
    EXPECT_EQ(model.GetCellViewSize(2, 1080), 0);
    EXPECT_EQ(model.GetCellViewSize(-1, 1080), 0);
}

TEST_F(CardViewerModelTest, TapsCountOnlyWhenNothingIsFlying) {
    EXPECT_FALSE(model.OnCardPressed(1));  // busy until first shown
    // The model starts out busy, and the test lifts that by hand before the first tap that counts.
    model.IsBusy = false;
    EXPECT_TRUE(model.OnCardPressed(1));
    EXPECT_FALSE(model.OnCardPressed(2));  // the first card is still zooming out
    EXPECT_EQ(model.CurrentCard(), 1);
    EXPECT_FALSE(model.RequestCloseDetail());  // the detail card is still appearing
    // Until this call the detail card counts as still on its way, so a request to close it is
    // refused. Afterwards one request is accepted and a second is not, because the card is already
    // closing.
    model.OnDetailAppeared();
    EXPECT_TRUE(model.RequestCloseDetail());
    EXPECT_FALSE(model.RequestCloseDetail());
    EXPECT_FALSE(model.OnCardPressed(2));  // flying back
    // Ends the flight back and frees the model, so another card can be opened.
    model.OnCardShown();
    EXPECT_FALSE(model.IsCardBusy(1));
    EXPECT_TRUE(model.OnCardPressed(2));
}

}  // namespace
}  // namespace hm
