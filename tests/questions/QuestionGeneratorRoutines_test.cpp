// Worked examples with fixed numbers, and what a routine must (or must never) produce over many
// draws: the cases where a plausible-looking generator goes wrong.
#include <gtest/gtest.h>

#include <set>

#include "questions/QuestionTestSupport.h"

namespace hm {
namespace {

using Strings = std::vector<std::string>;
using QA = QuestionGeneratorAccess;

// Turns the extra arguments into strings, so expected hints can mix numbers and text. Text passes
// through unchanged and numbers go through std::to_string, which means 9 and "9" produce equal
// hints.
template <typename... A>
H h(const std::string& scope, const std::string& key, const A&... args) {
    // With no extra arguments, as in the HINT_UNIT_M_CM hint, the pack expands to nothing and the
    // lambda is never called; the attribute keeps that case free of an unused-variable warning.
    [[maybe_unused]] auto t = [](const auto& v) {
        if constexpr (std::is_convertible_v<decltype(v), std::string>)
            return std::string(v);
        else
            return std::to_string(v);
    };
    return H{scope, key, {t(args)...}};
}

// An absent key yields a marker string instead of an exception, so a failed comparison shows what
// was missing. Callers that pass the result to std::stoi still get std::invalid_argument, because
// the marker is not a number.
std::string Get(const QuestionParams& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? "<missing>" : it->second;
}

// [SECTION] Column arithmetic with fixed numbers

TEST(ColumnExamples, AdditionAndSubtraction) {
    // Declared ahead of the table, so it already exists when the table's initialisers build the
    // questions, and it stays in scope until the loop has read the hints. Each test here that
    // compares MenuHints holds one.
    EchoMenuStrings echo;
    struct Case {
        const char* name;
        QuestionParams p;
        // Both lists run from the ones column upwards. In additions, carries holds what each
        // column passes on: 9000 + 1001 carries only out of the thousands, giving 0, 0, 0, 1. In
        // subtractions it holds the top digits after lending: 305 - 127 gives 5, 9, 2, where the
        // ones stay 5 although the hint calculates with 15.
        Strings outs, carries;
        std::vector<H> hints;
    };
    // Leading zeros differ by routine. The three-number sum 39 keeps a third output "0", while 150
    // - 60 stops at two outputs and has no O3 hint. In the subtraction hints, SUB_01 starts with
    // the value of its own column, but SUB_03 starts with that of the column borrowed from: 10
    // when the ones borrow, 100 when the tens do.
    const Case cases[] = {
        {"12 + 13 + 14",
         QA::ColumnAddition3Numbers(12, 13, 14),
         {"9", "3", "0"},
         {"0", "0"},
         {h("O1", "HINT_3COLUM_ADD_WO_CARRY_UP", 1, 2, 3, 4),
          h("O2", "HINT_3COLUM_ADD_WO_CARRY_UP", 10, 1, 1, 1),
          h("O3", "HINT_3COLUM_ADD_WO_CARRY_UP", 100, 0, 0, 0)}},
        {"9000 + 1001",
         QA::ColumnAdditionNDigit(9000, 1001),
         {"1", "0", "0", "0", "1"},
         {"0", "0", "0", "1"},
         {h("O1", "HINT_COLUM_ADD_WO_CARRY_UP", 1, 0, 1), h("O2", "HINT_COLUM_ADD_WO_CARRY_UP", 10, 0, 0),
          h("O3", "HINT_COLUM_ADD_WO_CARRY_UP", 100, 0, 0), h("O4", "HINT_COLUM_ADD_W_CARRY_UP_01", 9, 1),
          h("O5", "HINT_COLUM_ADD_W_CARRY_UP_02", 10000, 1, 0, 0)}},
        // The 0 in the tens lends on as 9; the hundreds are hinted with their reduced digit 2.
        {"305 - 127",
         QA::ColumnSubtraction(305, 127, 3),
         {"8", "7", "1"},
         {"5", "9", "2"},
         {h("O1", "HINT_COLUM_SUB_02", 5, 7), h("O1", "HINT_COLUM_SUB_03", 10, 15, 7),
          h("O2", "HINT_COLUM_SUB_04", "9", 2), h("O3", "HINT_COLUM_SUB_04", "2", 1)}},
        {"150 - 60",
         QA::ColumnSubtraction(150, 60, 3),
         {"0", "9"},
         {"0", "5", "0"},
         {h("O1", "HINT_COLUM_SUB_01", 1, 0, 0), h("O2", "HINT_COLUM_SUB_02", 5, 6),
          h("O2", "HINT_COLUM_SUB_03", 100, 15, 6)}},
        {"57 - 23 (no borrow: the top digits stay)",
         QA::ColumnSubtraction(57, 23, 2),
         {"4", "3"},
         {"7", "5"},
         {h("O1", "HINT_COLUM_SUB_01", 1, 7, 3), h("O2", "HINT_COLUM_SUB_01", 10, 5, 2)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whole lists are compared, so a surplus or missing column fails just as a wrong digit
        // does.
        EXPECT_EQ(Family(c.p, "OUT"), c.outs);
        EXPECT_EQ(Family(c.p, "CARRY"), c.carries);
        EXPECT_EQ(MenuHints(c.p), c.hints);
        // The number of choices does not follow the length of the result: two output digits or
        // five, there are ten.
        EXPECT_EQ(Family(c.p, "ANS").size(), 10u);
    }
}

TEST(ColumnExamples, Multiplication) {
    EchoMenuStrings echo;
    const QuestionParams small = QA::ColumnTimes1Digit(12, 4);
    // The top number comes first, ones digit before tens, followed by the multiplier.
    EXPECT_EQ(Family(small, "IN"), (Strings{"2", "1", "4"}));
    EXPECT_EQ(Family(small, "OUT"), (Strings{"8", "4"}));
    EXPECT_EQ(Family(small, "CARRY"), (Strings{"0"}));
    EXPECT_EQ(MenuHints(small), (std::vector<H>{h("O1", "HINT_COL_MULTI_01", 1, 2, 4),
                                                h("O2", "HINT_COL_MULTI_01", 10, 1, 4)}));

    // 7 x 6 = 42 writes 2 and carries 4; 4 x 6 + 4 = 28 writes 8 and carries 2. The last 2 is
    // hinted as a further column with top digit 0, that is 0 x 6 + 2.
    const QuestionParams carried = QA::ColumnTimes1Digit(47, 6);  // 282
    EXPECT_EQ(Family(carried, "OUT"), (Strings{"2", "8", "2"}));
    EXPECT_EQ(Family(carried, "CARRY"), (Strings{"4", "2"}));
    EXPECT_EQ(MenuHints(carried),
              (std::vector<H>{h("O1", "HINT_COL_MULTI_03", 7, 6), h("O2", "HINT_COL_MULTI_02", 4, 6, "4"),
                              h("O3", "HINT_COL_MULTI_02", 0, 6, "2")}));

    const QuestionParams p = QA::ColumnTimes2Digit(23, 45, 2);
    EXPECT_EQ(Family(p, "IN"), (Strings{"3", "2", "5", "4"}));
    // Three numbers lie end to end, each ones first: 23 x 5 = 115 in O1 to O3, 23 x 4 = 92 padded
    // with a 0 in O4 to O6, and the total 1035 in O7 to O10. The padding keeps the later output
    // numbers in place when a partial product is short.
    EXPECT_EQ(Family(p, "OUT"), (Strings{"5", "1", "1", "2", "9", "0", "5", "3", "0", "1"}));
    // Two carries belong to each partial product and two to the final addition: 15 and 11 carry 1
    // and 1, 12 and 9 carry 1 and 0, then the tens 1 + 2 carry 0 and the hundreds 1 + 9 carry 1.
    EXPECT_EQ(Family(p, "CARRY"), (Strings{"1", "1", "1", "0", "0", "1"}));
    // The leading digit of a partial product has its own hints here, unlike in the one-digit
    // routine: O3 only brings down the carry 1, and O6 has no carry to bring down. From O7 on the
    // hints are those of column addition, with the second partial product shifted one column, so
    // the ones add 5 and 0.
    EXPECT_EQ(MenuHints(p), (std::vector<H>{
                                h("O1", "HINT_COL_MULTI_03", 3, 5),
                                h("O2", "HINT_COL_MULTI_02", 2, 5, "1"),
                                h("O3", "HINT_COL_MULTI_05", "1"),
                                h("O4", "HINT_COL_MULTI_03", 3, 4),
                                h("O5", "HINT_COL_MULTI_02", 2, 4, "1"),
                                h("O6", "HINT_COL_MULTI_04", 0, 4),
                                h("O7", "HINT_COLUM_ADD_WO_CARRY_UP", 1, 5, 0),
                                h("O8", "HINT_COLUM_ADD_WO_CARRY_UP", 10, 1, 2),
                                h("O9", "HINT_COLUM_ADD_W_CARRY_UP_01", 1, 9),
                                h("O10", "HINT_COLUM_ADD_W_CARRY_UP_02", 1000, "1", 0, 0),
                            }));

    const QuestionParams big = QA::ColumnTimes2Digit(987, 65, 3);  // 4935, 5922, 64155
    EXPECT_EQ(Family(big, "OUT"), (Strings{"5", "3", "9", "4", "2", "2", "9", "5", "5", "5", "1", "4", "6"}));
    // Three carries for each partial product of a three-digit number, plus three for the addition
    // 4935 + 59220, make nine.
    EXPECT_EQ(Family(big, "CARRY").size(), 9u);
}

TEST(UnitExamples, AnswersUnitsSignsAndLayouts) {
    EchoMenuStrings echo;
    struct Case {
        const char* large;
        const char* small;
        int ratio;
        bool sub, carry;
        // Amounts of the larger and the smaller unit for the first and then the second operand. A
        // zero amount is left out of the operand's text: 3 and 0 print as "3m", 0 and 40 as
        // "40cm".
        int L1, s1, L2, s2;
        Strings ins, outs, units;
        const char* sign;
        const char* format;
    };
    // The layout follows how many units get printed. Two compound operands take the two-line
    // layout, a compound one with a single-unit one takes Long then Short, and the ending depends
    // on the result. 1cm5mm + 5mm comes to exactly 2cm, so the zero millimetres vanish and the
    // layout ends in Short_OUT with one output and one unit.
    const Case cases[] = {
        {"m",
         "cm",
         100,
         false,
         false,
         3,
         20,
         0,
         40,
         {"3m20cm", "40cm"},
         {"3", "60"},
         {"m", "cm"},
         "+",
         "Unit_Long_IN_PLMN_Short_IN_EQ_Long_OUT"},
        {"m",
         "cm",
         100,
         false,
         true,
         2,
         50,
         0,
         60,
         {"2m50cm", "60cm"},
         {"3", "10"},
         {"m", "cm"},
         "+",
         "Unit_Long_IN_PLMN_Short_IN_EQ_Long_OUT"},
        {"L",
         "dL",
         10,
         true,
         true,
         3,
         2,
         1,
         5,
         {"3L2dL", "1L5dL"},
         {"1", "7"},
         {"L", "dL"},
         "-",
         "Unit_Calc_2LINE_Long_OUT"},
        {"m",
         "cm",
         100,
         false,
         false,
         3,
         0,
         2,
         0,
         {"3m", "2m"},
         {"5"},
         {"m"},
         "+",
         "Unit_Short_IN_PLMN_Short_IN_EQ_Short_OUT"},
        {"m",
         "cm",
         100,
         false,
         true,
         9,
         60,
         0,
         50,
         {"9m60cm", "50cm"},
         {"10", "10"},
         {"m", "cm"},
         "+",
         "Unit_Long_IN_PLMN_Short_IN_EQ_Long_OUT"},
        {"Kg",
         "g",
         1000,
         true,
         true,
         2,
         0,
         0,
         300,
         {"2Kg", "300g"},
         {"1", "700"},
         {"Kg", "g"},
         "-",
         "Unit_Short_IN_PLMN_Short_IN_EQ_Long_OUT"},
        {"cm",
         "mm",
         10,
         false,
         true,
         1,
         5,
         0,
         5,
         {"1cm5mm", "5mm"},
         {"2"},
         {"cm"},
         "+",
         "Unit_Long_IN_PLMN_Short_IN_EQ_Short_OUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ins[0] + " " + c.sign + " " + c.ins[1]);
        std::string format;
        const QuestionParams p =
            QA::UnitCalculation(c.large, c.small, c.ratio, c.sub, c.carry, c.L1, c.s1, c.L2, c.s2, &format);
        EXPECT_EQ(Family(p, "IN"), c.ins);
        EXPECT_EQ(Family(p, "OUT"), c.outs);
        EXPECT_EQ(Family(p, "UT"), c.units);
        EXPECT_EQ(Family(p, "SN"), Strings{c.sign});
        EXPECT_EQ(format, c.format);
    }
    // The layout name is not needed here, so null is passed for it. The hints follow the
    // calculation in order: 50 + 60 reaches the ratio 100, so it becomes 1 m 10 cm, and the 1
    // joins the metres 2 and 0 to give 3 m 10 cm.
    const QuestionParams p = QA::UnitCalculation("m", "cm", 100, false, true, 2, 50, 0, 60, nullptr);
    EXPECT_EQ(MenuHints(p),
              (std::vector<H>{h("G", "HINT_UNIT_CALCULATION_02", 50, "cm", 60, 100),
                              h("G", "HINT_UNIT_CALCULATION_03", 50, "cm", 60, 1, "m", 10, 2, 0),
                              h("G", "HINT_UNIT_M_CM")}));
}

// [SECTION] What a type produces over many draws

template <typename F>
void ForSeeds(const std::string& type, int count, F f) {
    // Seeds are simply 1 to count, so the test adds no randomness of its own. A return inside the
    // callback skips only that draw, not the loop.
    for (int seed = 1; seed <= count; ++seed) f(Generate(type, static_cast<uint64_t>(seed)));
}

TEST(GeneratedDistributions, SmallSumsAndDifferences) {
    std::set<std::pair<std::string, std::string>> pairs;
    ForSeeds("AdditionLessThan5", 2000, [&](const QuestionParams& p) {
        pairs.insert({Get(p, "IN1"), Get(p, "IN2")});
    });
    // Set equality works both ways: an unexpected pair fails, and so does one that never turns up.
    // Sums go up to and including 5, and order matters: 2 + 3 and 3 + 2 both occur, but 1 + 4 has
    // no counterpart 4 + 1.
    EXPECT_EQ(pairs,
              (std::set<std::pair<std::string, std::string>>{
                  {"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "2"}, {"1", "4"}, {"2", "3"}, {"3", "2"}}));

    // The checks in the callback run only for 3 - 3. Without this flag the test would pass without
    // checking anything if that question were never drawn.
    bool sawThreeMinusThree = false;
    ForSeeds("SubtractionLessThan5", 2000, [&](const QuestionParams& p) {
        if (Get(p, "IN1") != "3" || Get(p, "IN2") != "3") return;
        sawThreeMinusThree = true;
        EXPECT_EQ(Get(p, "OUT1"), "0");
        EXPECT_EQ(Get(p, "HINT1"),
                  "G:\xE2\x97\x8B \xE2\x97\x8B \xE2\x97\x8B - \xE2\x97\x8B \xE2\x97\x8B \xE2\x97\x8B");
        EXPECT_EQ(Family(p, "HINT").size(), 3u);
    });
    EXPECT_TRUE(sawThreeMinusThree);

    bool sawTenPlusThree = false;
    ForSeeds("AdditionOn10th", 3000, [&](const QuestionParams& p) {
        if (Get(p, "IN1") != "10" || Get(p, "IN2") != "3") return;
        sawTenPlusThree = true;
        // Builds the expected picture as two rows of ten cells: ten marks, then three marks and
        // seven fillers. Every cell ends in a space and the whole hint in one more, so the string
        // closes with two spaces. It must also be the only hint.
        std::string frame = "G:";
        for (int i = 0; i < 10; ++i) frame += "\xE2\x97\x8B ";
        frame += "\n\xE2\x97\x8B \xE2\x97\x8B \xE2\x97\x8B ";
        for (int i = 0; i < 7; ++i) frame += "\xE3\x80\x80 ";
        EXPECT_EQ(Family(p, "HINT"), Strings{frame + " "});
    });
    EXPECT_TRUE(sawTenPlusThree);

    // Answers as small as 2 need a subtrahend of 9, so only the "up to 9" type reaches 0 and below;
    // the "up to 5" type has answers 6 to 9 and choices from 1 up.
    std::set<std::string> lowChoices;
    ForSeeds("CarryDownFrom10thSubtractingLessThan5", 2000, [&](const QuestionParams& p) {
        for (const auto& a : Family(p, "ANS")) EXPECT_GE(std::stoi(a), 1);
    });
    ForSeeds("CarryDownFrom10thSubtractingLessThan10", 2000, [&](const QuestionParams& p) {
        for (const auto& a : Family(p, "ANS"))
            if (std::stoi(a) <= 0) lowChoices.insert(a);
    });
    // The smallest answer is 2, as in 11 - 9, so -3 lies five below it. Requiring both values
    // shows that choices are not cut off at zero.
    EXPECT_TRUE(lowChoices.count("0") && lowChoices.count("-3")) << lowChoices.size();

    int zeroFirst = 0;
    ForSeeds("AddingZero", 1000, [&](const QuestionParams& p) { zeroFirst += Get(p, "IN1") == "0"; });
    // An even split over 1000 draws has a standard deviation of about 16, so limits 100 away from
    // the middle tolerate chance but catch an order that is fixed or clearly lopsided.
    EXPECT_GT(zeroFirst, 400);
    EXPECT_LT(zeroFirst, 600);
}

TEST(GeneratedDistributions, MentalArithmeticReachesItsBounds) {
    std::set<int> sums, minuends;
    ForSeeds("2Digit10sPlus2Digit10s", 1000,
             [&](const QuestionParams& p) { sums.insert(std::stoi(Get(p, "OUT1"))); });
    // Two tens of at least 10 start at 20, and a sum of 100 must not occur.
    EXPECT_EQ(sums, (std::set<int>{20, 30, 40, 50, 60, 70, 80, 90}));
    ForSeeds("3DigitMinus2Digit10sLessThan200", 2000,
             [&](const QuestionParams& p) { minuends.insert(std::stoi(Get(p, "IN1"))); });
    // The minuend stops at 180; 190 would fail the test although it is below 200.
    EXPECT_EQ(minuends, (std::set<int>{100, 110, 120, 130, 140, 150, 160, 170, 180}));

    bool thousand = false, oneDigit = false;
    // Despite the type's name, the minuend has to be able to reach the four-digit 1000.
    ForSeeds("3DigitMinus3Digit100s", 500,
             [&](const QuestionParams& p) { thousand |= Get(p, "IN1") == "1000"; });
    ForSeeds("2DigitMinus10sDigitWoCarry", 500,
             [&](const QuestionParams& p) { oneDigit |= Get(p, "OUT1").size() == 1; });
    EXPECT_TRUE(thousand);
    EXPECT_TRUE(oneDigit);

    for (const char* type : {"2DigitPlus2Digit10sWoCarry", "3DigitPlus2Digit10s"}) {
        int tensFirst = 0;
        ForSeeds(type, 1000, [&](const QuestionParams& p) {
            const int a = std::stoi(Get(p, "IN1")), b = std::stoi(Get(p, "IN2"));
            // Finds the round operand in a way that suits each type. A three-digit number may
            // itself end in 0, as in 40 + 250, so there the smaller operand is taken as the
            // two-digit one; in the other type, divisibility by 10 identifies it.
            tensFirst += std::string(type) == "3DigitPlus2Digit10s" ? a < b : a % 10 == 0;
        });
        EXPECT_GT(tensFirst, 400) << type;
        EXPECT_LT(tensFirst, 600) << type;
    }

    bool noCarrySum = false, noBorrowDifference = false;
    int maxSum = 0;
    ForSeeds("2DigitPlus2DigitWCarry", 2000, [&](const QuestionParams& p) {
        const int a = std::stoi(Get(p, "IN1")), b = std::stoi(Get(p, "IN2"));
        // Carrying is possible in this type but not guaranteed: at least one draw must have ones
        // digits adding to less than 10, such as 12 + 13.
        noCarrySum |= a % 10 + b % 10 < 10;
        maxSum = std::max(maxSum, a + b);
    });
    ForSeeds("2DigitMinus2DigitWCarry", 500, [&](const QuestionParams& p) {
        noBorrowDifference |= std::stoi(Get(p, "IN1")) % 10 >= std::stoi(Get(p, "IN2")) % 10;
    });
    EXPECT_TRUE(noCarrySum);
    EXPECT_TRUE(noBorrowDifference);
    // Two-digit operands add up to 198 at most, so a sum above 190 needs both to be at least 92.
    // This catches an upper bound that is set too low.
    EXPECT_GT(maxSum, 190);
}

TEST(GeneratedDistributions, ArgumentsDrawnAtDispatchVary) {
    struct Case {
        const char* type;
        // Reduces a question to a short label. The labels collected over the draws must equal the
        // expected set, so a choice made once and then reused for every question would leave a
        // label missing.
        std::function<std::string(const QuestionParams&)> feature;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"Column3DigitPlus1or2DigitWCarryUp",
         [](const QuestionParams& p) { return std::to_string(Family(p, "IN").size()); },
         {"4", "5"}},
        {"Column3DigitMinus1or2DigitWCarryDown",
         [](const QuestionParams& p) { return std::to_string(Family(p, "IN").size()); },
         {"4", "5"}},
        {"DivisionBy2or3", [](const QuestionParams& p) { return Get(p, "IN2"); }, {"2", "3"}},
        {"DivisionBy8or9", [](const QuestionParams& p) { return Get(p, "IN2"); }, {"8", "9"}},
        {"DivisionWithRemainder",
         [](const QuestionParams& p) { return Get(p, "IN2"); },
         {"2", "3", "4", "5", "6", "7", "8", "9"}},
        {"DivisionTo0orby1",
         [](const QuestionParams& p) { return Get(p, "IN1") == "0" ? "of zero" : "by one"; },
         {"of zero", "by one"}},
        {"NumberComparisonWithAddition",
         [](const QuestionParams& p) {
             const bool sumFirst = Get(p, "IN1").find('+') != std::string::npos;
             const std::string sum = Get(p, sumFirst ? "IN1" : "IN2");
             const size_t plus = sum.find('+');
             // Both addends must be multiples of ten: "30+40" counts as tens, "30+45" does not.
             // Together with the side the sum stands on, this gives four labels, and all four have
             // to appear.
             const bool tens =
                 std::stoi(sum.substr(0, plus)) % 10 == 0 && std::stoi(sum.substr(plus + 1)) % 10 == 0;
             return std::string(sumFirst ? "sum first" : "sum second") + (tens ? ", tens" : "");
         },
         {"sum first", "sum second", "sum first, tens", "sum second, tens"}},
        {"IntegerAndDecimalFractionSubtraction",
         [](const QuestionParams& p) {
             return Get(p, "IN1").find('.') != std::string::npos ? "decimal first" : "whole first";
         },
         {"decimal first", "whole first"}},
        {"FractionAdditionWCommonDenominator",
         [](const QuestionParams& p) { return std::to_string(Family(p, "OUT").size()); },
         {"2", "3"}},
    };
    for (const auto& c : cases) {
        std::set<std::string> seen;
        ForSeeds(c.type, 400, [&](const QuestionParams& p) { seen.insert(c.feature(p)); });
        EXPECT_EQ(seen, c.expected) << c.type;
    }
}

TEST(GeneratedDistributions, ComparisonsDecimalsAndFractions) {
    EchoMenuStrings echo;
    bool sameNumberPair = false;
    ForSeeds("LengthComparison_Mm_Cm", 2000, [&](const QuestionParams& p) {
        const std::string a = Get(p, "IN1"), b = Get(p, "IN2");
        // Drops the two-character unit and keeps only pairs with the same number in front, such as
        // 7mm and 7cm. The length check demands at least one character before the unit.
        if (a.size() < 3 || b.size() < 3 || a.substr(0, a.size() - 2) != b.substr(0, b.size() - 2)) return;
        if (a.back() == 'm' && b.back() == 'm' && a != b) {
            sameNumberPair = true;
            // With equal numbers the unit alone decides: 7mm against 7cm is "<", and the reverse
            // is ">".
            EXPECT_EQ(Get(p, "OUT1"), a.substr(a.size() - 2) == "mm" ? "<" : ">") << a << " " << b;
            EXPECT_EQ(MenuHints(p),
                      (std::vector<H>{h("G", "HINT_UNIT_COMPARISON_02"), h("G", "HINT_UNIT_CM_MM")}));
        }
    });
    EXPECT_TRUE(sameNumberPair);

    bool belowOne = false;
    ForSeeds("DecimalFractionSubtractionWCarry", 500,
             [&](const QuestionParams& p) { belowOne |= Get(p, "OUT1").rfind("0.", 0) == 0; });
    EXPECT_TRUE(belowOne);

    ForSeeds("FractionSubtractionFromOne", 1000,
             [&](const QuestionParams& p) { EXPECT_FALSE(Get(p, "IN2") == "4" && Get(p, "IN3") == "2"); });
}

}  // namespace
}  // namespace hm
