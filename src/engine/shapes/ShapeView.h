#pragma once
// A view drawn from vector shapes: a rounded rectangle filling its rectangle (cards, panels,
// backgrounds) with an optional soft shadow and outline, and/or a painter callback that draws
// anything else in the view's local space.
#include <functional>

#include "core/Color.h"
#include "engine/View.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

class ShapeView final : public View {
public:
    explicit ShapeView(std::string name = {}) : View(std::move(name)) {}

    bool Fill = true;
    Color FillColor = Color::White();
    CornerRadii Radii;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Hex(0x68331C);
    // A shadow is drawn as a few stacked, offset, translucent rounded rectangles: soft enough for
    // a card on paper, and cheap.
    float ShadowSize = 0;
    Vec2 ShadowOffset{0, 8};
    Color ShadowColor = Color::Hex(0x68331C, 0.12f);
    // Gets the builder (mapped to the view's local space), the local rectangle and the inherited
    // tint, which the painter multiplies into its colours.
    std::function<void(ShapeBuilder&, const Rect& localRect, const Color& tint)> Painter;

    // A child spanning `anchorMin`..`anchorMax` of `parent` with no fill of its own, for a Painter.
    static ShapeView& AddPainterLayer(View& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax);

    void Draw(DrawContext& ctx) override;
};

}  // namespace hm
