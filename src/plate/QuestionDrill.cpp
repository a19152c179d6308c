/*
 * Runs one question from first key press to last circle. Start places the views for the current
 * canvas, then builds the plate and the keypad, and input opens once the keypad has appeared.
 * onAnswerProvided closes input and judges: a right answer plays the circle, whose callback
 * onCircleShown moves to the next blank or finishes, while a wrong one shakes the plate and
 * onShakeCompleted reopens the same blank. awaitingAnswer follows this cycle, and finished ends it
 * for good.
 */
#include "plate/QuestionDrill.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/CorrectCircle.h"
#include "plate/PlateLayout.h"
#include "plate/PlayScreenLayout.h"
#include "plate/QuestionPlate.h"
#include "plate/QuestionPlateBase.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

void playSound(const std::string& name) {
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffectFromName(name));
}

}  // namespace

QuestionDrill::QuestionDrill(Random& r, std::string name) : View(std::move(name)), random(r) {
    Stretch();
    // The card is the plate's sibling, not its child: the plate puts itself first among its
    // siblings so the frame's buttons stay above it, and the card must stay below.
    card = &AddChild<ShapeView>("Card");
    // These phone fractions are only a starting point; Start replaces them once the canvas size
    // can be asked for.
    card->AnchorMin = play_screen::CARD_MIN;
    card->AnchorMax = play_screen::CARD_MAX;
    auto& frame = AddChild<QuestionPlateBase>();
    frame.IsTablet = ParamTable::Instance().IsTabletLayout();
    frame.AnchorMin = card->AnchorMin;
    frame.AnchorMax = card->AnchorMax;
    plateBase = &frame;
    card->FillColor = Color::White();
    card->ShadowColor = palette::SHADOW;
    card->ShadowSize = 14;
    keypadBase = &AddChild<View>("AnswerInputPlateBase");
    keypadBase->AnchorMin = play_screen::KEYPAD_MIN;
    keypadBase->AnchorMax = play_screen::KEYPAD_MAX;
    circle = &AddChild<CorrectCircle>();
    circle->AnchorMin = play_screen::CIRCLE_MIN;
    circle->AnchorMax = play_screen::CIRCLE_MAX;
    circle->PlaySound = playSound;
    circle->OnCircleShownHandler = [this] { onCircleShown(); };
}

// Null until Start has created the keypad, so callers check the result before using it.
AnswerInputGroup* QuestionDrill::Group() const {
    return keypad ? keypad->Group() : nullptr;
}

void QuestionDrill::Start(const QuestionEntry& question) {
    entry = question;
    // Without an engine a 1080 by 1920 canvas is assumed, which is below the wide limit of 1134
    // and so gets the phone fractions. On a canvas 1600 wide the card's 92% share would be 1472,
    // is capped at 1320, and runs from 0.0875 to 0.9125.
    const play_screen::Arrangement a = play_screen::Arrange(
        GetEngine() ? GetEngine()->CanvasSize() : Vec2{play_screen::PHONE_CANVAS_WIDTH, 1920});
    // Card and plate frame are siblings, so both need the same anchors to coincide. This has to
    // come before the sizes are read below for the corners and the plate's side.
    for (View* v : {static_cast<View*>(card), plateBase}) {
        v->AnchorMin = a.CardMin;
        v->AnchorMax = a.CardMax;
    }
    keypadBase->AnchorMin = a.KeypadMin;
    keypadBase->AnchorMax = a.KeypadMax;
    circle->AnchorMin = a.CircleMin;
    circle->AnchorMax = a.CircleMax;
    judge.StartPlay();
    // The card's corners follow its width, as a sheet of paper's would.
    card->Radii = CornerRadii::All(0.04f * card->Size().X);
    plate = &plateBase->AddChild<QuestionPlate>(random);
    // The grid is a square as wide as the plate, so the plate is the largest square the card holds.
    const Vec2 frame = plateBase->Size();
    const float side = PlateLayout::PlateSideInFrame(entry, frame.X, frame.Y, play_screen::PLATE_MARGIN);
    plate->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    plate->Setup(entry);
    plate->Appear();

    keypad = &keypadBase->AddChild<AnswerInputPlate>(random);
    keypad->Stretch();
    // The keypad is set up for the plate's current blank, so the plate's own Setup has to come
    // first.
    keypad->Setup(entry, plate->GetCurrentBlankKey());
    // Connected before Appear is called, so the signal cannot be missed. Until it fires,
    // IsAwaitingAnswer stays false.
    keypad->OnAppearedHandler.Connect(*keypad, [this] {
        if (AnswerInputGroup* group = Group()) group->SetInputText(plate->GetAnswerInputTextOfCurrentBlank());
        plate->EnableDrawing();
        awaitingAnswer = true;
    });
    if (AnswerInputGroup* group = Group())
        group->OnAnswerProvided = [this](const std::string& answer) { onAnswerProvided(answer); };
    keypad->Appear();
}

void QuestionDrill::ShowHint() {
    if (plate && plate->IsHintAvailable()) plate->ShowHint();
}

void QuestionDrill::onAnswerProvided(const std::string& answer) {
    if (!plate || finished) return;
    // Input stays closed while the circle or the shake plays. onCircleShown or onShakeCompleted
    // opens it again, except after the last blank.
    awaitingAnswer = false;
    if (AnswerInputGroup* group = Group()) group->DisableAllButtons();
    const bool correct = AnswerJudge::IsCorrect(answer, plate->GetCurrentBlankCorrectAnswer());
    // Recorded while the answered blank is still the current one; the move to the next waits for
    // onCircleShown.
    Judgements.push_back({plate->GetCurrentBlankKey(), answer, correct});
    if (correct) {
        const bool last = plate->IsCurrentBlankTheLast();
        const CorrectOutcome outcome = judge.OnCorrectAnswer(last);
        circle->Play(last, outcome.Streak);
        plate->TriggerCurrentBlank();
        plate->PlaySymbolParticles();
        return;
    }
    ++wrongAnswers;
    const WrongOutcome outcome = judge.OnWrongAnswer();
    plate->Shake([this] { onShakeCompleted(); }, outcome.ShakeCompletionDelay);
    playSound(outcome.Sound);
    // The judge decides when a hint is due, and ShowHint does nothing if the plate has none
    // available.
    if (outcome.AskForHint) ShowHint();
}

void QuestionDrill::onShakeCompleted() {
    if (AnswerInputGroup* group = Group()) {
        group->ClearInputs();
        group->EnableAllButtons();
    }
    awaitingAnswer = true;
}

void QuestionDrill::onCircleShown() {
    if (!plate || finished) return;
    if (plate->IsCurrentBlankTheLast()) {
        // Set before the signal goes out, so listeners already see IsFinished as true, and a
        // further circle callback returns early instead of emitting again.
        finished = true;
        OnQuestionFinished.Emit();
        return;
    }
    // Comes first because the label and key handed to the group below are read from the current
    // blank. The new label is also in place before ClearInputs, so the answered blank's label is
    // no longer the target.
    plate->ProceedToNextBlank();
    if (AnswerInputGroup* group = Group()) {
        group->SetInputText(plate->GetAnswerInputTextOfCurrentBlank());
        group->ClearInputs();
        group->EnableAllButtons();
        group->SetCurrentOut(plate->GetCurrentBlankKey());
    }
    awaitingAnswer = true;
}

std::vector<Vec2> QuestionDrill::KeyPointsFor(const std::string& answer) const {
    const AnswerInputGroup* group = Group();
    if (!group) return {};
    auto keyFor = [group](const std::string& label) -> const AnswerInputButton* {
        for (const AnswerInputButton* key : group->NumberInputButtons)
            if (key && key->AnswerLabel() == label) return key;
        return nullptr;
    };
    // Choice keys and single keys answer with one press of the key showing the whole answer.
    if (group->Keypad().Kind() != KeypadKind::MultiDigit) {
        // A choice key labelled "12" is looked up whole and gives one point, where a multi-digit
        // keypad would give two.
        const AnswerInputButton* key = keyFor(answer);
        if (!key) return {};
        return {key->CanvasBounds().Center()};
    }
    std::vector<Vec2> points;
    // "12.5" gives four points, with the dot taken from its own button, and "11" gives the same
    // centre twice. One character without a key drops the whole list, so a caller never types half
    // an answer.
    for (char c : answer) {
        const AnswerInputButton* key = c == '.' ? group->DotInputButton : keyFor(std::string(1, c));
        if (!key) return {};
        points.push_back(key->CanvasBounds().Center());
    }
    return points;
}

std::optional<Vec2> QuestionDrill::EnterKeyPoint() const {
    const AnswerInputGroup* group = Group();
    if (!group || !group->EnterButton) return std::nullopt;
    return group->EnterButton->CanvasBounds().Center();
}

}  // namespace hm
