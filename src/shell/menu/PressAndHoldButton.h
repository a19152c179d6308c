#pragma once
// A control a child will not work by chance: it acts only after being held down for HOLD_SECONDS
// without letting go, while a ring round its icon fills. A tap, or letting go early, does nothing.
#include <functional>
#include <string>

#include "engine/View.h"

namespace hm {

class Label;
class ShapeView;

class PressAndHoldButton final : public View {
public:
    static constexpr float HOLD_SECONDS = 2.0f;

    PressAndHoldButton(std::string name, const std::string& caption);

    std::function<void()> OnHeld;
    Label& Caption() { return *caption; }
    // 0 … 1 while held.
    float Progress() const { return held / HOLD_SECONDS; }

    bool OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerCancel() override;
    void Update(float dt) override;

private:
    Label* caption = nullptr;
    ShapeView* face = nullptr;
    bool holding = false;
    bool fired = false;
    float held = 0;
};

}  // namespace hm
