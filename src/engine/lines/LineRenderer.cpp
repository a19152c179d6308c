/*
 * Cuts a polyline at a fraction of its length and strokes that part. Progress links the two
 * halves: the animation calls set it, and Revealed reads it whenever Draw runs.
 */
#include "engine/lines/LineRenderer.h"

#include <algorithm>

namespace hm {

void LineRenderer::SetPosition(size_t index, Vec2 p) {
    // Growing fills any skipped indices with default points, which then count as part of the line.
    if (index >= Points.size()) Points.resize(index + 1);
    Points[index] = p;
}

float LineRenderer::TotalLength() const {
    float len = 0;
    for (size_t i = 1; i < Points.size(); ++i) len += (Points[i] - Points[i - 1]).Length();
    return len;
}

void LineRenderer::Revealed(std::vector<Vec2>& pts, std::vector<float>& widths, std::vector<Color>& cols) const {
    pts.clear();
    widths.clear();
    cols.clear();
    const float total = TotalLength();
    const float progress = std::clamp(Progress, 0.0f, 1.0f);
    // A line without length shows nothing: its width keys have no position along it.
    if (Points.size() < 2 || total <= 0 || progress <= 0) return;
    const float visible = total * progress;
    auto push = [&](Vec2 p, float along) {
        const float u = along / total;
        pts.push_back(p);
        widths.push_back(std::max(0.0f, WidthCurve.Evaluate(u) * WidthMultiplier));
        cols.push_back(LerpColor(StartColor, EndColor, u));
    };
    float along = 0;
    push(Points[0], 0);
    for (size_t i = 1; i < Points.size(); ++i) {
        const float seg = (Points[i] - Points[i - 1]).Length();
        // For segments of 10 and 10 at Progress 0.75, visible is 15: the first point is passed
        // whole, then f = (15 − 10) / 10 = 0.5 ends the line halfway along the second.
        if (along + seg >= visible) {
            const float f = seg > 0 ? (visible - along) / seg : 1.0f;
            push(Lerp(Points[i - 1], Points[i], f), visible);
            return;
        }
        along += seg;
        push(Points[i], along);
    }
}

void LineRenderer::Draw(ShapeBuilder& shapes, const Color& tint) const {
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> cols;
    Revealed(pts, widths, cols);
    if (pts.size() < 2) return;
    for (Color& c : cols) c = c * tint;
    shapes.StrokePolyline(pts, widths, cols, false, Cap);
}

void LineRenderer::DrawGradually(float d, std::function<void()> handler) {
    duration = d;
    onDrawn = std::move(handler);
    t = 0;
    Progress = 0;
    drawing = true;
}

void LineRenderer::DrawImmediately() {
    // A pending onDrawn isn't called, because Update returns early once drawing is false.
    drawing = false;
    Progress = 1;
}

void LineRenderer::Update(float dt) {
    if (!drawing) return;
    // Tested before t advances, so the full line can be drawn for a frame before the handler runs.
    if (t > 1) {
        drawing = false;
        if (onDrawn) {
            // Moved out and cleared first, so a handler that calls DrawGradually keeps the new
            // callback it sets.
            auto handler = std::move(onDrawn);
            onDrawn = {};
            handler();
        }
        return;
    }
    // Without a positive duration, t jumps past 1: this Update completes the line, the next calls
    // the handler.
    t += duration > 0 ? dt / duration : 2.0f;
    const float c = std::clamp(t, 0.0f, 1.0f);
    Progress = 3 * c * c - 2 * c * c * c;
}

}  // namespace hm
