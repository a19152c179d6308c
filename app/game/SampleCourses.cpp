/*
 * Builds a fixed 60-second course for a grade from a small table of question types and monsters.
 */
#include "SampleCourses.h"

#include <algorithm>

#include "progress/ParamTable.h"

namespace hm {

CourseParam SampleCourseForGrade(Grade grade) {
    struct Sample {
        std::vector<const char*> Types;
        const char* Monster;
    };
    static const Sample SAMPLES[] = {
        {{"AdditionLessThan5", "AdditionLessThan10", "SubtractionLessThan5", "SubtractionLessThan10",
          "AddUpTo10"},
         "SLIME"},
        {{"2DigitPlus1Digit", "2DigitMinus1Digit", "TimesTable2", "TimesTable5",
          "Column2DigitPlus2DigitWCarryUp"},
         "BAT"},
        {{"2DigitTimes1Digit", "DivisionBy2to9", "DivisionWithRemainder", "Column3DigitPlus3DigitWCarryUp"},
         "RABBIT"},
        {{"Column3DigitTimes2DigitWCarryUp", "DecimalFractionAdditionWCarry",
          "DecimalFractionSubtractionWCarry"},
         "WOLF"},
        {{"FractionAdditionWCommonDenominator", "FractionSubtractionWCommonDenominator",
          "LiquidCalculationWCarry"},
         "CRAB"},
        {{"IntegerAndDecimalFractionAddition", "IntegerAndDecimalFractionSubtraction",
          "FractionSubtractionFromOne"},
         "GHOST"},
    };
    // Rows count from 0, so grade 3 reads row 2, the RABBIT one. A number outside 1 to 6 takes the
    // nearest end: 7 gives 6, clamped to 5, the GHOST row. The upper bound must follow the table's
    // size when rows change.
    const int index = std::clamp(ParamTable::GradeToInt(grade) - 1, 0, 5);
    CourseParam course;
    course.Grade = grade;
    for (const char* t : SAMPLES[index].Types) course.CourseEntry.Types.push_back({t});
    course.CourseEntry.Monster = SAMPLES[index].Monster;
    course.CourseEntry.PlayTime = 60;
    // The title follows the grade asked for rather than the row, so a clamped grade still gets its
    // own key.
    course.CourseEntry.CourseTitleKey = ParamTable::GradeToKey(grade);
    return course;
}

}  // namespace hm
