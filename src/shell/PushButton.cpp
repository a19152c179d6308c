/*
 * Turns press, release and click hooks into sounds, a sunken look and a handler call. A press
 * saves the anchors of the caption and icon before shifting them, and restoreAnchors puts them
 * back from either a release or a loss of interaction. The sunk flag links the two, telling
 * whether saved anchors are waiting to be restored.
 */
#include "shell/PushButton.h"

#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/text/Label.h"
#include "shell/SoundEffectManager.h"

namespace hm {

PushButton::PushButton(std::string name) : Button(std::move(name)) {
    Animator& animator = GetAnimator();
    animator.AddState(Clips::PopIn("Appear"));
    animator.AddState(Clips::Disappear("Disappear"));
    animator.AddState(Clips::Hide("Hide"));
    animator.AddState(Clips::Still("idle"));
}

void PushButton::OnButtonDown(const PointerEvent&) {
    SoundEffectManager::Instance().PlaySoundEffect(onPointerDownSound);
    // Both anchors of a view move by the same shift, so it travels without changing size: with
    // 0.05, a caption spanning 0.1 to 0.9 goes to 0.15 to 0.95.
    const Vec2 shift{0, CaptionShiftHeight};
    if (Is3dButton && Caption) {
        orgCaptionAnchorMin = Caption->AnchorMin;
        orgCaptionAnchorMax = Caption->AnchorMax;
        Caption->AnchorMin += shift;
        Caption->AnchorMax += shift;
    }
    if (Icon) {
        orgIconAnchorMin = Icon->AnchorMin;
        orgIconAnchorMax = Icon->AnchorMax;
        Icon->AnchorMin += shift;
        Icon->AnchorMax += shift;
    }
    sunk = true;
}

void PushButton::OnButtonUp() {
    // A release forced by taking interaction away is not the player's: no sound for it.
    if (IsInteractable()) SoundEffectManager::Instance().PlaySoundEffect(onPointerUpSound);
    restoreAnchors();
}

void PushButton::restoreAnchors() {
    // Without this check, disabling a button that was never pressed would overwrite its layout
    // with anchors that were never saved.
    if (!sunk) return;
    sunk = false;
    if (Is3dButton && Caption) {
        Caption->AnchorMin = orgCaptionAnchorMin;
        Caption->AnchorMax = orgCaptionAnchorMax;
    }
    if (Icon) {
        Icon->AnchorMin = orgIconAnchorMin;
        Icon->AnchorMax = orgIconAnchorMax;
    }
}

void PushButton::OnClicked() {
    SoundEffectManager::Instance().PlaySoundEffect(onClickedSound);
    if (OnClickedHandler) {
        // A handler may replace itself (or destroy the button): run a copy.
        auto handler = OnClickedHandler;
        handler();
    }
}

void PushButton::OnInteractableChanged(bool interactable) {
    faceColor = interactable ? ENABLED_FACE : DISABLED_FACE;
    (Face ? *Face : static_cast<View&>(*this)).Tint = faceColor;
    // Taking interaction away mid-press releases the button without its up hook.
    if (!interactable) restoreAnchors();
}

void PushButton::EnableInteraction() {
    SetInteractable(true);
    // The hook may run more than once for one change: the base step sets the same tint again, and
    // restoreAnchors returns at once when nothing is sunk.
    OnInteractableChanged(true);
}

void PushButton::DisableInteraction() {
    SetInteractable(false);
    OnInteractableChanged(false);
}

void PushButton::Appear() {
    SetActive(true);
    GetAnimator().Play("Appear", true);
    isShowing = true;
}

void PushButton::Disappear() {
    if (!isShowing) return;
    GetAnimator().Play("Disappear", true);
    // Changes when the transition is requested, not when it ends, so a second Disappear during the
    // animation does nothing.
    isShowing = false;
}

void PushButton::Hide() {
    GetAnimator().Play("Hide", true);
    isShowing = false;
}

void PushButton::Reset() {
    GetAnimator().Play("idle", true);
}

}  // namespace hm
