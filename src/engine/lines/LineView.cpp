/*
 * Strokes the line into the frame's list under the view's transform, clip and tint.
 */
#include "engine/lines/LineView.h"

#include "engine/DrawContext.h"

namespace hm {

void LineView::Draw(DrawContext& ctx) {
    ShapeBuilder shapes(ctx.List());
    shapes.SetTransform(ctx.Transform());
    shapes.SetClip(ctx.Clip());
    Line.Draw(shapes, ctx.Tint());
}

}  // namespace hm
