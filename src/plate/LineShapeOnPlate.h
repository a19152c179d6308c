#pragma once
// A line drawn on the question plate, such as the rule under a column sum: two end points in plate
// coordinates (origin at the plate's centre, y upwards), drawn at once or growing along the eased
// transition.
#include <functional>

#include "art/Palette.h"
#include "core/Color.h"
#include "engine/View.h"
#include "engine/lines/LineRenderer.h"
#include "plate/PlateGrid.h"

namespace hm {

class LineShapeOnPlate final : public View {
public:
    static constexpr int NUM_POINTS = 2;

    explicit LineShapeOnPlate(std::string name = {});

    // Covers the plate (its parent) so plate coordinates map straight onto the local space.
    void Setup(PlatePoint from, PlatePoint to, float width);
    void DrawImmedeately();
    void DrawGradually(float duration);
    bool IsDrawing() const { return line.IsDrawing(); }
    float Progress() const { return line.Progress; }
    const LineRenderer& Line() const { return line; }

    std::function<void()> OnDrawnHandler;
    Color LineColor = palette::BROWN;

    void Update(float dt) override {
        line.Update(dt);
        if (line.IsDrawing()) KeepAnimating();
    }
    void Draw(DrawContext& ctx) override;

private:
    Vec2 drawStartPos;
    Vec2 drawEndPos;
    float lineWidth = 0;
    LineRenderer line;
};

}  // namespace hm
