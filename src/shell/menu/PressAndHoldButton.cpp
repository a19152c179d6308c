/*
 * Counts how long a press lasts and calls OnHeld once it reaches HOLD_SECONDS. The pointer methods
 * start and reset the count, Update adds the frame time, and the ring's painter reads the same
 * count through Progress.
 */
#include "shell/menu/PressAndHoldButton.h"

#include <algorithm>
#include <cmath>

#include "art/Palette.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"

namespace hm {

using namespace palette;

PressAndHoldButton::PressAndHoldButton(std::string name, const std::string& text) : View(std::move(name)) {
    RaycastTarget = true;
    face = &AddChild<ShapeView>("Face");
    face->Stretch();
    face->FillColor = CARD;
    face->Radii = CornerRadii::All(40);
    face->OutlineWidth = 3;
    face->OutlineColor = BROWN.WithAlpha(0.25f);
    ShapeView& ring = AddChild<ShapeView>("Ring");
    ring.Place({0, 0.5f}, {0, 0.5f}, {20, 0}, {64, 64});
    ring.Fill = false;
    ring.Painter = [this](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const Vec2 c = r.Center();
        const float radius = r.W * 0.42f;
        sb.StrokeCircle(c, radius, 8, TRACK * tint);
        const float p = std::clamp(Progress(), 0.0f, 1.0f);
        if (p > 0) {
            // Angles start at twelve o'clock. Half a second of holding gives p = 0.25, a quarter
            // of the ring. The band of radius - 4 to radius + 4 covers the 8 wide track exactly.
            const float start = -static_cast<float>(M_PI) / 2;
            sb.FillArc(c, radius - 4, radius + 4, start, start + p * 2 * static_cast<float>(M_PI),
                       GREEN * tint);
        }
        sb.FillCircle(c, radius * 0.35f, BROWN.WithAlpha(0.6f) * tint);
    };
    caption = &AddChild<Label>("Caption", text);
    caption->Stretch(100, 8, 20, 8);
    caption->BestFit = true;
    caption->MaxSize = 40;
    caption->H = HAlign::Left;
}

bool PressAndHoldButton::OnPointerDown(PointerEvent&) {
    holding = true;
    fired = false;
    held = 0;
    return true;
}

void PressAndHoldButton::OnPointerUp(PointerEvent&) {
    OnPointerCancel();
}

void PressAndHoldButton::OnPointerCancel() {
    holding = false;
    held = 0;
}

void PressAndHoldButton::Update(float dt) {
    if (!holding || fired) return;
    held = std::min(HOLD_SECONDS, held + dt);
    if (held >= HOLD_SECONDS) {
        // The state is reset before OnHeld runs, so the ring is already empty in the handler and
        // the same press cannot fire twice; a new press has to begin first.
        fired = true;
        holding = false;
        held = 0;
        if (OnHeld) OnHeld();
    }
}

}  // namespace hm
