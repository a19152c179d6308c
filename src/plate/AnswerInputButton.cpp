#include "plate/AnswerInputButton.h"

#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"

namespace hm {
namespace {

constexpr uint32_t KEY_FACE = 0xFFF3DC;
constexpr uint32_t KEY_PRESSED = 0xF5DDB0;

}  // namespace

AnswerInputButton::AnswerInputButton(std::string name, AnswerKeyType type) : Button(std::move(name)), Type(type) {
    RaycastTarget = true;
    background = &AddChild<ShapeView>("Background");
    background->Stretch(6, 6, 6, 6);
    background->FillColor = Color::Hex(KEY_FACE);
    background->OutlineWidth = 4;
    background->Radii = CornerRadii::All(28);
    background->ShadowSize = 6;
    Caption = &AddChild<Label>("Caption");
    Caption->Stretch(12, 12, 12, 12);
    Caption->BestFit = true;
    Caption->MaxSize = 120;
    OnClick.Connect(*this, [this] { onClicked(); });
}

void AnswerInputButton::SetAnswerLabel(const std::string& answer_label) {
    answerLabel = answer_label;
    Caption->SetText(answer_label);
}

void AnswerInputButton::SetShown(bool value) {
    shown = value;
    background->Alpha = value ? 1.0f : 0.0f;
    Caption->SetActive(value);
    if (!value) SetInteractable(false);
}

void AnswerInputButton::onClicked() {
    if (AnswerInputGroup) AnswerInputGroup(Type, answerLabel);
}

void AnswerInputButton::OnPressedChanged(bool pressedInside) {
    background->FillColor = Color::Hex(pressedInside ? KEY_PRESSED : KEY_FACE);
}

void AnswerInputButton::OnInteractableChanged(bool interactable) {
    // A disabled key stays readable but recedes.
    Caption->Alpha = interactable ? 1.0f : 0.35f;
}

}  // namespace hm
