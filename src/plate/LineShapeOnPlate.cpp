/*
 * Keeps a line's two end points, width and colour, and hands them to the line renderer when
 * drawing starts. Setup must come before either draw call, because those copy the stored values.
 */
#include "plate/LineShapeOnPlate.h"

#include "engine/DrawContext.h"

namespace hm {

LineShapeOnPlate::LineShapeOnPlate(std::string name) : View(std::move(name)) {
    line.Progress = 0;
}

void LineShapeOnPlate::Setup(PlatePoint from, PlatePoint to, float width) {
    Stretch();
    // Plate y points up, so it is negated for the view's space: (10, 30) becomes (10, -30).
    drawStartPos = {from.X, -from.Y};
    drawEndPos = {to.X, -to.Y};
    lineWidth = width;
}

void LineShapeOnPlate::DrawImmedeately() {
    line.WidthMultiplier = lineWidth;
    line.StartColor = line.EndColor = LineColor;
    line.SetPositions({drawStartPos, drawEndPos});
    line.DrawImmediately();
}

void LineShapeOnPlate::DrawGradually(float duration) {
    line.WidthMultiplier = lineWidth;
    line.StartColor = line.EndColor = LineColor;
    line.SetPositions({drawStartPos, drawEndPos});
    // The handler is looked up when the line finishes, so it may be set after this call.
    line.DrawGradually(duration, [this] {
        if (OnDrawnHandler) OnDrawnHandler();
    });
}

void LineShapeOnPlate::Draw(DrawContext& ctx) {
    ShapeBuilder shapes(ctx.List());
    shapes.SetTransform(ctx.Transform());
    shapes.SetClip(ctx.Clip());
    line.Draw(shapes, ctx.Tint());
}

}  // namespace hm
