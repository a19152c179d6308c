#include <gtest/gtest.h>

#include "progress/ParamTable.h"

namespace hm {
namespace {

TEST(GradeConversions, EveryGradeRoundTripsThroughItsNumberAndKey) {
    struct Row {
        Grade grade;
        int number;
        const char* key;
        const char* tableName;
    };
    const Row rows[] = {
        {Grade::First, 1, "FIRST_GRADE", "First"},     {Grade::Second, 2, "SECOND_GRADE", "Second"},
        {Grade::Third, 3, "THIRD_GRADE", "Third"},     {Grade::Fourth, 4, "FOURTH_GRADE", "Fourth"},
        {Grade::Fifth, 5, "FIFTH_GRADE", "Fifth"},     {Grade::Sixth, 6, "SIXTH_GRADE", "Sixth"},
        {Grade::OverSeven, 7, "OVER_SEVEN", "OverSeven"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ParamTable::GradeToInt(r.grade), r.number) << r.tableName;
        EXPECT_EQ(ParamTable::IntToGrade(r.number), r.grade) << r.number;
        EXPECT_EQ(ParamTable::GradeToKey(r.grade), r.key) << r.tableName;
        EXPECT_EQ(ParamTable::StringToGrade(r.tableName), r.grade) << r.tableName;
    }
}

TEST(GradeConversions, AnythingOutsideTheGradesFallsBackToTheFirst) {
    for (int n : {0, -1, 8, 100, -2147483647 - 1, 2147483647}) EXPECT_EQ(ParamTable::IntToGrade(n), Grade::First) << n;

    // Values read from a corrupt store can be cast into the enum; they must not index past the names.
    for (int raw : {-1, 7, 42}) {
        const Grade odd = static_cast<Grade>(raw);
        EXPECT_EQ(ParamTable::GradeToInt(odd), 1) << raw;
        EXPECT_EQ(ParamTable::GradeToKey(odd), "FIRST_GRADE") << raw;
    }

    for (const char* text : {"first", "SIXTH", "Sixth ", "Over Seven", "FIRST_GRADE", "1", ""})
        EXPECT_EQ(ParamTable::StringToGrade(text), Grade::First) << '"' << text << '"';
    EXPECT_EQ(ParamTable::StringToGrade("Sixth"), Grade::Sixth);
}

}  // namespace
}  // namespace hm
