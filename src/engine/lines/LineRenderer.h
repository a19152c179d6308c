#pragma once
// A line through many points with a width curve along its length and a colour running from its
// start to its end; a two-point line is the same with two points. Progress reveals it along its
// length (0 nothing, 1 all), and DrawGradually animates that with the game's eased transition.
#include <functional>
#include <vector>

#include "engine/Curve.h"
#include "engine/shapes/Geometry.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

class LineRenderer final {
public:
    void SetPositions(std::vector<Vec2> points) { Points = std::move(points); }
    void SetPosition(size_t index, Vec2 p);
    float TotalLength() const;

    // The visible part: the points up to Progress × length, the last one interpolated, with each
    // point's width from the curve at its position along the whole line (so revealing does not
    // squeeze the curve) and its colour between StartColor and EndColor.
    void Revealed(std::vector<Vec2>& points, std::vector<float>& widths, std::vector<Color>& colors) const;
    void Draw(ShapeBuilder& shapes, const Color& tint = {}) const;

    // t grows by dt / duration each Update; Progress = 3c² − 2c³ with c = clamp(t, 0, 1); the first
    // Update that finds t already above 1 ends the drawing and calls `onDrawn`.
    void DrawGradually(float duration, std::function<void()> onDrawn = {});
    void DrawImmediately();
    void Update(float dt);
    bool IsDrawing() const { return drawing; }

    std::vector<Vec2> Points;
    Curve WidthCurve;              // over 0…1 of the length; empty: constant 1
    float WidthMultiplier = 1.0f;  // the widths are curve × this, in the points' units
    Color StartColor{}, EndColor{};
    LineCap Cap = LineCap::Round;
    float Progress = 1.0f;

private:
    bool drawing = false;
    float t = 0;
    float duration = 0;
    std::function<void()> onDrawn;
};

}  // namespace hm
