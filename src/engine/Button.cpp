/*
 * Tracks one press at a time and turns pointer events into hooks and signals. Every end of a
 * press, whether a lift, a cancel or a disabled button, goes through release(), which clears both
 * flags before it calls out, so handlers see the button already up. A Handle is tested between
 * calls because any of them may delete the button.
 */
#include "engine/Button.h"

namespace hm {

Button::Button(std::string name) : View(std::move(name)) {
    RaycastTarget = true;
}

void Button::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    Handle<View> self(this);
    if (!value && pressed) release(false);
    if (self) OnInteractableChanged(value);
}

bool Button::OnPointerDown(PointerEvent& e) {
    if (!interactable) return true;
    pressed = true;
    // Cleared first so that setInside sees a change and reports the pressed look.
    inside = false;
    Handle<View> self(this);
    OnButtonDown(e);
    if (self) setInside(HitTest(e.LocalPosition));
    if (self) OnDown.Emit();
    return true;
}

void Button::OnPointerMove(PointerEvent& e) {
    if (pressed) setInside(HitTest(e.LocalPosition));
}

void Button::OnPointerUp(PointerEvent& e) {
    if (!pressed) return;
    release(interactable && HitTest(e.LocalPosition));
}

void Button::OnPointerCancel() {
    if (pressed) release(false);
}

void Button::setInside(bool value) {
    if (inside == value) return;
    inside = value;
    OnPressedChanged(pressed && inside);
}

void Button::release(bool click) {
    Handle<View> self(this);
    pressed = false;
    bool wasInside = inside;
    inside = false;
    if (wasInside) OnPressedChanged(false);
    if (!self) return;
    OnButtonUp();
    if (self) OnUp.Emit();
    if (!self || !click) return;
    // A handler of OnUp may have deleted the button outright (not just marked it).
    OnClicked();
    if (self) OnClick.Emit();
}

}  // namespace hm
