/*
 * Draws a rectangle-shaped view back to front: shadow layers, fill, outline, then the painter
 * callback. One ShapeBuilder per Draw call carries the context's transform and clip through all
 * four. Whether the fill is opaque is settled first, because it decides both how much of the
 * shadow is drawn and whether the fill may become the list's clear colour instead of geometry.
 */
#include "engine/shapes/ShapeView.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawContext.h"

namespace hm {

namespace {

// Rounds to nearest, so 0.5 gives 128, and an alpha of 0.999 already counts as 255 in the opacity
// test.
uint8_t byteOf(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

void ShapeView::Draw(DrawContext& ctx) {
    ShapeBuilder sb(ctx.List());
    sb.SetTransform(ctx.Transform());
    sb.SetClip(ctx.Clip());
    const Rect r = LocalRect();
    const Color fill = ctx.Tinted(FillColor);
    const bool opaqueFill = Fill && byteOf(fill.A) == 255;
    if (ShadowSize > 0) {
        constexpr int STEPS = 4;
        const Color sc = ctx.Tinted(ShadowColor);
        // Under an opaque fill only the rim of each layer shows: the band from its edge in to past
        // the fill's own edge (its anti-aliased pixel and one more) is all that is drawn.
        const float px = ctx.PixelScale();
        const float offset = std::max(std::fabs(ShadowOffset.X), std::fabs(ShadowOffset.Y));
        // Largest layer first: a ShadowSize of 8 grows by 8, 6, 4 and 2. Each has a quarter of the
        // alpha, so the shadow darkens inwards where layers overlap.
        for (int i = STEPS; i >= 1; --i) {
            const float grow = ShadowSize * static_cast<float>(i) / STEPS;
            CornerRadii rr{Radii.TopLeft + grow, Radii.TopRight + grow, Radii.BottomRight + grow,
                           Radii.BottomLeft + grow};
            const float x = r.X - grow + ShadowOffset.X, y = r.Y - grow + ShadowOffset.Y;
            const float w = r.W + 2 * grow, h = r.H + 2 * grow;
            const Color layer = sc.WithAlpha(sc.A / STEPS);
            // The band is in target pixels, hence the scale: grow 8, offset 8 and scale 2 give 34.
            if (opaqueFill)
                sb.FillRoundedRectBand(x, y, w, h, rr, (grow + offset) * px + 2.0f, layer);
            else
                sb.FillRoundedRect(x, y, w, h, rr, layer);
        }
    }
    if (Fill) {
        RenderList& list = ctx.List();
        // A backdrop over the whole target, before anything else: the frame's clear colour gives
        // the same pixels without a screen of blending.
        const bool zeroRadii =
            Radii.TopLeft <= 0 && Radii.TopRight <= 0 && Radii.BottomRight <= 0 && Radii.BottomLeft <= 0;
        if (opaqueFill && zeroRadii && list.ClearA == 255 && list.Vertices().empty() &&
            !ctx.Clip().Enabled() &&
            CoversTarget(ctx.Transform(), r, list.TargetWidth(), list.TargetHeight())) {
            list.ClearR = byteOf(fill.R);
            list.ClearG = byteOf(fill.G);
            list.ClearB = byteOf(fill.B);
            list.ClearA = 255;
        } else {
            sb.FillRoundedRect(r.X, r.Y, r.W, r.H, Radii, fill);
        }
    }
    if (OutlineWidth > 0) {
        // Insets the path by half the width: an outline of 4 on a rectangle 100 wide follows a
        // path 96 wide, starting 2 in.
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

// With zero offsets the child's edges sit exactly on its anchors.
ShapeView& ShapeView::AddPainterLayer(View& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax) {
    ShapeView& v = parent.AddChild<ShapeView>(std::move(name));
    v.AnchorMin = anchorMin;
    v.AnchorMax = anchorMax;
    v.OffsetMin = v.OffsetMax = {};
    v.Fill = false;
    return v;
}

}  // namespace hm
