/*
 * Runs the on-screen keypad through the engine: a press is queued as input at a key's canvas
 * position, one frame is updated, and the key's group reacts. The fixture builds a question and
 * its frame, then collects what comes out in two places, the answers handed over and the label
 * that shows the typed text. The tests check layout, which keys are shown or take a press, the
 * order of choices, and the frame's appear and disappear events. The group must be built before
 * keys are tapped, since the taps use the positions of its buttons.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/PlateFixtures.h"

namespace hm {
namespace {

// A keypad frame of 900 × 700 at the bottom of the canvas, pressed through the engine's input.
class KeypadView : public ::testing::Test {
protected:
    // Adds a new frame on every call and points the fixture at the latest one; earlier frames stay
    // in the engine and the list of answers is shared. The input type must have a keypad template,
    // because the group is used straight after the check.
    AnswerInputGroup& Make(const std::string& inputType, QuestionParams params) {
        QuestionEntry entry = test::MakeEntry({"[OUT1]"}, std::move(params), 1);
        entry.AnswerInputType = inputType;
        frame = &engine.Root().AddChild<AnswerInputPlate>(random);
        frame->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -40}, {900, 700});
        frame->Setup(entry, "OUT1");
        AnswerInputGroup* group = frame->Group();
        EXPECT_NE(group, nullptr);
        group->OnAnswerProvided = [this](const std::string& text) { provided.push_back(text); };
        // The group writes to the fixture's own label, so tests can read the typed text without a
        // question plate.
        group->SetInputText(&shown);
        // One frame runs before the group is handed back, ahead of the first position read or tap.
        engine.Update(1.0f / 60);
        return *group;
    }
    // Press and release are queued together and handled by a single update. A failed null check
    // leaves only this helper, and the calling test goes on.
    void Tap(AnswerInputButton* key) {
        ASSERT_NE(key, nullptr);
        const Vec2 p = key->CanvasPosition();
        engine.PushInput(InputEvent::Down(p));
        engine.PushInput(InputEvent::Up(p));
        engine.Update(1.0f / 60);
    }

    Engine engine;
    Random random{9};
    AnswerInputPlate* frame = nullptr;
    Label shown{"InputText"};
    std::vector<std::string> provided;
};

TEST_F(KeypadView, TenKeysSitOnAPhoneGrid) {
    AnswerInputGroup& group = Make("TEN_KEY", {{"OUT1", "7"}});
    ASSERT_EQ(group.NumberInputButtons.size(), 10u);
    const Vec2 seven = group.NumberInputButtons[7]->CanvasPosition();
    const Vec2 one = group.NumberInputButtons[1]->CanvasPosition();
    const Vec2 zero = group.NumberInputButtons[0]->CanvasPosition();
    // Canvas Y grows downwards, so 7 sits above 1 in the same column and 0 sits below them.
    EXPECT_LT(seven.Y, one.Y);
    EXPECT_NEAR(seven.X, one.X, 1e-3);
    EXPECT_GT(zero.Y, one.Y);
    EXPECT_EQ(group.NumberInputButtons[7]->AnswerLabel(), "7");
    // Filler keys of a ten-key pad show nothing.
    for (AnswerInputButton* filler : group.DummyButtons) EXPECT_FALSE(filler->IsShown());
    // Each tap on a ten-key pad is an answer of its own: 3 is handed over although 7 was already
    // the right one.
    Tap(group.NumberInputButtons[7]);
    Tap(group.NumberInputButtons[3]);
    EXPECT_EQ(provided, (std::vector<std::string>{"7", "3"}));
}

TEST_F(KeypadView, TypedDigitsShowInTheBlankAndDisabledKeysTakeNoPress) {
    AnswerInputGroup& group = Make("TEN_KEY_MULTI_DIGIT", {{"IN1", "1.2"}, {"OUT1", "2.5"}});
    ASSERT_NE(group.DotInputButton, nullptr);
    EXPECT_TRUE(group.DotInputButton->IsShown());
    // The point key is shown because the question has decimals, but it stays disabled while
    // nothing is typed. Tapping it therefore leaves the label empty.
    EXPECT_FALSE(group.DotInputButton->IsInteractable());
    Tap(group.DotInputButton);
    EXPECT_EQ(shown.GetText(), "");
    Tap(group.NumberInputButtons[2]);
    Tap(group.DotInputButton);
    EXPECT_EQ(shown.GetText(), "2.");
    // Backspace takes the point away, so the next digit makes 25. That is two characters against
    // the three of 2.5, so nothing is handed over until Enter.
    Tap(group.BackspaceButton);
    Tap(group.NumberInputButtons[5]);
    EXPECT_EQ(shown.GetText(), "25");
    Tap(group.EnterButton);
    EXPECT_EQ(provided, (std::vector<std::string>{"25"}));

    // Enter and digits are now ignored and the count stays at one. Clearing is a call on the
    // group, not a key press, so it still empties the label.
    group.DisableAllButtons();
    Tap(group.EnterButton);
    Tap(group.NumberInputButtons[1]);
    EXPECT_EQ(provided.size(), 1u);
    group.ClearInputs();
    EXPECT_EQ(shown.GetText(), "");
}

TEST_F(KeypadView, IntegerQuestionsHideThePointKey) {
    AnswerInputGroup& group = Make("TEN_KEY_MULTI_DIGIT", {{"IN1", "5"}, {"OUT1", "12"}});
    EXPECT_FALSE(group.DotInputButton->IsShown());
    Tap(group.NumberInputButtons[1]);
    Tap(group.NumberInputButtons[2]);
    // The answer 12 has two characters, so the second digit hands the text over without Enter. The
    // keypad then disables its number keys, which the next check relies on.
    EXPECT_EQ(provided, (std::vector<std::string>{"12"}));
    EXPECT_FALSE(group.NumberInputButtons[3]->IsInteractable());
}

TEST_F(KeypadView, ChoicesAreShuffledAndComparisonsAreNot) {
    const QuestionParams params{{"IN1", "3"},  {"OUT1", "7"}, {"ANS1", "7"},
                                {"ANS2", "5"}, {"ANS3", "8"}, {"ANS4", "6"}};
    AnswerInputGroup& four = Make("FOUR_CHOICES", params);
    std::vector<std::string> labels;
    for (AnswerInputButton* key : four.NumberInputButtons) labels.push_back(key->AnswerLabel());
    // Sorting removes the shuffled order, leaving only the question of whether each choice appears
    // exactly once.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "6", "7", "8"}));
    // Which choice sits on this key depends on the shuffle, so the answer handed over is compared
    // with the key's own face and not with a fixed text.
    Tap(four.NumberInputButtons[2]);
    ASSERT_EQ(provided.size(), 1u);
    EXPECT_EQ(provided[0], four.NumberInputButtons[2]->AnswerLabel());

    // Comparison signs must keep the order of ANS1 and ANS2, so these are checked by position
    // without sorting.
    AnswerInputGroup& signs =
        Make("TWO_CHOICES_COMPARISON", {{"IN1", "3m"}, {"OUT1", "<"}, {"ANS1", "<"}, {"ANS2", ">"}});
    EXPECT_EQ(signs.NumberInputButtons[0]->AnswerLabel(), "<");
    EXPECT_EQ(signs.NumberInputButtons[1]->AnswerLabel(), ">");
}

TEST_F(KeypadView, AnUnknownInputTypeGetsNoKeypad) {
    LogCapture log;
    // Built by hand because Make goes on to use the group, which is null for an unknown type.
    QuestionEntry entry = test::MakeEntry({"[OUT1]"}, {{"OUT1", "1"}}, 1);
    entry.AnswerInputType = "TEN_KEY_TYPO";
    auto& plate = engine.Root().AddChild<AnswerInputPlate>(random);
    plate.Setup(entry, "OUT1");
    EXPECT_EQ(plate.Group(), nullptr);
    EXPECT_TRUE(log.HasError("No keypad template for answer input type:TEN_KEY_TYPO"));
}

TEST_F(KeypadView, TheFrameReportsItsAnimations) {
    Make("TEN_KEY", {{"OUT1", "7"}});
    int appeared = 0, disappeared = 0;
    frame->OnAppearedHandler.Connect([&] { ++appeared; });
    frame->OnAppearedHandler.Connect([&] { appeared += 10; });  // several handlers, in order added
    frame->OnDisappearedHandler.Connect([&] { ++disappeared; });
    frame->Appear();
    // Thirty frames are half a second, which has to be enough for the animation to finish and
    // report.
    for (int i = 0; i < 30; ++i) engine.Update(1.0f / 60);
    // 1 + 10 = 11 shows that both handlers ran, and each of them once.
    EXPECT_EQ(appeared, 11);
    frame->Disappear();
    for (int i = 0; i < 30; ++i) engine.Update(1.0f / 60);
    EXPECT_EQ(disappeared, 1);
}

}  // namespace
}  // namespace hm
