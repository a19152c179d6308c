/*
 * Runs the validator of the question tables over two kinds of data. Two tests take the data the
 * program ships and expect silence; they split the returned problem lines by the "menu strings:"
 * prefix, so a fault in the layouts and a fault in the hint texts fail different tests. The other
 * two first write faulty files into a TempDataDir, then build the validator, call Validate and
 * look for parts of the expected lines in what it returns.
 */
#include <gtest/gtest.h>

#include "QuestionDataFixture.h"
#include "questions/QuestionDataValidator.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// With a start position of 0, rfind can match only at index 0, so this is a prefix test. A table
// problem that mentions menu strings further along its line is not counted as a hint text problem.
bool isHintTextProblem(const std::string& line) {
    return line.rfind("menu strings:", 0) == 0;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(QuestionDataValidator, ShippedTablesFitTheGenerator) {
    // The fixed seed gives the validator the same random numbers on each run, so a failure can be
    // repeated.
    Random random(1);
    QuestionDataValidator validator(random);
    std::vector<std::string> problems;
    for (const std::string& p : validator.Validate())
        if (!isHintTextProblem(p)) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(QuestionDataValidator, ShippedHintTextsExistInBothLanguages) {
    bool anyHintText = false;
    // One key that starts with HINT_ is enough to switch the test on. With none at all the test is
    // skipped, since every hint would then be reported as having no text.
    for (const MenuStringEntry& e : MenuStringManager::Instance().Entries())
        anyHintText = anyHintText || e.Key.rfind("HINT_", 0) == 0;
    if (!anyHintText) GTEST_SKIP() << "the menu strings hold no hint texts yet";
    Random random(1);
    QuestionDataValidator validator(random);
    std::vector<std::string> problems;
    for (const std::string& p : validator.Validate())
        if (isHintTextProblem(p)) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(QuestionDataValidator, BrokenFixtureReportsEachProblem) {
    testing::TempDataDir data("validator_broken");
    // These entries break the type table: a type the generator does not know, a layout that does
    // not exist, a CalcLoad of 0. TimesTable1 is left out on purpose, which yields the "has no
    // entry" line below.
    data.Write("Questions/question_type_to_format.json", R"({"Entries": [
        {"QuestionType": "NotAType", "QuestionFormat": "Add_Ok", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": 1},
        {"QuestionType": "DivisionWithRemainder", "QuestionFormat": "Div_Broken", "AnswerInputType": "TEN_KEY", "CalcLoad": 4},
        {"QuestionType": "AddUpTo10", "QuestionFormat": "No_Such_Layout", "AnswerInputType": "FOUR_CHOICES", "CalcLoad": 2},
        {"QuestionType": "2DigitPlus1DigitWCarry", "QuestionFormat": "Add_Ok", "AnswerInputType": "TEN_KEY", "CalcLoad": 0},
        {"QuestionType": "LiquidCalculationWoCarry", "QuestionFormat": "Dynamic", "AnswerInputType": "TEN_KEY_MULTI_DIGIT", "CalcLoad": 4}
    ]})");
    // Add_Ok is the sound layout. Div_Broken collects the faults: its first row has six elements
    // against five X_Spacings, it has two text rows but one Y_Spacings, and the carry at X_Index 9
    // is reported at 9.5, outside a grid five columns wide.
    data.Write("Questions/question_formats.json", R"({"Entries": [
        {"FormatName": "Add_Ok", "X_Spacings": [{"s": 1}, {"s": 1}, {"s": 1}, {"s": 1}, {"s": 1}], "Y_Spacings": [{"s": 5}],
         "TextFormats": [{"Format": "[IN1][PL][IN2][EQ][OUT1]"}]},
        {"FormatName": "Div_Broken", "X_Spacings": [{"s": 1}, {"s": 1}, {"s": 1}, {"s": 1}, {"s": 1}], "Y_Spacings": [{"s": 1}],
         "TextFormats": [{"Format": "[IN1][DV][IN2][EQ][OUT1][IN3]"}, {"Format": "x"}],
         "TriggerLinks": [{"Trigger": "OUT1", "ShootTo": "CARRY7"}, {"Trigger": "OUT2", "ShootFrom": "IN1"}],
         "AppearTimingLinks": [{"Target": "Nothing", "LinkedKey": "IN1"}],
         "CarryFormats": [{"Name": "CARRY1", "X_Index": 9, "Y_Index": 0, "Next": "CARRY2"}],
         "ShapeFormats": [{"Key": "Rule", "Shape": "curve", "X1": 0, "Y1": 0, "X2": 5, "Y2": 0, "Width": 1}]}
    ]})");
    // HINT_ADD_NUMBERS takes no argument, so its {0} is wrong, and its jp text is empty.
    // HINT_SUBTRACT_NUMBERS takes two, so {2} in the jp text is one too many while the en text is
    // right.
    data.Write("UiMenu/menu_strings.json", R"({"MenuStringEntries": [
        {"Key": "HINT_ADD_NUMBERS", "en": "Add {0} to it", "jp": ""},
        {"Key": "HINT_SUBTRACT_NUMBERS", "en": "{0} take away {1}", "jp": "{0} から {1} {2}"}
    ]})");
    Random random(4);
    QuestionDataValidator validator(random, 60);
    const std::vector<std::string> problems = validator.Validate();
    const std::string all = joined(problems);
    // Each text is searched in the joined output, so the order of the problems is free and further
    // problems do not fail the test.
    for (const char* expected : {
             "question_type_to_format: NotAType: not a question type of the generator",
             "question_type_to_format: TimesTable1: question type of the generator has no entry",
             "question_type_to_format: AddUpTo10: layout \"No_Such_Layout\" missing",
             "question_type_to_format: 2DigitPlus1DigitWCarry: CalcLoad 0 sends no energy ball",
             "type 2DigitPlus1DigitWCarry: answer",  // several digits on a single-key pad
             "layout Div_Broken: row 0: needs 6 columns, X_Spacings has 5",
             "layout Div_Broken: 2 text rows but 1 Y_Spacings",
             "layout Div_Broken: trigger of OUT1: ShootTo CARRY7 is not a carry format",
             "layout Div_Broken: trigger of OUT2: not a blank of the layout",
             "layout Div_Broken: appear link Nothing: LinkedKey IN1 is not a blank key",
             "layout Div_Broken: appear link Nothing: target is neither an element nor a shape",
             "layout Div_Broken: carry CARRY1: Next CARRY2 is not a carry format",
             "layout Div_Broken: carry CARRY1: has a Next but no Replace",
             "layout Div_Broken: carry CARRY1: position (9.5, 0.5) outside the 5 x 1 grid",
             "layout Div_Broken: shape Rule: unknown shape \"curve\"",
             "layout Div_Broken: shape Rule: end point outside",
             "type DivisionWithRemainder: layout Div_Broken: OUT2 is never shown",
             "type DivisionWithRemainder: layout Div_Broken: [IN3] is never filled",
             "layout Div_Broken: carry CARRY1 names a key no question has",
             "no layout \"Unit_Calc_2LINE_Long_OUT\" for the unit calculations",
             "type LiquidCalculationWoCarry: layout \"Unit_",  // chosen by the generator, missing
             "menu strings: HINT_ADD_NUMBERS: en text uses placeholders {0} but the hint has 0 arguments",
             "menu strings: HINT_ADD_NUMBERS: no jp text",
             "menu strings: HINT_SUBTRACT_NUMBERS: jp text uses placeholders {0}, {1}, {2} but the hint has "
             "2",
             "menu strings: HINT_ADD_UP_TO_10: no en text",
         })
        EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << all;
    // The sound layout and the sound text draw no complaint of their own.
    EXPECT_EQ(all.find("layout Add_Ok:"), std::string::npos) << all;
    EXPECT_EQ(all.find("HINT_SUBTRACT_NUMBERS: en"), std::string::npos) << all;
}

TEST(QuestionDataValidator, UnreadableTableIsOneProblem) {
    testing::TempDataDir data("validator_unreadable");
    data.Write("Questions/question_formats.json", "[");
    Random random(1);
    QuestionDataValidator validator(random, 10);
    const auto problems = validator.Validate();
    // This has to be an ASSERT, because reading problems[0] from an empty list below would be
    // undefined.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Questions/question_formats: malformed JSON"), std::string::npos)
        << problems[0];
}

}  // namespace
}  // namespace hm
