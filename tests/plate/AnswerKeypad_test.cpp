/*
 * Exercises the keypad's rules without an engine or buttons: keys are pressed by direct calls and
 * the texts handed over are recorded through the callback. The input type decides whether one
 * press answers at once, digits gather until they reach the answer's length, or the keys carry the
 * question's choices. The typed text, the enabled keys and the current blank are state that lasts
 * between presses, so moving to another blank or trying again takes clearing and enabling first.
 * Whether a text is right is left to the judge.
 */
#include <gtest/gtest.h>

#include <set>

#include "plate/AnswerJudge.h"
#include "plate/AnswerKeypad.h"

namespace hm {
namespace {

// The input type name selects the multi-digit behaviour; the flags say which extra keys the pad
// has.
AnswerKeypadTemplate multiDigitTemplate(bool withEnter = true) {
    AnswerKeypadTemplate t;
    t.InputType = "TEN_KEY_MULTI_DIGIT";
    t.HasBackspace = true;
    t.HasDot = true;
    t.HasEnter = withEnter;
    t.DummyKeyCount = 2;
    return t;
}

// A keypad set up for a question, recording every text it hands over.
struct Keypad {
    // The blank is named and the callback attached before Setup, so both are in place when the
    // keypad reads the question. The callback holds this object's address, so a Keypad must stay
    // where it was built.
    Keypad(AnswerKeypadTemplate t, QuestionParams params, const std::string& outKey = "OUT1")
        : keypad(std::move(t)) {
        keypad.SetCurrentOut(outKey);
        keypad.OnAnswerProvided = [this](const std::string& text) { provided.push_back(text); };
        keypad.Setup(params, random);
    }
    // Keys by their face: digits, "." for the point, "<" for backspace, "E" for Enter.
    void Type(const std::string& keys) {
        // Any other character is taken as a digit by its distance from '0', so '7' presses key 7.
        // Since "<" means backspace here, tests of comparison pads press their keys by index.
        for (char key : keys) {
            if (key == '.')
                keypad.PressDot();
            else if (key == '<')
                keypad.PressBackspace();
            else if (key == 'E')
                keypad.PressEnter();
            else
                keypad.PressNumberKey(key - '0');
        }
    }
    // Looks at all ten digit keys, so a false result means the whole number row is off.
    bool AnyNumberKeyEnabled() const {
        for (int i = 0; i < 10; ++i) {
            if (keypad.IsNumberKeyEnabled(i)) return true;
        }
        return false;
    }
    Random random{3};
    AnswerKeypad keypad;
    std::vector<std::string> provided;
};

using Texts = std::vector<std::string>;

TEST(AnswerKeypad, KindsFollowTheInputTypeName) {
    EXPECT_EQ(AnswerKeypad::KindOf("TEN_KEY"), KeypadKind::SingleKey);
    EXPECT_EQ(AnswerKeypad::KindOf("TEN_KEY_WITH_ANSWER"), KeypadKind::SingleKey);
    EXPECT_EQ(AnswerKeypad::KindOf("TEN_KEY_MULTI_DIGIT"), KeypadKind::MultiDigit);
    EXPECT_EQ(AnswerKeypad::KindOf("FOUR_CHOICES"), KeypadKind::Choices);
    // Names are matched with their case, and whatever is not recognised as a ten-key type counts
    // as choices.
    EXPECT_EQ(AnswerKeypad::KindOf("ten_key"), KeypadKind::Choices);

    const std::vector<AnswerKeypadTemplate> templates{{"TEN_KEY_MULTI_DIGIT"}, {"TEN_KEY"}, {"TEN_KEY"}};
    // The result points into the list passed in, at the first of two equal entries. Names must
    // match in full: the multi-digit entry ahead of it is passed over, and the shortened name
    // below finds nothing.
    EXPECT_EQ(AnswerKeypad::FindTemplate(templates, "TEN_KEY"), &templates[1]);
    EXPECT_EQ(AnswerKeypad::FindTemplate(templates, "TEN_KEY_MULTI"), nullptr);
}

TEST(AnswerKeypad, ASingleKeyAnswersAtOnceWithItsDigit) {
    Keypad pad({"TEN_KEY"}, {{"IN1", "3"}, {"IN2", "4"}, {"OUT1", "7"}});
    EXPECT_EQ(pad.keypad.NumberKeyLabels(), (Texts{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    pad.Type("7");
    pad.Type("3");
    // There is no length to reach and no lock after an answer, so both presses are handed over,
    // the right one and the wrong one.
    EXPECT_EQ(pad.provided, (Texts{"7", "3"}));
    EXPECT_FALSE(pad.keypad.AreDummyKeysShown());
    pad.keypad.DisableAllButtons();
    pad.Type("5");
    EXPECT_EQ(pad.provided.size(), 2u);
}

TEST(AnswerKeypad, MultiDigitHandsOverOnReachingTheAnswersLength) {
    Keypad pad(multiDigitTemplate(), {{"IN1", "5"}, {"OUT1", "12"}});
    EXPECT_FALSE(pad.keypad.IsDotShown());  // no decimal answer
    EXPECT_FALSE(pad.keypad.IsBackspaceEnabled());
    pad.Type("1");
    // One character of two: the text is kept, and the digit keys stay on for the second.
    EXPECT_TRUE(pad.provided.empty());
    EXPECT_TRUE(pad.AnyNumberKeyEnabled());
    EXPECT_TRUE(pad.keypad.IsBackspaceEnabled());
    pad.Type("2");
    EXPECT_EQ(pad.provided, (Texts{"12"}));
    // The keypad disables its digits itself on handing over, so a further press cannot lengthen
    // the text.
    EXPECT_FALSE(pad.AnyNumberKeyEnabled());
    pad.Type("3");  // a disabled key
    EXPECT_EQ(pad.keypad.InputAnswer(), "12");
}

// One row of key presses, spelled as Keypad::Type reads them, with the texts handed over in order.
struct DecimalCase {
    const char* Keys;
    Texts Provided;
    const char* Left;  // text shown afterwards
};

class DecimalKeypad : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalKeypad, ThePointKeyAndEnter) {
    const DecimalCase& c = GetParam();
    // The answer 2.5 allows three characters. Typing 2.5 is handed over on the third, while 25
    // stops at two and needs Enter. In "2.<.5" backspace removes the point, so it may be typed
    // again.
    Keypad pad(multiDigitTemplate(), {{"IN1", "1.2"}, {"IN2", "1.3"}, {"OUT1", "2.5"}});
    pad.Type(c.Keys);
    EXPECT_EQ(pad.provided, c.Provided);
    EXPECT_EQ(pad.keypad.InputAnswer(), c.Left);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalKeypad,
                         ::testing::Values(DecimalCase{"2.5", {"2.5"}, "2.5"},
                                           DecimalCase{"25E", {"25"}, "25"},
                                           DecimalCase{"3.E", {"3"}, "3"},  // a trailing point goes
                                           DecimalCase{".", {}, ""},        // never first
                                           DecimalCase{"2..", {}, "2."},    // never twice
                                           DecimalCase{"2.<.5", {"2.5"}, "2.5"}, DecimalCase{"2<<<", {}, ""},
                                           DecimalCase{"E", {}, ""},
                                           // One press hands over once, even Enter on a full text.
                                           DecimalCase{"2.5E", {"2.5", "2.5"}, "2.5"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // symbol keys are spelled out: "2.5E" becomes Keys2Point5Enter.
                             std::string name = "Keys";
                             for (char key : std::string(info.param.Keys)) {
                                 name += key == '.'   ? std::string("Point")
                                         : key == '<' ? std::string("Back")
                                         : key == 'E' ? std::string("Enter")
                                                      : std::string(1, key);
                             }
                             return name;
                         });

TEST(AnswerKeypad, ThePointKeyIsShownForDecimalQuestionsAndEnabledOnceTyping) {
    Keypad pad(multiDigitTemplate(), {{"IN1", "1.2"}, {"OUT1", "2.5"}});
    EXPECT_TRUE(pad.keypad.IsDotShown());
    // Being shown depends on the question, being enabled on the typed text: the point needs a
    // digit before it, and removing that digit disables it again.
    EXPECT_FALSE(pad.keypad.IsDotEnabled());
    pad.Type("2");
    EXPECT_TRUE(pad.keypad.IsDotEnabled());
    pad.Type("<");
    EXPECT_FALSE(pad.keypad.IsDotEnabled());
}

TEST(AnswerKeypad, ADecimalQuestionShowsThePointForItsIntegerBlankToo) {
    // The current blank is the integer 12, but OUT2 is a decimal. The point key goes by the whole
    // question, so it is shown for both blanks.
    const QuestionParams params{{"IN1", "3"}, {"IN2", "4"}, {"OUT1", "12"}, {"OUT2", "2.5"}};
    Keypad pad(multiDigitTemplate(), params, "OUT1");
    EXPECT_TRUE(pad.keypad.IsDotShown());
    // 1 and "." reach the two characters of 12: handed over at once, and judged wrong.
    pad.Type("1.");
    ASSERT_EQ(pad.provided, (Texts{"1."}));
    EXPECT_FALSE(AnswerJudge::IsCorrect(pad.provided[0], "12"));

    // Pointed at the next blank as the play panel does after a correct answer.
    pad.keypad.SetCurrentOut("OUT2");
    // The old text "1." is still in the keypad and its digits are off after the handover, so
    // clearing and enabling are both needed before the next blank can be typed.
    pad.keypad.ClearInputs();
    pad.keypad.EnableAllButtons();
    EXPECT_TRUE(pad.keypad.IsDotShown());
    // The limit follows the current blank: two characters for 12, now three for 2.5.
    EXPECT_EQ(pad.keypad.AllowedLength(), 3);
    pad.Type("2.5");
    EXPECT_EQ(pad.provided.back(), "2.5");
}

TEST(AnswerKeypad, ADisabledKeypadIgnoresEveryKeyIncludingEnter) {
    // A three-character answer keeps "12" one short of being handed over, so an empty list later
    // shows that neither the 3 nor Enter got through.
    Keypad pad(multiDigitTemplate(), {{"IN1", "5"}, {"OUT1", "123"}});
    pad.Type("12");
    pad.keypad.DisableAllButtons();
    pad.Type("3<E");
    EXPECT_TRUE(pad.provided.empty());
    // Backspace was ignored too, or only "1" would be left.
    EXPECT_EQ(pad.keypad.InputAnswer(), "12");
    // After a wrong answer the panel clears and re-enables.
    pad.keypad.ClearInputs();
    pad.keypad.EnableAllButtons();
    // Enabling all keys still leaves backspace off while there is no text to delete.
    EXPECT_FALSE(pad.keypad.IsBackspaceEnabled());
    pad.Type("124");
    // 124 is not the answer, yet it is handed over: the keypad goes by length alone.
    EXPECT_EQ(pad.provided, (Texts{"124"}));
}

TEST(AnswerKeypad, FillerKeysStandForNothing) {
    Keypad pad({"FOUR_CHOICES", 4}, {{"IN1", "3"}, {"OUT1", "7"}, {"ANS1", "7"}, {"ANS2", "5"}});
    pad.keypad.OnAnswerInputButtonPressed(AnswerKeyType::Dummy, "");
    EXPECT_TRUE(pad.provided.empty());
}

TEST(AnswerKeypad, ChoiceKeysShowTheAnswersInOrderUnlessShuffled) {
    const QuestionParams params{{"IN1", "3"},  {"IN2", "4"},  {"OUT1", "7"}, {"ANS1", "7"},
                                {"ANS2", "5"}, {"ANS3", "8"}, {"ANS4", "12"}};
    Keypad ordered({"FOUR_CHOICES", 4}, params);
    EXPECT_EQ(ordered.keypad.NumberKeyLabels(), (Texts{"7", "5", "8", "12"}));
    // On a choice pad the argument is the key's position, not a digit: key 3 carries the fourth
    // answer, 12.
    ordered.keypad.PressNumberKey(3);
    EXPECT_EQ(ordered.provided, (Texts{"12"}));

    AnswerKeypadTemplate shuffled{"FOUR_CHOICES", 4};
    shuffled.DoAnswerShuffle = true;
    std::set<Texts> orders;
    // A single seed might happen to leave the order as it was, so twenty fixed seeds are tried and
    // at least two different orders expected. The results are the same on every run.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        AnswerKeypad pad(shuffled);
        Random random(seed);
        pad.Setup(params, random);
        Texts labels = pad.NumberKeyLabels();
        orders.insert(labels);
        // Sorted only after the order was recorded. The comparison is between texts, so 12 comes
        // before 5.
        std::sort(labels.begin(), labels.end());
        EXPECT_EQ(labels, (Texts{"12", "5", "7", "8"}));
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST(AnswerKeypad, ComparisonPadWithMoreKeysThanChoicesLeavesTheRestDead) {
    // Three keys but only two choices: the third gets an empty face and is disabled.
    Keypad pad({"COMPARISON", 3},
               {{"IN1", "3m"}, {"IN2", "200cm"}, {"OUT1", ">"}, {"ANS1", "<"}, {"ANS2", ">"}});
    EXPECT_EQ(pad.keypad.NumberKeyLabels(), (Texts{"<", ">", ""}));
    EXPECT_FALSE(pad.keypad.IsNumberKeyEnabled(2));
    // The dead key is pressed first. If it handed anything over, its text would stand ahead of ">"
    // in the list.
    pad.keypad.PressNumberKey(2);
    pad.keypad.PressNumberKey(1);
    EXPECT_EQ(pad.provided, (Texts{">"}));
    EXPECT_FALSE(AnswerJudge::IsCorrect(pad.provided[0], "<"));
}

}  // namespace
}  // namespace hm
