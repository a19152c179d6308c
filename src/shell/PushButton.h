#pragma once
// The base of every button of the game: press and release sounds, the click sound and handler,
// the pressed look (a raised button's caption and icon sink with the face), the disabled grey and
// the shared show/hide transitions ("Appear", "Disappear", "Hide", "idle").
//
// The caption and icon move by their anchors, so a caption laid out by anchors keeps its insets;
// the saved anchors are put back on release, whether or not the release clicks.
#include <functional>
#include <string>

#include "core/Color.h"
#include "core/Vec2.h"
#include "engine/Button.h"
#include "shell/SoundEffect.h"

namespace hm {

class Label;

class PushButton : public Button {
public:
    static constexpr Color ENABLED_FACE{1, 1, 1, 1};
    static constexpr Color DISABLED_FACE{0.7f, 0.7f, 0.7f, 1};

    explicit PushButton(std::string name = {});

    SoundEffect onPointerDownSound = SoundEffect::None;
    SoundEffect onPointerUpSound = SoundEffect::None;
    SoundEffect onClickedSound = SoundEffect::Click1;
    // Replaced by each user; runs after the click sound.
    std::function<void()> OnClickedHandler;
    Label* Caption = nullptr;  // optional
    View* Icon = nullptr;      // optional; moves on flat buttons too
    // The view whose colour is the button's face; nullptr: the button itself.
    View* Face = nullptr;
    bool Is3dButton = false;
    // How far the caption and icon sink while pressed, as a fraction of the button's height.
    float CaptionShiftHeight = 0.05f;

    void EnableInteraction();
    void DisableInteraction();
    bool IsInteractable() const { return Button::IsInteractable(); }
    Color FaceColor() const { return faceColor; }
    // True while the sunk look applies (pressed with the pointer over the button).
    bool IsSunk() const { return sunk; }

    void Appear();
    void Disappear();
    void Hide();
    bool IsShowing() const { return isShowing; }
    void Reset();

protected:
    // Subclasses overriding these call the base first.
    void OnButtonDown(const PointerEvent& e) override;
    void OnButtonUp() override;
    void OnClicked() override;
    void OnInteractableChanged(bool interactable) override;

private:
    void restoreAnchors();

    Color faceColor = ENABLED_FACE;
    bool isShowing = true;
    bool sunk = false;
    Vec2 orgCaptionAnchorMin, orgCaptionAnchorMax;
    Vec2 orgIconAnchorMin, orgIconAnchorMax;
};

}  // namespace hm
