// The main menu's start-up bookkeeping over a plain store.
#include <gtest/gtest.h>

#include "shell/menu/FakeStartupRecords.h"
#include "shell/menu/MainMenuRules.h"

namespace hm {
namespace {

using Records = test::FakeStartupRecords;

// Passed in as the current time, so the results do not depend on the day the tests are run.
const LocalDateTime TODAY{2026, 4, 8, 15, 30, 0};

TEST(MainMenuRulesTest, FirstRunCountsOneRecordsTodayAndSuggestsNothing) {
    Records r;
    EXPECT_FALSE(MainMenuRules::CountStart(r, TODAY));
    EXPECT_EQ(r.counter, 1);
    EXPECT_EQ(r.year, 2026);
    EXPECT_EQ(r.month, 4);
    EXPECT_EQ(r.day, 8);
    EXPECT_EQ(MainMenuRules::ElapsedDaysFromFirstPlay(r, TODAY), 0);
}

TEST(MainMenuRulesTest, AStoreWithACounterButNoFirstYearRecordsTodayAndKeepsAnEarlierDay) {
    Records r;
    // Starts have been counted but the year is still 0. The date must be filled in because the
    // year is missing, not because this is the first start.
    r.counter = 41;
    MainMenuRules::CountStart(r, TODAY);
    EXPECT_EQ(r.year, 2026);
    r.year = 2025, r.month = 12, r.day = 1;
    MainMenuRules::CountStart(r, TODAY);
    EXPECT_EQ(r.year, 2025);
    EXPECT_EQ(r.day, 1);
}

TEST(MainMenuRulesTest, OtherAppsAreSuggestedOnEveryEighthStartFromTheSecondUnlessTurnedOff) {
    for (bool noMore : {false, true}) {
        Records r;
        r.noMore = noMore;
        std::vector<int> suggested;
        // CountStart raises the counter itself, so the loop number matches the start being
        // counted. Twenty starts cover three suggestions, 8 apart, and end before the next one at
        // 26.
        for (int start = 1; start <= 20; ++start)
            if (MainMenuRules::CountStart(r, TODAY)) suggested.push_back(start);
        EXPECT_EQ(suggested, noMore ? std::vector<int>{} : (std::vector<int>{2, 10, 18}));
    }
}

TEST(MainMenuRulesTest, ElapsedDaysCountWholeCalendarDays) {
    // From 31 January it is 28 days to 28 February 2027 and one more to 1 March, so 29; the leap
    // day of 2028 makes it 30. The time of day must not count: one second past midnight is already
    // a full day later. A year of 0 gives 0 days, not a count from year zero.
    struct Case {
        int y, m, d;
        LocalDateTime today;
        int days;
    } cases[] = {
        {2027, 1, 31, {2027, 3, 1, 0, 5, 0}, 29},                        // across February of a common year
        {2028, 1, 31, {2028, 3, 1, 23, 0, 0}, 30},                       // and of a leap year
        {2026, 4, 7, {2026, 4, 8, 0, 0, 1}, 1},                          // the next day, whatever the time
        {2025, 12, 31, {2026, 1, 1, 0, 0, 0}, 1},  {0, 0, 0, TODAY, 0},  // no first day recorded
    };
    for (const Case& c : cases) {
        Records r;
        r.year = c.y, r.month = c.m, r.day = c.d;
        EXPECT_EQ(MainMenuRules::ElapsedDaysFromFirstPlay(r, c.today), c.days)
            << c.y << "-" << c.m << "-" << c.d;
    }
}

}  // namespace
}  // namespace hm
