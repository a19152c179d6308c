#include "engine/shapes/ShapeView.h"

#include <algorithm>

#include "engine/DrawContext.h"

namespace hm {

void ShapeView::Draw(DrawContext& ctx) {
    ShapeBuilder sb(ctx.List());
    sb.SetTransform(ctx.Transform());
    sb.SetClip(ctx.Clip());
    const Rect r = LocalRect();
    if (ShadowSize > 0) {
        constexpr int STEPS = 4;
        const Color sc = ctx.Tinted(ShadowColor);
        for (int i = STEPS; i >= 1; --i) {
            const float grow = ShadowSize * static_cast<float>(i) / STEPS;
            CornerRadii rr{Radii.TopLeft + grow, Radii.TopRight + grow, Radii.BottomRight + grow,
                           Radii.BottomLeft + grow};
            sb.FillRoundedRect(r.X - grow + ShadowOffset.X, r.Y - grow + ShadowOffset.Y, r.W + 2 * grow,
                               r.H + 2 * grow, rr, sc.WithAlpha(sc.A / STEPS));
        }
    }
    if (Fill) sb.FillRoundedRect(r.X, r.Y, r.W, r.H, Radii, ctx.Tinted(FillColor));
    if (OutlineWidth > 0) {
        const float h = OutlineWidth * 0.5f;
        CornerRadii rr{std::max(0.0f, Radii.TopLeft - h), std::max(0.0f, Radii.TopRight - h),
                       std::max(0.0f, Radii.BottomRight - h), std::max(0.0f, Radii.BottomLeft - h)};
        sb.StrokeRoundedRect(r.X + h, r.Y + h, r.W - OutlineWidth, r.H - OutlineWidth, rr, OutlineWidth,
                             ctx.Tinted(OutlineColor));
    }
    if (Painter) {
        const Affine xf = sb.Transform();
        Painter(sb, r, ctx.Tint());
        sb.SetTransform(xf);
        sb.SetBlend(BlendMode::Alpha);
    }
}

ShapeView& ShapeView::AddPainterLayer(View& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax) {
    ShapeView& v = parent.AddChild<ShapeView>(std::move(name));
    v.AnchorMin = anchorMin;
    v.AnchorMax = anchorMax;
    v.OffsetMin = v.OffsetMax = {};
    v.Fill = false;
    return v;
}

}  // namespace hm
