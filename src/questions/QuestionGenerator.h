#pragma once
// Turns a question type string into the parameters of one concrete question.
//
// A static service over static working lists: a routine only appends to the lists, and the map is
// built from them afterwards. Not reentrant; called from the main loop while a play's list is built.
//
// Index
//   [SECTION] Public entry point
//   [SECTION] Shared routines (QuestionGenerator.cpp)
//   [SECTION] Addition and subtraction within 20 (QuestionGeneratorWithin20.cpp)
//   [SECTION] Two- and three-digit mental arithmetic (QuestionGeneratorMental.cpp)
//   [SECTION] Column addition and subtraction (QuestionGeneratorColumn.cpp)
//   [SECTION] Multiplication and division (QuestionGeneratorMulDiv.cpp)
//   [SECTION] Decimals, fractions, units and comparisons (QuestionGeneratorDecimalsUnits.cpp)
#include <array>
#include <cassert>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/Random.h"
#include "questions/HintRecipes.h"
#include "questions/QuestionParams.h"

namespace hm {

class QuestionGenerator final {
public:
    // [SECTION] Public entry point
    // The parameters of one new question of `type`; `formatName` receives the layout name the
    // routine chose (empty unless it chose one). Draws come from `random`.
    static QuestionParams GenerateQuestionParams(const std::string& type, std::string& formatName,
                                                 Random& random);
    // The same into `params`, reusing its storage (a play's list refills its entries in place). Its
    // hints are left pending: they are formatted when the map is first read.
    static void GenerateQuestionParams(const std::string& type, std::string& formatName, Random& random,
                                       QuestionParams& params);

    // Every type string of the dispatch table, in table order (the CLI and data validation use it).
    static const std::vector<std::string>& AllTypes();
    // A type of the table. The placeholder "hhhhhhhhhhhhhhh" is not one: it yields an empty map
    // without logging, but it makes no question.
    static bool IsKnownType(const std::string& type);

    // [SECTION] Shared routines — public so tests can pin their edge cases.
    static int extractDigit(int input_digit, int digit_to_extract);
    static int getNumDigit(int input_digit);
    static void storeDigitSeparately(int num_to_store, std::vector<std::string>& store_target);
    static void storeDigitSeparatelyWithFixedNumDigit(int num_to_store,
                                                      std::vector<std::string>& store_target, int num_digit);
    static bool haveCommonDenominator(int a, int b);
    static int stripRightZeros(const std::string& num_string);
    static int countRightZeros(const std::string& num_string);
    static std::string getUnitCalculationFormatName(bool is_in1_short, bool is_in2_short, bool is_out_short);

    // scope ("G" or "O<n>") + ":" + the menu string of `key` formatted with args.
    static std::string MenuHint(const std::string& scope, const std::string& key,
                                std::span<const std::string> args = {});
    static std::string MenuHint(const std::string& scope, const std::string& key,
                                const std::vector<std::string>& args) {
        return MenuHint(scope, key, std::span<const std::string>(args));
    }

private:
    friend struct QuestionGeneratorAccess;    // test access to the working lists
    friend struct QuestionGeneratorDispatch;  // the type table runs the private routines

    static void initNumberLists();
    static QuestionParams createDictionary();
    static void createDictionary(QuestionParams& params);
    static void addToCarries(int carry_num);
    static void addTenKeyAnss();
    // ANS1 = answer, then candidates from `candidate` until four distinct choices exist.
    static void addAnswerChoices(const std::string& answer, const std::function<std::string()>& candidate);
    // U[a, b] from the injected Random; inline, so that the routines' constant spans fold.
    static int U(int a, int b) {
        assert(random != nullptr && "generator routines run only inside GenerateQuestionParams");
        return random->Range(a, b);
    }

    // Value texts: whole numbers in decimal, tenths as "3.7" / "0.3" / "5".
    static std::string text(int value) { return std::to_string(value); }
    static std::string text(const std::string& value) { return value; }
    static std::string text(const char* value) { return value; }
    static std::string decimalText(int tenths);

    // Appends the hint scope + ":" + the menu text of key formatted with args (ints written in
    // decimal), kept as its pieces until the question is read.
    template <typename... Args>
    static void addHint(std::string_view scope, std::string_view key, const Args&... args) {
        hints.BeginMenu(scope, key);
        (hints.AddArgument(args), ...);
    }
    static std::string columnScope(int blank) {
        // Appended rather than "O" + text: GCC 12 reports a false -Wrestrict on the temporary.
        std::string scope = "O";
        scope += std::to_string(blank);
        return scope;
    }

    // One hint per answer column of a two-addend column sum of x and y (carry-in, carry-out or
    // neither), for columns 1 … num_columns.
    static void addColumnAdditionHints(int x, int y, int num_columns);
    // The hint naming the relation of a unit pair ("m"/"cm", …); nothing for an unknown pair.
    static void addUnitRelationHint(const std::string& large_unit, const std::string& small_unit);
    // "3m20cm", "40cm", "5L": each non-zero part followed by its unit name.
    static std::string amountText(int large, const std::string& large_unit, int small,
                                  const std::string& small_unit);

    // Working state
    static std::vector<std::string> ins, outs, anss, signs, units, carries;
    static HintRecipes hints;
    static std::string formatName;
    static Random* random;

    // [SECTION] Addition and subtraction within 20
    static void genQ_AdditionLessThan(int max_number);
    static void genQ_SubtractionLessThan(int max_number);
    static void genQ_AddUpTo10();
    static void genQ_AdditionOn10th();
    static void genQ_SubtractionOn10th();
    static void genQ_SubtractFrom(int src_number);
    static void genQ_ThreeNumberAddition(int max_number);
    static void genQ_ThreeNumberSubtraction(int max_number);
    static void genQ_ThreeNumberAdditionAndSubtraction(int max_number);
    static void genQ_ThreeNumberSubtractionAndAddition(int max_number);
    static void genQ_ThreeNumberAdditionWith10();
    static void genQ_ThreeNumberSubtractionFrom10();
    static void genQ_CarryUpTo10th(int max_number_to_add);
    static void genQ_CarryDownFrom10th(int max_number_to_subtract);
    static void genQ_ThreeNumberAdditionWithCarryUpTo10th();
    static void genQ_ThreeNumberSubtractionWithCarryDownFrom10th();
    static void genQ_ZeroAdditionOrSubtraction(bool is_addition);

    // [SECTION] Two- and three-digit mental arithmetic
    static void genQ_2DigitPlus1Digit();
    static void genQ_2Digit10sPlus2Digit10s();
    static void genQ_2DigitMinus1Digit();
    static void genQ_2Digit10sMinus2Digit10s();
    static void genQ_2DigitPlus1DigitWCarry();
    static void genQ_2DigitPlus2Digit10sWoCarry();
    static void genQ_3DigitPlus2Digit10s();
    static void genQ_3DigitPlus3Digit100s();
    static void genQ_2DigitMinus1DigitWCarry();
    static void genQ_2DigitMinus10sDigitWoCarry();
    static void genQ_3DigitMinus2Digit10sLessThan200();
    static void genQ_3DigitMinus3Digit100s();
    static void genQ_2DigitPlus2DigitWCarry();
    static void genQ_3DigitPlus2Digit10sWCarry();
    static void genQ_2DigitMinus2DigitWCarry();
    static void genQ_3DigitMinus2Digit10sWCarry();

    // [SECTION] Column addition and subtraction
    static void genQ_ColumnAddition2DigitPlus1Digit(bool with_carry_up);
    static void genQ_ColumnAddition2DigitPlus2Digit(bool with_carry_up);
    static void genQ_ColumnAddition3DigitPlus2Digit(bool with_carry_up);
    static void genQ_ColumnAddition2DigitPlus2DigitPlus2Digit();
    static void genQ_ColumnAdditionNDigitPlusMDigit(int n_digit, int m_digit);
    static void genQ_ColumnSubtractionNDigitMinusMDigit(int n_digit, int m_digit, bool with_carry_down);
    // The lists of a column question once its numbers are drawn (tests fill them from fixed numbers).
    static void fillColumnAddition3Numbers(int x, int y, int z);
    static void fillColumnAdditionNDigit(int x, int y);
    static void fillColumnSubtraction(int x, int y, int n_digit);

    // [SECTION] Multiplication and division
    static void genQ_TimesTable(int multiply_number);
    static void genQ_MultiplicationByZero();
    static void genQ_2DigitTimes1Digit();
    static void genQ_2DigitTimes1Digit10s();
    static void genQ_3Digit10sTimes1Digit();
    static void genQ_1DigitTimes1DigitTimes1Digit();
    static void genQ_ColumnNDigitTimes1Digit(int n_digit, bool with_carry_up);
    static void genQ_ColumnNDigitTimes2Digit(int n_digit);
    static void fillColumnTimes1Digit(int x, int m);
    static void fillColumnTimes2Digit(int x, int y, int n_digit);
    static void genQ_DivisionBy1DigitWoRemainder(int div_num);
    static void genQ_DivisionBy1DigitWRemainder(int div_num);
    static void genQ_DivisionOfZero();
    static void genQ_DivisionByOne();

    // [SECTION] Decimals, fractions, units and comparisons
    static void genQ_UnitCalculation(const std::string& large_unit, const std::string& small_unit,
                                     int unit_ratio, bool with_carry);
    static bool unitRegroups(bool subtraction, int unit_ratio, int s1, int s2);  // a borrow or a carry
    static void fillUnitCalculation(const std::string& large_unit, const std::string& small_unit,
                                    int unit_ratio, bool subtraction, bool with_carry, int L1, int s1, int L2,
                                    int s2);
    static void genQ_UnitComparison(const std::string& large_unit, const std::string& small_unit,
                                    int unit_ratio);
    static void genQ_NumberComparisonWithAddition();
    static void genQ_DecimalFractionAddition(bool with_carry_up);
    static void genQ_DecimalFractionSubtraction(bool with_carry_down);
    static void genQ_IntegerAndDecimalFractionAddition();
    static void genQ_IntegerAndDecimalFractionSubtraction();
    static void genQ_FractionAdditionWCommonDenominator();
    static void genQ_FractionSubtractionWCommonDenominator();
    static void genQ_FractionSubtractionFromOne();
};

}  // namespace hm
