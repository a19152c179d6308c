#include "plate/AnswerInputButton.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

using namespace palette;
// A disabled key is the same key in shade: everything multiplied by this grey.
const Color DISABLED_MULTIPLY{0.7f, 0.7f, 0.7f, 1.0f};
// The raised edge under the face, as a fraction of the key's height; a pressed key sinks onto it.
constexpr float EDGE_DEPTH = 0.07f;
constexpr float GAP = 8.0f;

}  // namespace

AnswerInputButton::AnswerInputButton(std::string name, AnswerKeyType type)
    : Button(std::move(name)), Type(type) {
    RaycastTarget = true;
    background = &AddChild<ShapeView>("Background");
    background->Stretch(GAP, GAP, GAP, GAP);
    background->Fill = false;
    background->Painter = [this](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const float depth = r.H * EDGE_DEPTH;
        const float sink = pressedLook ? depth * 0.7f : 0.0f;
        const CornerRadii radii = CornerRadii::All(std::min(r.W, r.H) * 0.22f);
        sb.FillRoundedRect(r.X, r.Y + depth * 0.6f, r.W, r.H - depth * 0.6f, radii,
                           BROWN.WithAlpha(0.10f) * tint);
        sb.FillRoundedRect(r.X, r.Y + depth, r.W, r.H - depth, radii, KEY_EDGE * tint);
        sb.FillRoundedRect(r.X, r.Y + sink, r.W, r.H - depth, radii,
                           (pressedLook ? KEY_PRESSED : KEY_FACE) * tint);
        // A soft highlight along the top keeps the face from looking flat.
        sb.FillRoundedRect(r.X + r.W * 0.08f, r.Y + sink + r.H * 0.06f, r.W * 0.84f, r.H * 0.12f,
                           CornerRadii::All(r.H * 0.06f), Color::White().WithAlpha(0.25f) * tint);
    };
    Caption = &AddChild<Label>("Caption");
    Caption->Stretch(GAP + 10, GAP + 10, GAP + 10, GAP + 10);
    Caption->BestFit = true;
    Caption->MaxSize = 150;
    Caption->TextColor = BROWN;
    GetAnimator().AddState(Clips::PopIn("Appear", 0.25f));
    GetAnimator().AddState(Clips::Disappear("Disappear", 0.2f));
    OnClick.Connect(*this, [this] { onClicked(); });
}

void AnswerInputButton::SetAnswerLabel(const std::string& answer_label) {
    answerLabel = answer_label;
    Caption->SetText(answer_label);
}

void AnswerInputButton::SetShown(bool value) {
    shown = value;
    background->SetActive(value);
    Caption->SetActive(value);
    if (!value) SetInteractable(false);
}

void AnswerInputButton::onClicked() {
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Click1);
    if (AnswerInputGroup) AnswerInputGroup(Type, answerLabel);
}

void AnswerInputButton::OnPressedChanged(bool pressedInside) {
    pressedLook = pressedInside;
    // The caption goes down with the face.
    const float shift = pressedInside ? Size().Y * EDGE_DEPTH * 0.7f : 0.0f;
    Caption->Stretch(GAP + 10, GAP + 10 + shift, GAP + 10, GAP + 10 - shift);
}

void AnswerInputButton::OnInteractableChanged(bool interactable) {
    Tint = interactable ? Color::White() : DISABLED_MULTIPLY;
    if (!interactable) OnPressedChanged(false);
}

}  // namespace hm
