#pragma once
// CPU tessellation of vector shapes into a RenderList.
//
// Every shape is mapped into target pixels first and then tessellated there, with a fringe one
// target pixel wide whose outer vertices carry alpha 0: the edge stays crisp at any view scale and
// the backend needs no multisampling. All shapes use the white texture (Tex = nullptr) and vertex
// colour, so consecutive shapes share one batch.
//
// [SECTION] CornerRadii, Path
// [SECTION] ShapeBuilder
#include <vector>

#include "engine/RenderList.h"
#include "engine/shapes/Geometry.h"

namespace hm {

struct CornerRadii {
    float TopLeft = 0, TopRight = 0, BottomRight = 0, BottomLeft = 0;
    static CornerRadii All(float r) { return {r, r, r, r}; }
};

// A vector path of straight and Bézier segments; each MoveTo starts a subpath.
class Path final {
public:
    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 end);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 end);
    Path& Close();
    bool Empty() const { return commands.empty(); }

    struct Polyline {
        std::vector<Vec2> Points;
        bool Closed = false;
    };
    // Flattens the curves after mapping through `toPixels`, to within `tolerancePx` target pixels.
    std::vector<Polyline> Flatten(const Affine& toPixels, float tolerancePx = 0.25f) const;

private:
    enum class Kind { Move, Line, Quad, Cubic, Close };
    struct Command {
        Kind K;
        Vec2 P[3];
    };
    std::vector<Command> commands;
};

enum class LineCap { Round, Butt };

class ShapeBuilder final {
public:
    explicit ShapeBuilder(RenderList& list) : list(list) {}

    // Maps the caller's coordinates into target pixels.
    void SetTransform(const Affine& toPixels) { xf = toPixels; }
    const Affine& Transform() const { return xf; }
    void SetBlend(BlendMode blend) {
        blend_ = blend;
        look_ = blend;
    }
    BlendMode Blend() const { return blend_; }
    // Shapes that look as if drawn with `look` (Alpha or Additive) but go into Premultiplied
    // batches, their colours premultiplied and, for Additive, their alpha 0. Shapes of both looks
    // then share one batch and keep their order: a flight of glowing balls is one batch, not two
    // per ball. Where a shape's colour and alpha both change across a triangle (a gradient that
    // fades), the premultiplied colour runs straight where a straight-alpha one bends, by up to a
    // quarter of the colour change times the alpha change.
    void SetPremultipliedLook(BlendMode look) {
        blend_ = BlendMode::Premultiplied;
        look_ = look;
    }
    void SetClip(const ClipRect& clip) { clip_ = clip; }

    void FillRect(float x, float y, float w, float h, const Color& c) { FillRoundedRect(x, y, w, h, {}, c); }
    void FillRoundedRect(float x, float y, float w, float h, const CornerRadii& radii, const Color& c);
    // A vertical gradient over a rounded rectangle (buttons, cards).
    void FillRoundedRectGradient(float x, float y, float w, float h, const CornerRadii& radii,
                                 const Color& top, const Color& bottom);
    void StrokeRoundedRect(float x, float y, float w, float h, const CornerRadii& radii, float width,
                           const Color& c);
    // Only the outer `bandPx` target pixels of FillRoundedRect, with the same edge: for a shape whose
    // middle something opaque covers (the shadow under a card), so the covered part costs no fill.
    // Fills the whole shape when the band would reach its middle.
    void FillRoundedRectBand(float x, float y, float w, float h, const CornerRadii& radii, float bandPx,
                             const Color& c);
    void FillCircle(Vec2 centre, float radius, const Color& c) { FillEllipse(centre, radius, radius, c); }
    // A disc whose colour runs from `inner` at the centre to `outer` at the rim (glows, balls).
    void FillRadialGradient(Vec2 centre, float radius, const Color& inner, const Color& outer);
    // The part of FillRadialGradient(centre, radius, inner, outer) outside `innerRadius`, with the
    // same colours there: a glow whose middle an opaque shape covers costs no fill under it, and its
    // colours vary over the band alone (see SetPremultipliedLook).
    void FillRadialGradientBand(Vec2 centre, float innerRadius, float radius, const Color& inner,
                                const Color& outer);
    void FillEllipse(Vec2 centre, float rx, float ry, const Color& c);
    void StrokeCircle(Vec2 centre, float radius, float width, const Color& c);
    // Convex or simple concave polygon, either winding.
    void FillPolygon(const std::vector<Vec2>& points, const Color& c);
    // One width per point; round joins and caps unless `cap` says otherwise.
    void StrokePolyline(const std::vector<Vec2>& points, const std::vector<float>& widths, const Color& c,
                        bool closed = false, LineCap cap = LineCap::Round);
    // The same with a colour per point (gradients along a line).
    void StrokePolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                        const std::vector<Color>& colors, bool closed, LineCap cap);
    void StrokeLine(Vec2 a, Vec2 b, float width, const Color& c, LineCap cap = LineCap::Round);
    // Ring segment between radii, from angle a0 to a1 (radians, clockwise on screen since y is down).
    void FillArc(Vec2 centre, float innerRadius, float outerRadius, float a0, float a1, const Color& c);
    // Each closed subpath filled as a simple polygon (no holes).
    void FillPath(const Path& path, const Color& c);
    void StrokePath(const Path& path, float width, const Color& c, LineCap cap = LineCap::Round);
    // A star with `points` tips (sparkles, rewards).
    void FillStar(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation,
                  const Color& c);

    // Number of segments used for a full circle of `radiusPx` target pixels drawn at `alpha`.
    static int SegmentsForRadius(float radiusPx, float alpha = 1);

private:
    // Polygon already in target pixels, its triangulation (indices into `px`), colour per point.
    // bandPx > 0: the triangulation is ignored and only a band that wide inside the edge is filled.
    void emitFilled(const std::vector<Vec2>& px, const std::vector<uint32_t>& tris,
                    const std::vector<Color>& cols, float bandPx = 0);
    void emitFilledPx(const std::vector<Vec2>& px, const Color& c);
    void strokePx(const std::vector<Vec2>& px, const std::vector<float>& halfWidths,
                  const std::vector<Color>& cols, bool closed, LineCap capStart, LineCap capEnd);
    void flush();
    uint32_t vertex(Vec2 p, const Color& c, float alpha);

    RenderList& list;
    Affine xf;
    BlendMode blend_ = BlendMode::Alpha;
    BlendMode look_ = BlendMode::Alpha;  // what the colours of a Premultiplied batch stand for
    ClipRect clip_;
    // Scratch for the shape being built; flushed into the list at the end of each call.
    std::vector<Vertex> verts;
    std::vector<uint32_t> idx;
};

// Ear-clipping triangulation of a simple polygon (either winding); indices into `points`.
std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& points);

}  // namespace hm
