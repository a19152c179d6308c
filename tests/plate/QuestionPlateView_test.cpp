/*
 * Runs the plate and its views inside a real Engine and checks what they show as time passes. The
 * fixture puts a plate in a fixed frame and sets it up from an entry; the tests then start an
 * effect and let Run advance the clock, since animations, delays and reports move only with engine
 * updates. Handlers and callbacks are filled with small lambdas that count or hold calls. The last
 * two tests need no plate and place a single view directly under the engine's root.
 */
#include <gtest/gtest.h>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/lines/LineView.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "plate/HintMessage.h"
#include "plate/LineShapeOnPlate.h"
#include "plate/PlateFixtures.h"
#include "plate/PlateLayout.h"
#include "plate/QuestionBlank.h"
#include "plate/QuestionPlate.h"
#include "text/LetterWithYomigana.h"

namespace hm {
namespace {

// A plate in a 900 × 900 frame at the centre of the canvas, ticked at 60 frames a second.
class PlateView : public ::testing::Test {
protected:
    // The view tree owns the plate, and the returned reference lasts only as long as the plate
    // stays in it. The frame gets its size and the plate is stretched before Setup, because cells
    // are measured from the plate: 900 over 5 columns gives 180.
    QuestionPlate& Make(const QuestionEntry& entry) {
        View& frame = engine.Root().AddChild<View>("QuestionPlateBase");
        frame.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900});
        plate = &frame.AddChild<QuestionPlate>(random);
        plate->Stretch();
        plate->Setup(entry);
        return *plate;
    }
    void Run(float seconds) {
        // Advances in whole ticks, so it may run about one tick past the time asked for. Checks
        // should keep clear of the exact end of an effect.
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Update(1.0f / 60);
    }
    // 3 + 4 = 7 in one row of five cells, with a ball from each addend into the only blank.
    static QuestionEntry Sum() {
        QuestionEntry entry =
            test::MakeEntry({"[IN1][PL][IN2][EQ][OUT1]"}, {{"IN1", "3"}, {"IN2", "4"}, {"OUT1", "7"}}, 5);
        entry.TriggerLinks = {{"OUT1", "", "IN1", ""}, {"OUT1", "", "IN2", ""}};
        entry.CalcLoad = 2;
        return entry;
    }

    Engine engine;
    Random random{5};
    // Does not own the plate; it is null until Make and must not be used once the plate has
    // removed itself.
    QuestionPlate* plate = nullptr;
};

TEST_F(PlateView, SetupMakesOneViewPerElementWhereTheLayoutPutsIt) {
    QuestionPlate& p = Make(Sum());
    EXPECT_FLOAT_EQ(p.GetPlateWidth(), 900);
    EXPECT_FLOAT_EQ(p.UnitLengthX, 180);
    EXPECT_EQ(p.GetCalcLoadOfQuestion(), 2);
    // The blank counts among the letters too: IN1, PL, IN2, EQ and OUT1.
    ASSERT_EQ(p.SpecialLetters.size(), 5u);
    LetterWithYomigana* three = p.getLetterFromKey("IN1");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->GetTextString(), "3");
    // Plate coordinates are y-up around the plate's centre; the canvas centre is (540, 960).
    EXPECT_NEAR(three->CanvasPosition().X, 540 - 360, 1e-3);
    EXPECT_NEAR(three->CanvasPosition().Y, 960, 1e-3);
    // One of five columns is 180 wide and the single row takes the full 900. The centre of IN1 is
    // thus 90 from the left edge, which is 360 left of the plate's centre.
    EXPECT_EQ(three->Size(), (Vec2{180, 900}));
    EXPECT_EQ(p.getLetterFromKey("PL")->GetTextString(), "+");
    QuestionBlank* blank = p.GetQuestionBlankFromIndex(0);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getCorrectAnswer(), "7");
    EXPECT_EQ(blank->DrawLayer(), "DrawContents");
    EXPECT_FALSE(blank->LetterText->IsActiveSelf());  // the answer stays out of sight
    EXPECT_EQ(p.GetGlobalBlankPositions().size(), 1u);
}

TEST_F(PlateView, AppearingEmphasisesTheFirstBlankAndABallRevealsIt) {
    QuestionPlate& p = Make(Sum());
    int shown = 0;
    p.OnPlateShownHandler.Connect([&] { ++shown; });
    std::vector<bool> counterClockwise;
    std::vector<std::function<void()>> arrivals;
    // Stands in for the real ball: it keeps the arrival callback instead of calling it, so the
    // test decides when each ball lands.
    p.ShootEnergyBall = [&](View&, Vec2, Vec2, float, bool ccw, float, std::function<void()> onReached) {
        counterClockwise.push_back(ccw);
        arrivals.push_back(std::move(onReached));
    };
    p.Appear();
    // Long enough for the appearance to finish, which is what reports the plate as shown and
    // emphasises the first blank.
    Run(0.5f);
    EXPECT_EQ(shown, 1);
    QuestionBlank* blank = p.CurrentBlank();
    EXPECT_TRUE(blank->FocusGauge->IsActiveSelf());
    EXPECT_TRUE(blank->IsTapInteractable());

    p.TriggerCurrentBlank();
    // The callback is told counter-clockwise, the reverse of the model's Clockwise, so the first
    // ball gives false and the second true.
    EXPECT_EQ(counterClockwise, (std::vector<bool>{false, true}));
    EXPECT_FALSE(blank->HasRevealedText());
    arrivals[0]();
    EXPECT_TRUE(blank->HasRevealedText());
    EXPECT_TRUE(blank->LetterText->IsActiveSelf());
    EXPECT_FALSE(blank->FocusGauge->IsActiveSelf());
    // The second ball lands on a blank that is already revealed and must be accepted without harm.
    arrivals[1]();
    EXPECT_TRUE(p.IsCurrentBlankTheLast());
}

TEST_F(PlateView, WithoutABallTheRevealFollowsTheFlightTime) {
    // ShootEnergyBall is left unset, so there is no arrival callback and the reveal has to come
    // from the clock. It is still missing after 0.1 s and there after about 0.3 s.
    QuestionPlate& p = Make(Sum());
    p.TriggerCurrentBlank();
    Run(0.1f);
    EXPECT_FALSE(p.CurrentBlank()->HasRevealedText());
    Run(0.2f);
    EXPECT_TRUE(p.CurrentBlank()->HasRevealedText());
}

TEST_F(PlateView, ABorrowStrikesTheReplacedDigitsThrough) {
    // 30 - 14 = 16: the ones borrow, so the 3 of IN2 becomes the 2 of CARRY2. CARRY2 is tied to
    // OUT1 as the mark to trigger before the ball.
    QuestionEntry entry = test::MakeEntry({"[IN2][IN1]", "[IN4][IN3]", "[OUT2][OUT1]"},
                                          {{"IN1", "0"},
                                           {"IN2", "3"},
                                           {"IN3", "4"},
                                           {"IN4", "1"},
                                           {"OUT1", "6"},
                                           {"OUT2", "1"},
                                           {"CARRY1", "10"},
                                           {"CARRY2", "2"}},
                                          2);
    entry.CarryFormats = {{"CARRY2", "IN2", "", 0, 0, 0, -0.5f, 0.5f}};
    entry.TriggerLinks = {{"OUT1", "CARRY2", "", ""}, {"OUT1", "", "IN1", ""}};
    QuestionPlate& p = Make(entry);
    LetterWithYomigana* mark = p.Carries.at("CARRY2");
    EXPECT_FALSE(mark->IsVisible);
    EXPECT_EQ(mark->LetterToReplaceWhenTriggered, p.InNumbers.at("IN2"));
    // A replacement is needed because "2" differs from the "3" it stands over.
    EXPECT_TRUE(mark->IsReplaceNeeded());

    p.TriggerCurrentBlank();
    // The mark shows within the call itself, without waiting for the ball from IN1, while the
    // strike line has only begun and needs time to reach its end.
    EXPECT_TRUE(mark->IsVisible);
    LineView* strike = p.InNumbers.at("IN2")->StrikeLine();
    ASSERT_NE(strike, nullptr);
    EXPECT_TRUE(strike->Line.IsDrawing());
    Run(0.3f);
    EXPECT_FALSE(strike->Line.IsDrawing());
    EXPECT_FLOAT_EQ(strike->Line.Progress, 1);
}

TEST_F(PlateView, LinesWaitingForABlankAreDrawnGraduallyWhenItIsPassed) {
    QuestionEntry entry = test::MakeEntry({"[OUT1]", "[OUT2]"}, {{"OUT1", "1"}, {"OUT2", "2"}}, 1);
    entry.ShapeFormats = {{"Rule", "line", 0, 1, 1, 1, 0.05f}, {"Later", "line", 0, 2, 1, 2, 0.05f}};
    // The link names the blank that has to be passed. Later waits while OUT1 is current (1 < 1 is
    // false) and is drawn on the move to OUT2 (1 < 2).
    entry.AppearTimingLinks = {{"Later", "OUT1"}};
    QuestionPlate& p = Make(entry);
    // A waiting line has no view yet. Rule has no link, so it is there from the start and fully
    // drawn.
    ASSERT_EQ(p.Shapes.size(), 1u);
    EXPECT_FLOAT_EQ(p.Shapes.at("Rule")->Progress(), 1);
    EXPECT_FLOAT_EQ(p.Shapes.at("Rule")->Line().WidthMultiplier, 0.05f * QuestionPlate::CANVAS_PER_WORLD);
    p.ProceedToNextBlank();
    LineShapeOnPlate* later = p.Shapes.at("Later");
    EXPECT_TRUE(later->IsDrawing());
    Run(0.6f);
    EXPECT_FALSE(later->IsDrawing());
}

TEST_F(PlateView, AShakeShowsTheTypedDigitsAsWrongAndReportsItsEndAfterTheDelay) {
    QuestionPlate& p = Make(Sum());
    Label* typed = p.GetAnswerInputTextOfCurrentBlank();
    ASSERT_NE(typed, nullptr);
    // Filled again inside the callback, to catch the colour at that very moment: it has to be
    // restored before the callback runs, not after.
    Color seen = typed->TextColor;
    int completed = 0;
    p.Shake(
        [&] {
            ++completed;
            seen = typed->TextColor;
        },
        1.0f);
    EXPECT_EQ(typed->TextColor, palette::WRONG_ANSWER);
    // The delay counts from the end of the shake, so the report is due at 0.4 + 1.0 = 1.4 s. It is
    // absent at 1.2 s and has come by 1.6 s.
    Run(1.2f);  // the shake itself lasts 0.4 s
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(typed->TextColor, palette::WRONG_ANSWER);
    Run(0.4f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(seen, palette::GREEN);  // the next try is typed in the answers' colour again
}

TEST_F(PlateView, DisappearingReportsAndRemovesThePlate) {
    QuestionPlate& p = Make(Sum());
    int hidden = 0;
    p.OnPlateHiddenHandler.Connect([&] { ++hidden; });
    // Taken before the plate goes: after the run p refers to a removed view, so only the frame may
    // be asked.
    View* frame = p.Parent();
    p.Disappear();
    Run(0.5f);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(frame->ChildCount(), 0u);
}

TEST_F(PlateView, AHintBalloonOpensOverTheFrameAndReportsWhenGone) {
    QuestionEntry entry = Sum();
    // The hint has to be in the entry before Make sets up the plate. Its G prefix marks it as
    // valid for every blank and is not part of the shown text.
    entry.QuestionParams["HINT1"] = "G:count on from 3";
    QuestionPlate& p = Make(entry);
    int gone = 0;
    // Called when the balloon has gone, not when it opens: the count is still 0 while it is
    // closing.
    p.OnHintMessageShown = [&] { ++gone; };
    ASSERT_TRUE(p.IsHintAvailable());
    p.ShowHint();
    auto* balloon = dynamic_cast<HintMessage*>(p.FindChild("HintMessage"));
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->MessageText->GetText(), "count on from 3");
    EXPECT_EQ(balloon->DrawLayer(), "DrawContents");
    EXPECT_EQ(balloon->DrawOrder(), 100);
    // Below the sum's digits (a 180-wide cell's digit is about 250 tall) and inside the frame, so it
    // covers neither the blank nor the numbers it speaks of.
    // (Its own size and centre: it is still popping in.)
    const Vec2 size = balloon->Size();
    const Rect box{balloon->CanvasPosition().X - size.X / 2, balloon->CanvasPosition().Y - size.Y / 2, size.X,
                   size.Y};
    // Canvas y grows downwards, so the lower edge of the digits is the centre plus half their
    // height, and the balloon's top must not be less. The frame ends at 960 + 450 = 1410.
    const float digitBottom = 960 + 180 * PlateLayout::GLYPH_HEIGHT_PER_WIDTH / 2;
    EXPECT_GE(box.Y, digitBottom);
    EXPECT_LE(box.Y + box.H, 960 + 450 + 1e-3);
    EXPECT_GE(box.H, HintMessageModel::BALLOON_HEIGHT);
    EXPECT_NEAR(box.W, 900 - 2 * HintMessageModel::BALLOON_GAP, 1e-3);
    Run(2.5f);
    EXPECT_EQ(balloon->Phase(), HintBalloonPhase::Closing);
    EXPECT_EQ(gone, 0);
    Run(0.6f);
    EXPECT_EQ(gone, 1);
    // The balloon is removed by now, so it is looked up by name rather than through the old
    // pointer.
    EXPECT_EQ(p.FindChild("HintMessage"), nullptr);
}

TEST(LetterWithYomiganaView, HideAndAppearPlayOnlyOnAChange) {
    Engine engine;
    auto& letter = engine.Root().AddChild<LetterWithYomigana>("Letter");
    // The text splits at the comma into the letter and its reading. At column 0 the XIndex is 0.5,
    // the middle of the cell.
    letter.Setup("算,さん", 0, 0);
    EXPECT_EQ(letter.Letter, "算");
    EXPECT_EQ(letter.Yomigana, "さん");
    EXPECT_FLOAT_EQ(letter.XIndex, 0.5f);
    letter.SetBaseSize(90, 90);
    letter.AddYomigana();
    // Each character of the reading gets a view of its own: two for さん.
    ASSERT_EQ(letter.YomiganaLetters().size(), 2u);
    EXPECT_EQ(letter.YomiganaLetters()[1]->Name(), "Yomigana_Letter_1");
    EXPECT_EQ(letter.YomiganaLetters()[1]->Size(), (Vec2{50, 50}));

    letter.Appear();  // already visible
    // Calling Appear on a visible letter must not set the trigger, or the letter would play its
    // entrance again.
    EXPECT_FALSE(letter.GetAnimator().IsTriggerSet("Appear"));
    letter.Hide();
    EXPECT_FALSE(letter.IsVisible);
    EXPECT_EQ(letter.GetAnimator().CurrentState(), "Hide");
    letter.Appear();
    // No engine update runs in between, so the trigger is still waiting when it is read.
    EXPECT_TRUE(letter.GetAnimator().IsTriggerSet("Appear"));

    letter.SetTextColor(Color::Hex(0x388E73));
    EXPECT_EQ(letter.LetterText->TextColor, Color::Hex(0x388E73));
    EXPECT_EQ(letter.YomiganaLetters()[0]->TextColor, Color::Hex(0x388E73));

    // The capture has to exist before the call, or the error would be logged unseen. An unknown
    // option leaves the letter on Flexible.
    LogCapture log;
    letter.SetFitOption("Bogus");
    EXPECT_TRUE(log.HasError("Unknown fit_option:[Bogus]"));
    EXPECT_EQ(letter.FitOptionFormat, FitOption::Flexible);
}

TEST(QuestionBlankView, TheTypedTextKeepsItsColourAndScaleUpEndsByItself) {
    Engine engine;
    auto& blank = engine.Root().AddChild<QuestionBlank>("Blank");
    blank.Setup("12,", 4, 0, 1);
    // A colour different from the one set next, so that any change to the typed text would show.
    blank.InputText->TextColor = Color::Hex(0x000000);
    blank.SetTextColor(Color::Hex(0x388E73));
    EXPECT_EQ(blank.InputText->TextColor, Color::Hex(0x000000));
    EXPECT_EQ(blank.LetterText->TextColor, Color::Hex(0x388E73));
    // The answer is the part before the comma; the reading after it is empty here.
    EXPECT_EQ(blank.getCorrectAnswer(), "12");

    // Emphasis comes first because it is what lets the blank take taps. ScaleUp then blocks them
    // for as long as it lasts.
    blank.StartEmphasizing();
    blank.ScaleUp();
    EXPECT_FALSE(blank.IsTapInteractable());
    for (int i = 0; i < 100; ++i) engine.Update(1.0f / 60);  // 1.67 s
    // Nothing calls for the end of the scaling; engine updates alone bring it back and let taps
    // through again.
    EXPECT_FALSE(blank.IsScaledUp());
    EXPECT_TRUE(blank.IsTapInteractable());
}

}  // namespace
}  // namespace hm
