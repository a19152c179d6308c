/*
 * Maps a pointer's horizontal position to a value. Press, move and release all pass through
 * valueAt, whose result may lie outside 0 to 1, and SetValue, which clamps and emits.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "engine/DrawContext.h"

namespace hm {

Slider::Slider(std::string name) : View(std::move(name)) {
    RaycastTarget = true;
}

void Slider::SetValue(float v, bool notify) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value) return;
    value = v;
    if (notify) OnValueChanged.Emit(value);
}

float Slider::valueAt(Vec2 local) const {
    Rect r = LocalRect();
    return r.W > 0 ? (local.X - r.X) / r.W : 0.0f;
}

bool Slider::OnPointerDown(PointerEvent& e) {
    // The press is still claimed, but it does not start a drag.
    if (!Interactable) return true;
    dragging = true;
    SetValue(valueAt(e.LocalPosition));
    return true;
}

void Slider::OnPointerMove(PointerEvent& e) {
    if (dragging) SetValue(valueAt(e.LocalPosition));
}

void Slider::OnPointerUp(PointerEvent& e) {
    if (!dragging) return;
    dragging = false;
    // An OnValueChanged handler may destroy the slider.
    Handle<View> self(this);
    SetValue(valueAt(e.LocalPosition));
    if (self) OnReleased.Emit(value);
}

void Slider::OnPointerCancel() {
    dragging = false;
}

void Slider::Draw(DrawContext& ctx) {
    Rect r = LocalRect();
    float trackH = r.H * 0.3f;
    float y = r.Y + (r.H - trackH) * 0.5f;
    ctx.FillRect({r.X, y, r.W, trackH}, TrackColor);
    ctx.FillRect({r.X, y, r.W * value, trackH}, FillColor);
    // The knob is centred on the fill's end: width 200, height 20 and value 0.25 put it from 40 to
    // 60.
    float knob = r.H;
    ctx.FillRect({r.X + r.W * value - knob * 0.5f, r.Y, knob, knob}, KnobColor);
}

}  // namespace hm
