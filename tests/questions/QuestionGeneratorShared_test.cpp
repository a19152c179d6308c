/*
 * Checks the generator's small digit and naming helpers against tables of inputs and results, then
 * the rules that hold across question types. Whole questions come from Generate with a fixed seed,
 * so two calls can be compared and a failure can be repeated. LogCapture objects collect what is
 * logged while they are in scope, which lets the tests tell a refused type from a silent one. The
 * type list is pinned by position and spelling, because types are looked up by their exact text.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Log.h"
#include "questions/QuestionTestSupport.h"

namespace hm {
namespace {

using QG = QuestionGenerator;

TEST(QuestionGeneratorShared, DigitRoutines) {
    struct Case {
        int input, k, digit;
    };
    // The position k counts from 1 at the ones digit, so 507 gives 7, 0 and 5 for k = 1, 2 and 3.
    // A k past the last digit or a k of 0 gives 0 instead of failing.
    const Case cases[] = {{507, 1, 7}, {507, 2, 0}, {507, 3, 5}, {507, 4, 0}, {7, 1, 7},
                          {7, 2, 0},   {7, 0, 0},   {0, 1, 0},   {1234, 4, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(QG::extractDigit(c.input, c.k), c.digit) << c.input << " digit " << c.k;

    // Zero counts as one digit, a case that a loop dividing by ten until nothing is left would
    // miss.
    const std::pair<int, int> lengths[] = {{0, 1}, {7, 1}, {10, 2}, {999, 3}, {10000, 5}};
    for (const auto& [input, n] : lengths) EXPECT_EQ(QG::getNumDigit(input), n) << input;

    std::vector<std::string> list{"x"};
    // Digits are appended with the ones first and what the list already holds stays in front. 46
    // at width 3 adds 6, 4 and then a padding 0.
    QG::storeDigitSeparatelyWithFixedNumDigit(46, list, 3);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "6", "4", "0"}));
    list.clear();
    QG::storeDigitSeparately(305, list);
    EXPECT_EQ(list, (std::vector<std::string>{"5", "0", "3"}));
    list.clear();
    // Zero must still store one digit, in line with getNumDigit(0) being 1.
    QG::storeDigitSeparately(0, list);
    EXPECT_EQ(list, (std::vector<std::string>{"0"}));
}

TEST(QuestionGeneratorShared, CommonDenominatorAndTrailingZeros) {
    struct Case {
        int a, b;
        bool common;
    };
    // The result is true when the two numbers share a divisor above 1, in either order: 4 and 6
    // share 2, 9 and 6 share 3, while 10 and 1 share none.
    const Case cases[] = {{4, 6, true}, {3, 10, false}, {1, 5, false}, {6, 4, true},
                          {2, 2, true}, {9, 6, true},   {7, 7, true},  {10, 1, false}};
    for (const auto& c : cases) EXPECT_EQ(QG::haveCommonDenominator(c.a, c.b), c.common) << c.a << "," << c.b;

    struct Zeros {
        const char* text;
        int stripped, count;
    };
    // Only zeros at the very end count. 1005 keeps its inner zeros and has a count of 0, while
    // 9000 is split into 9 and 3.
    const Zeros zeros[] = {{"300", 3, 2}, {"7", 7, 0}, {"120", 12, 1}, {"1005", 1005, 0}, {"9000", 9, 3}};
    for (const auto& z : zeros) {
        EXPECT_EQ(QG::stripRightZeros(z.text), z.stripped) << z.text;
        EXPECT_EQ(QG::countRightZeros(z.text), z.count) << z.text;
    }
}

TEST(QuestionGeneratorShared, UnitCalculationFormatNames) {
    struct Case {
        bool in1, in2, out;
        const char* name;
    };
    // These are all eight combinations of the three flags. With both inputs long the name changes
    // to the two-line form; otherwise each flag picks Short or Long for its own place in the name.
    const Case cases[] = {
        {false, false, true, "Unit_Calc_2LINE_Short_OUT"},
        {false, false, false, "Unit_Calc_2LINE_Long_OUT"},
        {true, true, true, "Unit_Short_IN_PLMN_Short_IN_EQ_Short_OUT"},
        {true, true, false, "Unit_Short_IN_PLMN_Short_IN_EQ_Long_OUT"},
        {true, false, true, "Unit_Short_IN_PLMN_Long_IN_EQ_Short_OUT"},
        {true, false, false, "Unit_Short_IN_PLMN_Long_IN_EQ_Long_OUT"},
        {false, true, true, "Unit_Long_IN_PLMN_Short_IN_EQ_Short_OUT"},
        {false, true, false, "Unit_Long_IN_PLMN_Short_IN_EQ_Long_OUT"},
    };
    for (const auto& c : cases) EXPECT_EQ(QG::getUnitCalculationFormatName(c.in1, c.in2, c.out), c.name);
}

TEST(QuestionGeneratorShared, UnknownAndEmptyTypesLogAndGiveNothing) {
    // Matching is exact: a change of case is refused, and so is SubtractFrom10, because the known
    // type is spelled SubractFrom10.
    for (const std::string type : {"", "NoSuchType", "additionlessthan5", "SubtractFrom10"}) {
        LogCapture log;
        // The old text shows that the generator clears the format itself, even when it refuses the
        // type.
        std::string format = "stale";
        Random random(1);
        const QuestionParams p = QG::GenerateQuestionParams(type, format, random);
        EXPECT_TRUE(p.empty()) << type;
        EXPECT_EQ(format, "") << type;
        EXPECT_TRUE(log.HasError("Unknown type:" + type)) << type;
        EXPECT_EQ(log.Errors().size(), 1u) << type;
    }
}

TEST(QuestionGeneratorShared, SilentTypeGivesNothingAndLogsNothing) {
    LogCapture log;
    // An empty question therefore does not prove that an error was logged: this type gives nothing
    // quietly, although IsKnownType denies it.
    EXPECT_TRUE(Generate("hhhhhhhhhhhhhhh", 3).empty());
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_FALSE(QG::IsKnownType("hhhhhhhhhhhhhhh"));
}

TEST(QuestionGeneratorShared, AllTypesFollowTheTableAndAreKnown) {
    const auto& types = QG::AllTypes();
    ASSERT_EQ(types.size(), 107u);
    EXPECT_EQ(types.front(), "AdditionLessThan5");
    // Fixed positions catch a type inserted, removed or moved in the middle of the list, which the
    // size and the two ends could miss.
    EXPECT_EQ(types[22], "2DigitPlus1Digit");
    EXPECT_EQ(types[38], "Column2DigitPlus1DigitWoCarryUp");
    EXPECT_EQ(types[57], "TimesTable1");
    EXPECT_EQ(types[65], "TimesTable9");
    EXPECT_EQ(types[83], "DivisionTo0orby1");
    EXPECT_EQ(types[84], "LengthCalculationCmMWoCarry");
    EXPECT_EQ(types.back(), "FractionSubtractionFromOne");
    // A set drops duplicates, so equal sizes mean that no type is listed twice.
    EXPECT_EQ(std::set<std::string>(types.begin(), types.end()).size(), types.size());
    for (const auto& t : types) EXPECT_TRUE(QG::IsKnownType(t)) << t;
    for (const char* spelled : {"SubractFrom10", "DivisionTo0orby1", "LengthComparison_Cm_M"})
        EXPECT_TRUE(QG::IsKnownType(spelled));
    for (const char* misspelled : {"SubtractFrom10", "DivisionTo0OrBy1", "LengthComparison_M_Cm"})
        EXPECT_FALSE(QG::IsKnownType(misspelled));
}

TEST(QuestionGeneratorShared, ConsecutiveCallsKeepNoStaleKeys) {
    // A column question with many keys, then questions with few: only the second call's keys remain.
    const std::pair<const char*, const char*> pairs[] = {
        {"Column3DigitTimes2DigitWCarryUp", "AdditionLessThan5"},
        {"LengthCalculationCmMWCarry", "DivisionWithRemainder"},
        {"Column4DigitPlus4DigitWCarryUp", "LiquidComparison"},
        {"DivisionBy2to9", "NoSuchType"},
    };
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        for (const auto& [first, second] : pairs) {
            LogCapture quiet;
            Generate(first, seed);
            std::string format;
            const QuestionParams after = Generate(second, seed, &format);
            // The right-hand call follows a call for the same second type, the left-hand one
            // follows the first type. Keys left over from the first type would make the two
            // differ.
            EXPECT_EQ(after, Generate(second, seed)) << first << " then " << second;
            EXPECT_EQ(format, "") << first << " then " << second;
        }
    }
}

TEST(QuestionGeneratorShared, SameSeedSameQuestion) {
    for (const auto& type : QG::AllTypes()) EXPECT_EQ(Generate(type, 99), Generate(type, 99)) << type;
}

TEST(QuestionGeneratorShared, MenuHintFormatsTheMenuText) {
    EchoMenuStrings echo;
    // Two arguments fill the first two places, and the places without an argument stay in the text
    // as they are.
    EXPECT_EQ(QG::MenuHint("O2", "HINT_SUBTRACT_NUMBERS", {"5", "3"}),
              "O2:HINT_SUBTRACT_NUMBERS 5|3|{2}|{3}|{4}|{5}|{6}|{7}|{8}|{9}");
    EXPECT_EQ(QG::MenuHint("G", "HINT_NOT_IN_TABLE"), "G:HINT_NOT_IN_TABLE");
}

}  // namespace
}  // namespace hm
