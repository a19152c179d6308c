#pragma once
// The pressable base of every button (PushButton derives from it). A press captures the pointer:
// OnDown when it goes down, OnUp when it is released or taken away (so pressed visuals always
// end), and OnClick when it is released over the button while interactable. A button that is not
// interactable still takes the touch (nothing behind it reacts) but reports nothing.
#include <string>

#include "engine/Signal.h"
#include "engine/View.h"

namespace hm {

class Button : public View {
public:
    explicit Button(std::string name = {});

    void SetInteractable(bool value);
    bool IsInteractable() const { return interactable; }
    bool IsPressed() const { return pressed; }
    // Pointer is down on the button and still over it.
    bool IsPressedInside() const { return pressed && inside; }

    Signal<> OnDown;
    Signal<> OnUp;
    Signal<> OnClick;

    bool OnPointerDown(PointerEvent& e) override;
    void OnPointerMove(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerCancel() override;

protected:
    // Hooks for subclasses (sounds, pressed looks), each run just before the matching signal and
    // only while interactable: the press, its release (always paired with a press, click or not),
    // and the click. A subclass overriding OnClicked calls its base first, then acts.
    virtual void OnButtonDown(const PointerEvent& /*e*/) {}
    virtual void OnButtonUp() {}
    virtual void OnClicked() {}
    // The pointer is down and over the button (true) or not any more (false).
    virtual void OnPressedChanged(bool /*pressedInside*/) {}
    virtual void OnInteractableChanged(bool /*interactable*/) {}

private:
    void release(bool click);
    void setInside(bool value);

    bool interactable = true;
    bool pressed = false;
    bool inside = false;
};

}  // namespace hm
