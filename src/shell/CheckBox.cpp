/*
 * Draws a tick box from two stacked shapes and flips its state on a click. The state lives in a
 * flag and in the mark's visibility, which TurnOn and TurnOff change together; no change is
 * reported from here, so owners ask IsOn().
 */
#include "shell/CheckBox.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/shapes/ShapeView.h"

namespace hm {

using namespace palette;

CheckBox::CheckBox(std::string name) : PushButton(std::move(name)) {
    RaycastTarget = true;
    onClickedSound = SoundEffect::Click3;
    ShapeView& box = AddChild<ShapeView>("Box");
    box.Stretch();
    box.FillColor = Color::White();
    box.OutlineWidth = 6;
    box.OutlineColor = GREEN;
    box.Radii = CornerRadii::All(18);
    ShapeView& mark = AddChild<ShapeView>("CheckMark");
    mark.Stretch();
    mark.Fill = false;
    mark.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const float w = std::min(r.W, r.H) * 0.14f;
        sb.StrokePolyline({{r.X + r.W * 0.22f, r.Y + r.H * 0.52f},
                           {r.X + r.W * 0.42f, r.Y + r.H * 0.72f},
                           {r.X + r.W * 0.80f, r.Y + r.H * 0.28f}},
                          {w, w, w}, GREEN * tint);
    };
    CheckMark = &mark;
    mark.SetActive(false);
}

void CheckBox::OnClicked() {
    // The base handling runs before the toggle, so anything it calls still sees the old state.
    PushButton::OnClicked();
    Toggle();
}

void CheckBox::Toggle() {
    if (isOn)
        TurnOff();
    else
        TurnOn();
}

// Sets the state outright, so repeating the call changes nothing; use it to show a stored value.
void CheckBox::TurnOn() {
    isOn = true;
    CheckMark->SetActive(true);
}

void CheckBox::TurnOff() {
    isOn = false;
    CheckMark->SetActive(false);
}

}  // namespace hm
