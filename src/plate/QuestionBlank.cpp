/*
 * Draws one blank and moves it between its looks: waiting with a breathing ring, briefly enlarged,
 * and revealed. Setup hands the expected answer to the base letter view, whose label stays hidden
 * while InputText takes the player's typing. StartEmphasizing and StopEmphasizing mark the start
 * and end of the blank's turn, and ScaleUp with its delayed ScaleDown can run in between; these
 * four share tapInteractable and scaledUp. RevealText swaps the box, ring and typed text for the
 * answer.
 */
#include "plate/QuestionBlank.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"

namespace hm {
namespace {

// The second key sits at the clip's full length of 0.2 seconds, so a new duration has to be
// changed in both places. The up clip ends at 1.3, where the down clip starts, which keeps the
// size from jumping between them.
AnimationClip scaleClip(std::string name, float from, float to) {
    AnimationClip clip(std::move(name), 0.2f);
    clip.Key(AnimProperty::Scale, 0, from, Ease::OutCubic).Key(AnimProperty::Scale, 0.2f, to);
    return clip;
}

}  // namespace

QuestionBlank::QuestionBlank(std::string name) : LetterWithYomigana(std::move(name)) {
    // The box and the focus gauge sit behind the typed text; the answer label stays hidden until
    // the reveal.
    BlankBox = &AddChild<ShapeView>("BlankBox");
    BlankBox->Stretch(10, 10, 10, 10);
    BlankBox->FillColor = palette::BLANK_FILL;
    BlankBox->OutlineWidth = 4;
    BlankBox->OutlineColor = palette::GREEN.WithAlpha(0.45f);
    BlankBox->Radii = CornerRadii::All(22);
    // LetterText already exists from the base constructor, so the box has to be moved to the front
    // of the child order to end up behind it.
    BlankBox->SetSiblingIndex(0);
    FocusGauge = &AddChild<ShapeView>("FocusGauge");
    FocusGauge->Stretch(2, 2, 2, 2);
    FocusGauge->Fill = false;
    FocusGauge->OutlineWidth = 8;
    FocusGauge->OutlineColor = palette::GREEN;
    FocusGauge->Radii = CornerRadii::All(28);
    FocusGauge->SetSiblingIndex(1);
    // The ring breathes while the blank waits, so the eye finds it without it shouting.
    FocusGauge->GetAnimator().AddState(Clips::PulseAlpha("Pulse", 0.8f, 1.0f, 1.0f));
    FocusGauge->GetAnimator().Play("Pulse", true);
    InputText = &AddChild<Label>("InputText");
    InputText->Stretch();
    InputText->BestFit = true;
    InputText->MaxSize = 400;
    InputText->TextColor = palette::GREEN;
    LetterText->SetActive(false);

    Animator& animator = GetAnimator();
    animator.AddState(Clips::Still());
    animator.AddState(Clips::Wiggle());
    animator.AddTriggerTransition("*", "StartWiggling", "Wiggle");
    animator.AddTriggerTransition("*", "StopWiggling", "idle");
    animator.AddState(scaleClip("ScaleUpState", 1.0f, 1.3f));
    animator.AddState(scaleClip("ScaleDownState", 1.3f, 1.0f));
    animator.AddTriggerTransition("*", "ScaleUp", "ScaleUpState");
    animator.AddTriggerTransition("*", "ScaleDown", "ScaleDownState");
    animator.AddTriggeredState(Clips::PopIn("RevealText"));
}

void QuestionBlank::Setup(const std::string& correct_answer, int x_index, int y_index, int blank_id) {
    LetterWithYomigana::Setup(correct_answer, static_cast<float>(x_index), static_cast<float>(y_index));
    Id = blank_id;
    SetDrawLayer(DRAW_LAYER, DRAW_ORDER);
    FocusGauge->SetActive(false);
}

// Works from the shorter side: a cell of 60 by 110 gives an inset of 5.4 and corners of 12.
// Without a size it returns early and the constructor's fixed values stay.
void QuestionBlank::ShapeBoxToSize() {
    const float side = std::min(BaseSize.X, BaseSize.Y);
    if (side <= 0) return;
    // The proportions of the box in a 110-unit digit cell: 10 in from the edge, corners of 22.
    const float inset = side * 0.09f;
    BlankBox->Stretch(inset, inset, inset, inset);
    BlankBox->Radii = CornerRadii::All(side * 0.2f);
    const float ring = side * 0.02f;
    FocusGauge->Stretch(ring, ring, ring, ring);
    FocusGauge->Radii = CornerRadii::All(side * 0.25f);
    // The face draws ">", "<" and "=" with hairlines; a solved comparison must read as firmly as a
    // digit, so its strokes are thickened in their own colour.
    if (IsComparisonSymbol(GetTextString())) {
        LetterText->OutlineWidth = side * SYMBOL_STROKE_SHARE;
        LetterText->OutlineColor = palette::GREEN;
    }
}

bool QuestionBlank::IsComparisonSymbol(const std::string& text) {
    return text == ">" || text == "<" || text == "=";
}

void QuestionBlank::StartEmphasizing() {
    GetAnimator().SetTrigger("StartWiggling");
    FocusGauge->SetActive(true);
    tapInteractable = true;
}

void QuestionBlank::StopEmphasizing() {
    if (scaledUp) {
        // The ScaleDown that ScaleUp scheduled is still pending here. Left to run, it would make
        // the blank tappable again after its turn has ended, so it is cancelled and the shrink is
        // triggered directly.
        CancelAllInvokes();
        scaledUp = false;
        GetAnimator().SetTrigger("ScaleDown");
    }
    tapInteractable = false;
    FocusGauge->SetActive(false);
    GetAnimator().SetTrigger("StopWiggling");
}

// Taps stay off while the blank is enlarged, until ScaleDown turns them back on. scaledUp tells
// StopEmphasizing that the delayed call is outstanding.
void QuestionBlank::ScaleUp() {
    GetAnimator().SetTrigger("ScaleUp");
    tapInteractable = false;
    scaledUp = true;
    Invoke(scaleUpTime, [this] { ScaleDown(); });
}

void QuestionBlank::ScaleDown() {
    tapInteractable = true;
    scaledUp = false;
    GetAnimator().SetTrigger("ScaleDown");
}

void QuestionBlank::RevealText() {
    GetAnimator().SetTrigger("RevealText");
    LetterText->SetActive(true);
    InputText->SetActive(false);
    BlankBox->SetActive(false);
    FocusGauge->SetActive(false);
    PlayParticle();
    hasRevealedText = true;
}

}  // namespace hm
