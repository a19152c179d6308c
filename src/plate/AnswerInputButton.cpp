#include "plate/AnswerInputButton.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"

namespace hm {
namespace {

using namespace palette;
// A disabled key is drawn from a paler face before the push button's grey multiplies it, so it
// rests as a quiet sand colour instead of turning olive.
Color resting(Color c) {
    return LerpColor(c, Color::Hex(0xF6EEDF), 0.55f);
}
// The raised edge under the face, as a fraction of the key's height; a pressed key sinks onto it.
constexpr float EDGE_DEPTH = 0.07f;
constexpr float GAP = 8.0f;

}  // namespace

AnswerInputButton::AnswerInputButton(std::string name, AnswerKeyType type)
    : PushButton(std::move(name)), Type(type) {
    RaycastTarget = true;
    Is3dButton = true;
    CaptionShiftHeight = EDGE_DEPTH * 0.7f;
    onClickedSound = SoundEffect::Click1;
    background = &AddChild<ShapeView>("Background");
    background->Stretch(GAP, GAP, GAP, GAP);
    background->Fill = false;
    background->Painter = [this](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const float depth = r.H * EDGE_DEPTH;
        const float sink = IsSunk() ? depth * 0.7f : 0.0f;
        const bool enabled = IsInteractable();
        const CornerRadii radii = CornerRadii::All(std::min(r.W, r.H) * 0.22f);
        sb.FillRoundedRect(r.X, r.Y + depth * 0.6f, r.W, r.H - depth * 0.6f, radii,
                           BROWN.WithAlpha(0.10f) * tint);
        sb.FillRoundedRect(r.X, r.Y + depth, r.W, r.H - depth, radii,
                           (enabled ? KEY_EDGE : resting(KEY_EDGE)) * tint);
        sb.FillRoundedRect(r.X, r.Y + sink, r.W, r.H - depth, radii,
                           (enabled ? (IsSunk() ? KEY_PRESSED : KEY_FACE) : resting(KEY_FACE)) * tint);
        // A soft highlight along the top keeps the face from looking flat.
        sb.FillRoundedRect(r.X + r.W * 0.08f, r.Y + sink + r.H * 0.06f, r.W * 0.84f, r.H * 0.12f,
                           CornerRadii::All(r.H * 0.06f), Color::White().WithAlpha(0.25f) * tint);
    };
    Caption = &AddChild<Label>("Caption");
    Caption->Stretch(GAP + 10, GAP + 10, GAP + 10, GAP + 10);
    Caption->BestFit = true;
    Caption->MaxSize = DIGIT_MAX_SIZE;
    Caption->TextColor = BROWN;
    GetAnimator().AddState(Clips::PopIn("Appear", 0.25f));
    GetAnimator().AddState(Clips::Disappear("Disappear", 0.2f));
    OnClickedHandler = [this] { onClicked(); };
}

void AnswerInputButton::SetAnswerLabel(const std::string& answer_label) {
    answerLabel = answer_label;
    Caption->SetText(answer_label);
    // Comparison keys are wide, and the face's ">" is a hairline: the symbol fills the key and its
    // strokes are thickened in the ink's own colour.
    const bool symbol = answer_label == ">" || answer_label == "<" || answer_label == "=";
    Caption->MaxSize = symbol ? SYMBOL_MAX_SIZE : DIGIT_MAX_SIZE;
    Caption->OutlineWidth = symbol ? SYMBOL_STROKE : 0;
    Caption->OutlineColor = BROWN;
}

void AnswerInputButton::SetShown(bool value) {
    shown = value;
    background->SetActive(value);
    Caption->SetActive(value);
    if (!value) SetInteractable(false);
}

void AnswerInputButton::onClicked() {
    if (AnswerInputGroup) AnswerInputGroup(Type, answerLabel);
}

}  // namespace hm
