#pragma once
// A horizontal value 0…1 set by pressing or dragging along the view's rectangle. The default Draw
// is a plain track, fill and knob; styled sliders override Draw and read Value().
#include <string>

#include "core/Color.h"
#include "engine/Signal.h"
#include "engine/View.h"

namespace hm {

class Slider : public View {
public:
    explicit Slider(std::string name = {});

    float Value() const { return value; }
    // Clamped to 0…1; OnValueChanged runs only when the value changes and notify is set.
    void SetValue(float v, bool notify = true);
    bool Interactable = true;
    bool IsDragging() const { return dragging; }

    Signal<float> OnValueChanged;
    Signal<float> OnReleased;  // the value when the pointer lets go

    Color TrackColor = Color::Hex(0xE8D9C0);
    Color FillColor = Color::Hex(0x388E73);
    Color KnobColor = Color::Hex(0xFFD66B);

    bool OnPointerDown(PointerEvent& e) override;
    void OnPointerMove(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerCancel() override;
    void Draw(DrawContext& ctx) override;

private:
    float valueAt(Vec2 local) const;
    float value = 0;
    bool dragging = false;
};

}  // namespace hm
