/*
 * Gathers the stored play records into the figures for grown-ups and writes them out as text.
 * Build goes through the catalogue for the grade rows, the played question types for the type rows
 * and the last NUM_DAYS dates for the minutes, and returns a snapshot that later play does not
 * change. ToText prints the rows in the order Build left them. Dates are moved by turning them
 * into a day count and back, so month ends and leap years need no cases of their own.
 */
#include "services/ParentReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "monsters/MonsterManager.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// Days from 1970-01-01 to a Gregorian date, negative before it. The year is taken to begin in
// March, which puts the leap day last and lets one formula give the start of each month.
long daysFromCivil(int y, int m, int d) {
    // January and February belong to the year before: 2024-02-29 becomes day 365, counted from 0,
    // of the year 2023.
    y -= m <= 2;
    // Division truncates towards zero, so 399 is taken off negative years to round down; yoe then
    // stays within 0 to 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil; it sets only the day, month and year.
LocalDateTime civilFromDays(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Leap days are taken out before dividing by 365, or the end of a leap year would spill into
    // the next. The last day of an era, 146096, becomes 145999 and gives year 399, not 400.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March, so 9 is December and 10 is January; the year line below adds back the year
    // that January and February gave up.
    t.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.Year = static_cast<int>(yoe + era * 400 + (t.Month <= 2));
    return t;
}

constexpr Grade GRADES[] = {Grade::First,  Grade::Second, Grade::Third,
                            Grade::Fourth, Grade::Fifth,  Grade::Sixth};

}  // namespace

// `days` may be negative: 2024-03-01 with -1 gives 2024-02-29.
LocalDateTime ParentReport::AddDays(const LocalDateTime& date, int days) {
    return civilFromDays(daysFromCivil(date.Year, date.Month, date.Day) + days);
}

// Takes tenths of a second and returns seconds. The list is a copy, so sorting leaves the caller's
// order alone. {90, 62, 71} gives 7.1, {50, 71} averages the middle two to 6.05, and an empty list
// gives 0.
double ParentReport::Median(std::vector<int> tenths) {
    if (tenths.empty()) return 0;
    std::sort(tenths.begin(), tenths.end());
    const size_t n = tenths.size();
    const double mid = n % 2 ? tenths[n / 2] : (tenths[n / 2 - 1] + tenths[n / 2]) / 2.0;
    return mid / 10.0;
}

ParentReport ParentReport::Build(const CourseListTable& catalogue, SettingManager& store,
                                 const MonsterManager& monsters, const LocalDateTime& today) {
    ParentReport report;
    for (Grade grade : GRADES) {
        const std::vector<CourseEntry>* list = catalogue.GetCourseList(grade);
        // A grade without courses gets no row, so a row's position does not tell its grade.
        if (!list || list->empty()) continue;
        GradeRow row;
        row.Grade = grade;
        for (const CourseEntry& entry : *list) {
            const CourseParam course{grade, entry.Category, entry};
            const int record = store.GetHighScore(course);
            ++row.Courses;
            if (record > 0) ++row.Cleared;
            if (monsters.IsMonsterHatched(course, record) &&
                monsters.GetMonsterLevel(course, record) >= MonsterManager::MAX_LEVEL)
                ++row.Mastered;
        }
        report.Grades.push_back(row);
    }

    for (const std::string& type : store.GetPlayedTypes()) {
        const TypeStats stats = store.GetTypeStats(type);
        TypeRow row;
        row.Type = type;
        row.Answered = stats.Answered;
        row.Right = stats.Right;
        row.Wrong = stats.Wrong;
        // The share is taken of right plus wrong, not of Answered. With neither, it is 0, which
        // sorts the type among the weakest.
        const int given = stats.Right + stats.Wrong;
        row.Accuracy = given > 0 ? static_cast<double>(stats.Right) / given : 0;
        row.MedianSeconds = Median(stats.RecentTenths);
        // Looks for the course with the fewest types that still includes this one, as it trains
        // the type most directly. SIZE_MAX lets the first match in, and a tie keeps the earlier
        // course, so the lower grade wins.
        size_t bestTypes = SIZE_MAX;
        for (Grade grade : GRADES) {
            const std::vector<CourseEntry>* list = catalogue.GetCourseList(grade);
            if (!list) continue;
            for (const CourseEntry& entry : *list) {
                const bool trains = std::any_of(entry.Types.begin(), entry.Types.end(),
                                                [&](const CourseTypeEntry& t) { return t.Type == type; });
                if (!trains || entry.Types.size() >= bestTypes) continue;
                bestTypes = entry.Types.size();
                row.CourseTitleKey = entry.CourseTitleKey;
                row.CourseSubTitleKey = entry.CourseSubTitleKey;
                row.CourseGrade = grade;
            }
        }
        report.Types.push_back(row);
    }
    // Weakest first: the lowest share of right answers, then the slowest, then by name.
    std::sort(report.Types.begin(), report.Types.end(), [](const TypeRow& a, const TypeRow& b) {
        if (a.Accuracy != b.Accuracy) return a.Accuracy < b.Accuracy;
        if (a.MedianSeconds != b.MedianSeconds) return a.MedianSeconds > b.MedianSeconds;
        return a.Type < b.Type;
    });

    // Runs from the oldest day to today, because ParentPage colours the last entry as today.
    for (int i = NUM_DAYS - 1; i >= 0; --i) {
        const LocalDateTime date = AddDays(today, -i);
        const int seconds = store.GetPlaySeconds(date.Year, date.Month, date.Day);
        // Rounds to the nearest minute: 29 seconds give 0, 30 give 1 and 90 give 2.
        report.Days.push_back({date, static_cast<int>(std::lround(seconds / 60.0))});
    }
    return report;
}

std::string ParentReport::ToText() const {
    MenuStringManager& strings = MenuStringManager::Instance();
    std::string out =
        strings.GetString("PARENT_PAGE_TITLE") + "\n\n" + strings.GetString("PARENT_PAGE_GRADES") + "\n";
    char line[512];
    for (const GradeRow& g : Grades) {
        std::snprintf(line, sizeof line, "  %-14s %3d / %3d / %3d\n",
                      strings.GetString(ParamTable::GradeToKey(g.Grade)).c_str(), g.Cleared, g.Mastered,
                      g.Courses);
        out += line;
    }
    out += "\n" + strings.GetString("PARENT_PAGE_TYPES") + "\n";
    if (Types.empty()) out += "  " + strings.GetString("PARENT_PAGE_NO_PLAYS") + "\n";
    for (const TypeRow& t : Types) {
        const std::string course = t.CourseTitleKey.empty()
                                       ? "-"
                                       : strings.GetString(ParamTable::GradeToKey(t.CourseGrade)) + " " +
                                             strings.GetString(t.CourseTitleKey) + " " +
                                             strings.GetString(t.CourseSubTitleKey);
        std::snprintf(line, sizeof line, "  %-44s %5d %s  %3.0f%% %s  %5.1f s %s  -> %s\n", t.Type.c_str(),
                      t.Answered, strings.GetString("PARENT_PAGE_ANSWERED").c_str(), t.Accuracy * 100,
                      strings.GetString("PARENT_PAGE_ACCURACY").c_str(), t.MedianSeconds,
                      strings.GetString("PARENT_PAGE_MEDIAN").c_str(), course.c_str());
        out += line;
    }
    out += "\n" + strings.GetString("PARENT_PAGE_MINUTES") + "\n";
    for (const Day& d : Days) {
        std::snprintf(line, sizeof line, "  %04d-%02d-%02d %4d ", d.Date.Year, d.Date.Month, d.Date.Day,
                      d.Minutes);
        // One mark per minute, stopping at 60 to keep the line short; the number before it still
        // shows the full minutes.
        out += line + std::string(static_cast<size_t>(std::min(d.Minutes, 60)), '#') + "\n";
    }
    return out;
}

}  // namespace hm
