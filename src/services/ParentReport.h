#pragma once
// The figures of the grown-ups' page, read from the store: per grade the courses cleared and
// mastered; per question type the questions answered, the share of right answers and the median
// solve time of the latest questions, weakest first, each with the course that trains it best;
// and the minutes played on each of the last fourteen days.
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "progress/Grade.h"

namespace hm {

class CourseListTable;
class MonsterManager;
class SettingManager;

struct ParentReport {
    static constexpr int NUM_DAYS = 14;

    struct GradeRow {
        hm::Grade Grade = hm::Grade::First;
        int Courses = 0, Cleared = 0, Mastered = 0;
    };
    struct TypeRow {
        std::string Type;
        int Answered = 0;
        int Right = 0, Wrong = 0;
        double Accuracy = 0;       // right answers / answers given, 0 … 1
        double MedianSeconds = 0;  // of the latest solve times; 0 when none
        // The course that trains it: fewest other types, then lowest grade; empty when none does.
        std::string CourseTitleKey, CourseSubTitleKey;
        hm::Grade CourseGrade = hm::Grade::First;
    };
    struct Day {
        LocalDateTime Date;
        int Minutes = 0;
    };

    std::vector<GradeRow> Grades;
    std::vector<TypeRow> Types;
    std::vector<Day> Days;  // oldest first, the last is today

    static ParentReport Build(const CourseListTable& catalogue, SettingManager& store,
                              const MonsterManager& monsters, const LocalDateTime& today);
    // The same as lines of text in the current language (menu strings).
    std::string ToText() const;

    static double Median(std::vector<int> tenths);
    // `days` before or after a date (negative: before).
    static LocalDateTime AddDays(const LocalDateTime& date, int days);
};

}  // namespace hm
