// [SECTION] helpers
// [SECTION] Path
// [SECTION] triangulation
// [SECTION] filled shapes (inset core + one-pixel fringe)
// [SECTION] strokes (cross sections with round joins and caps)
#include "engine/shapes/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hm {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TWO_PI = 2.0f * PI;
// Points closer than this (target pixels) are merged; they only produce zero-length edges.
constexpr float MERGE_EPS = 1e-3f;
// A corner sharper than this gets its miter shortened so thin spikes do not shoot out.
constexpr float MAX_MITER = 4.0f;

float signedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += static_cast<double>(u.X) * v.Y - static_cast<double>(v.X) * u.Y;
    }
    return static_cast<float>(a * 0.5);
}

Vec2 leftNormal(Vec2 d) {
    return {-d.Y, d.X};
}

// Chords cut inside an arc; placing the points this much further out makes each chord's polygon
// cover the same area as the arc it stands for (θ = angle per segment).
float chordCompensation(float theta) {
    if (theta < 1e-4f) return 1.0f;
    return std::sqrt(theta / std::sin(theta));
}

}  // namespace

// [SECTION] Path

Path& Path::MoveTo(Vec2 p) {
    commands.push_back({Kind::Move, {p, {}, {}}});
    return *this;
}
Path& Path::LineTo(Vec2 p) {
    commands.push_back({Kind::Line, {p, {}, {}}});
    return *this;
}
Path& Path::QuadTo(Vec2 control, Vec2 end) {
    commands.push_back({Kind::Quad, {control, end, {}}});
    return *this;
}
Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 end) {
    commands.push_back({Kind::Cubic, {c1, c2, end}});
    return *this;
}
Path& Path::Close() {
    commands.push_back({Kind::Close, {}});
    return *this;
}

std::vector<Path::Polyline> Path::Flatten(const Affine& toPixels, float tolerancePx) const {
    std::vector<Polyline> out;
    Vec2 cur{};
    auto current = [&]() -> Polyline& {
        if (out.empty() || out.back().Closed) out.push_back({{cur}, false});
        return out.back();
    };
    const float tol = std::max(tolerancePx, 0.01f);
    for (const Command& c : commands) {
        switch (c.K) {
            case Kind::Move:
                cur = toPixels.Apply(c.P[0]);
                out.push_back({{cur}, false});
                break;
            case Kind::Line:
                cur = toPixels.Apply(c.P[0]);
                current().Points.push_back(cur);
                break;
            case Kind::Quad: {
                Polyline& pl = current();
                Vec2 p0 = cur, p1 = toPixels.Apply(c.P[0]), p2 = toPixels.Apply(c.P[1]);
                // Wang's bound: the flattening error of n even steps is at most dd / (8 n²) · 2.
                float dd = (p0 - p1 * 2.0f + p2).Length();
                int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dd * 0.25f / tol))), 1, 256);
                for (int i = 1; i <= n; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
                    pl.Points.push_back(p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t));
                }
                cur = p2;
                break;
            }
            case Kind::Cubic: {
                Polyline& pl = current();
                Vec2 p0 = cur, p1 = toPixels.Apply(c.P[0]), p2 = toPixels.Apply(c.P[1]),
                     p3 = toPixels.Apply(c.P[2]);
                float dd = std::max((p0 - p1 * 2.0f + p2).Length(), (p1 - p2 * 2.0f + p3).Length());
                int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(dd * 0.75f / tol))), 1, 256);
                for (int i = 1; i <= n; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(n), u = 1 - t;
                    pl.Points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) +
                                        p3 * (t * t * t));
                }
                cur = p3;
                break;
            }
            case Kind::Close:
                if (!out.empty() && !out.back().Closed) {
                    out.back().Closed = true;
                    cur = out.back().Points.front();
                }
                break;
        }
    }
    return out;
}

// [SECTION] triangulation

std::vector<uint32_t> TriangulatePolygon(const std::vector<Vec2>& pts) {
    std::vector<uint32_t> tris;
    const size_t n = pts.size();
    if (n < 3) return tris;
    const float orient = signedArea(pts) >= 0 ? 1.0f : -1.0f;
    std::vector<uint32_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint32_t>(i);

    auto isConvex = [&](uint32_t a, uint32_t b, uint32_t c) {
        return Cross(pts[b] - pts[a], pts[c] - pts[b]) * orient > 0;
    };
    auto inside = [&](Vec2 p, uint32_t a, uint32_t b, uint32_t c) {
        float d1 = Cross(pts[b] - pts[a], p - pts[a]) * orient;
        float d2 = Cross(pts[c] - pts[b], p - pts[b]) * orient;
        float d3 = Cross(pts[a] - pts[c], p - pts[c]) * orient;
        return d1 >= 0 && d2 >= 0 && d3 >= 0;
    };

    tris.reserve((n - 2) * 3);
    // Convex outlines (circles from curves, rounded shapes) need no ear search: a fan will do.
    bool convex = true;
    for (size_t k = 0; k < n && convex; ++k) {
        const Vec2 e0 = pts[(k + 1) % n] - pts[k], e1 = pts[(k + 2) % n] - pts[(k + 1) % n];
        convex = Cross(e0, e1) * orient >= 0;
    }
    if (convex) {
        for (uint32_t k = 1; k + 1 < n; ++k) tris.insert(tris.end(), {0u, k, k + 1});
        return tris;
    }
    size_t guard = 0;
    size_t i = 0;
    while (v.size() > 3) {
        const size_t m = v.size();
        uint32_t a = v[(i + m - 1) % m], b = v[i % m], c = v[(i + 1) % m];
        bool ear = isConvex(a, b, c);
        if (ear) {
            for (uint32_t k : v) {
                if (k == a || k == b || k == c) continue;
                if (pts[k] == pts[a] || pts[k] == pts[b] || pts[k] == pts[c]) continue;
                if (inside(pts[k], a, b, c)) {
                    ear = false;
                    break;
                }
            }
        }
        // A polygon that is not simple has no ear left somewhere; clip anyway rather than spin.
        if (ear || guard > m) {
            tris.insert(tris.end(), {a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i % m));
            guard = 0;
            if (i >= v.size()) i = 0;
        } else {
            ++guard;
            i = (i + 1) % m;
        }
    }
    tris.insert(tris.end(), {v[0], v[1], v[2]});
    return tris;
}

// [SECTION] filled shapes

int ShapeBuilder::SegmentsForRadius(float radiusPx, float alpha) {
    // Chord error of a quarter pixel at most, at full strength: a faint shape changes its edge
    // pixels in proportion to its alpha, so it can take a coarser outline for the same error in
    // colour (up to a pixel, at a quarter of full strength or less).
    const float r = std::max(radiusPx, 0.5f);
    const float tol = 0.25f / std::clamp(alpha, 0.25f, 1.0f);
    if (r <= tol) return 8;
    const float step = 2.0f * std::acos(std::max(1.0f - tol / r, -1.0f));
    return std::clamp(static_cast<int>(std::ceil(TWO_PI / step)), 8, 512);
}

uint32_t ShapeBuilder::vertex(Vec2 p, const Color& c, float alpha) {
    if (blend_ == BlendMode::Premultiplied && look_ != BlendMode::Premultiplied) {
        const float a = std::clamp(c.A * alpha, 0.0f, 1.0f);
        verts.push_back({p.X, p.Y, 0.5f, 0.5f, UnitToByte(c.R * a), UnitToByte(c.G * a), UnitToByte(c.B * a),
                         look_ == BlendMode::Additive ? uint8_t{0} : UnitToByte(a)});
    } else {
        verts.push_back({p.X, p.Y, 0.5f, 0.5f, UnitToByte(c.R), UnitToByte(c.G), UnitToByte(c.B),
                         UnitToByte(c.A * alpha)});
    }
    return static_cast<uint32_t>(verts.size() - 1);
}

void ShapeBuilder::flush() {
    if (!idx.empty() && !verts.empty()) {
        list.SetState(nullptr, blend_, clip_);
        const uint32_t base = list.AddVertices(verts.data(), static_cast<uint32_t>(verts.size()));
        if (base != 0)
            for (uint32_t& i : idx) i += base;
        list.AddIndices(idx.data(), static_cast<uint32_t>(idx.size()));
    }
    verts.clear();
    idx.clear();
}

void ShapeBuilder::emitFilled(const std::vector<Vec2>& rawPx, const std::vector<uint32_t>& rawTris,
                              const std::vector<Color>& rawCols, float bandPx) {
    // Merge coincident neighbours (pie slices, zero radii) and remap the triangulation onto them.
    std::vector<Vec2> px;
    std::vector<Color> cols;
    std::vector<uint32_t> remap(rawPx.size());
    for (size_t i = 0; i < rawPx.size(); ++i) {
        if (!px.empty() && (rawPx[i] - px.back()).Length() < MERGE_EPS) {
            remap[i] = static_cast<uint32_t>(px.size() - 1);
            continue;
        }
        remap[i] = static_cast<uint32_t>(px.size());
        px.push_back(rawPx[i]);
        cols.push_back(rawCols[i]);
    }
    while (px.size() > 1 && (px.front() - px.back()).Length() < MERGE_EPS) {
        for (uint32_t& r : remap)
            if (r == px.size() - 1) r = 0;
        px.pop_back();
        cols.pop_back();
    }
    const size_t n = px.size();
    if (n < 3) return;
    const float orient = signedArea(px) >= 0 ? 1.0f : -1.0f;

    // Outward offset per vertex: the averaged edge normal stretched to keep the edges parallel.
    std::vector<Vec2> offs(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = px[(i + n - 1) % n], cur = px[i], next = px[(i + 1) % n];
        Vec2 d0 = Normalized(cur - prev), d1 = Normalized(next - cur);
        // Right-hand normal is outward for a positively oriented polygon.
        Vec2 n0 = Vec2{d0.Y, -d0.X} * orient, n1 = Vec2{d1.Y, -d1.X} * orient;
        Vec2 m = Normalized(n0 + n1);
        float c = Dot(m, n1);
        float scale = c > 1.0f / MAX_MITER ? 1.0f / c : MAX_MITER;
        offs[i] = m * scale;
    }
    const uint32_t inner0 = static_cast<uint32_t>(verts.size());
    for (size_t i = 0; i < n; ++i) vertex(px[i] - offs[i] * 0.5f, cols[i], 1.0f);
    const uint32_t outer0 = static_cast<uint32_t>(verts.size());
    for (size_t i = 0; i < n; ++i) vertex(px[i] + offs[i] * 0.5f, cols[i], 0.0f);
    if (bandPx > 0) {
        // The band's inner contour is the edge moved in along the same offsets, so its edges stay
        // parallel to the outline and the outline itself is exactly the full shape's.
        const uint32_t band0 = static_cast<uint32_t>(verts.size());
        for (size_t i = 0; i < n; ++i) vertex(px[i] - offs[i] * bandPx, cols[i], 1.0f);
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t j = (i + 1) % static_cast<uint32_t>(n);
            idx.insert(idx.end(), {band0 + i, band0 + j, inner0 + j, band0 + i, inner0 + j, inner0 + i});
        }
    } else {
        for (size_t t = 0; t + 2 < rawTris.size(); t += 3) {
            uint32_t a = remap[rawTris[t]], b = remap[rawTris[t + 1]], c = remap[rawTris[t + 2]];
            if (a == b || b == c || a == c) continue;
            idx.insert(idx.end(), {inner0 + a, inner0 + b, inner0 + c});
        }
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % static_cast<uint32_t>(n);
        idx.insert(idx.end(), {inner0 + i, inner0 + j, outer0 + j, inner0 + i, outer0 + j, outer0 + i});
    }
}

void ShapeBuilder::emitFilledPx(const std::vector<Vec2>& px, const Color& c) {
    emitFilled(px, TriangulatePolygon(px), std::vector<Color>(px.size(), c));
}

namespace {

// Contour of a rounded rectangle in the caller's space; `segScale` maps a radius to target pixels.
std::vector<Vec2> roundedRectContour(float x, float y, float w, float h, CornerRadii r, float segScale) {
    const float lim = std::max(0.0f, std::min(w, h) * 0.5f);
    const float rad[4] = {std::clamp(r.TopLeft, 0.0f, lim), std::clamp(r.TopRight, 0.0f, lim),
                          std::clamp(r.BottomRight, 0.0f, lim), std::clamp(r.BottomLeft, 0.0f, lim)};
    const Vec2 centre[4] = {{x + rad[0], y + rad[0]},
                            {x + w - rad[1], y + rad[1]},
                            {x + w - rad[2], y + h - rad[2]},
                            {x + rad[3], y + h - rad[3]}};
    const float start[4] = {PI, 1.5f * PI, 0.0f, 0.5f * PI};  // y down: clockwise on screen
    std::vector<Vec2> pts;
    for (int k = 0; k < 4; ++k) {
        if (rad[k] * segScale < 0.05f) {
            pts.push_back(centre[k]);
            continue;
        }
        int seg = std::max(2, ShapeBuilder::SegmentsForRadius(rad[k] * segScale) / 4);
        // Only the interior arc points move out; the end points stay on the straight sides.
        const float f = chordCompensation(0.5f * PI / static_cast<float>(seg));
        for (int i = 0; i <= seg; ++i) {
            float a = start[k] + 0.5f * PI * static_cast<float>(i) / static_cast<float>(seg);
            float rr = (i == 0 || i == seg) ? rad[k] : rad[k] * f;
            pts.push_back({centre[k].X + std::cos(a) * rr, centre[k].Y + std::sin(a) * rr});
        }
    }
    return pts;
}

std::vector<uint32_t> fan(size_t n) {
    std::vector<uint32_t> t;
    for (uint32_t i = 1; i + 1 < n; ++i) t.insert(t.end(), {0u, i, i + 1});
    return t;
}

}  // namespace

void ShapeBuilder::FillRoundedRect(float x, float y, float w, float h, const CornerRadii& radii,
                                   const Color& c) {
    if (w <= 0 || h <= 0) return;
    std::vector<Vec2> pts = roundedRectContour(x, y, w, h, radii, xf.Scale());
    for (Vec2& p : pts) p = xf.Apply(p);
    emitFilled(pts, fan(pts.size()), std::vector<Color>(pts.size(), c));
    flush();
}

void ShapeBuilder::FillRoundedRectBand(float x, float y, float w, float h, const CornerRadii& radii,
                                       float bandPx, const Color& c) {
    if (w <= 0 || h <= 0) return;
    // The inner contour stays a simple polygon while the band is narrower than every corner's
    // radius and than half the shape; beyond that the whole shape is as cheap.
    const float s = xf.Scale();
    const float minRadius = std::min({radii.TopLeft, radii.TopRight, radii.BottomRight, radii.BottomLeft});
    if (bandPx >= minRadius * s || bandPx * 2 >= std::min(w, h) * s) {
        FillRoundedRect(x, y, w, h, radii, c);
        return;
    }
    std::vector<Vec2> pts = roundedRectContour(x, y, w, h, radii, s);
    for (Vec2& p : pts) p = xf.Apply(p);
    emitFilled(pts, {}, std::vector<Color>(pts.size(), c), bandPx);
    flush();
}

void ShapeBuilder::FillRoundedRectGradient(float x, float y, float w, float h, const CornerRadii& radii,
                                           const Color& top, const Color& bottom) {
    if (w <= 0 || h <= 0) return;
    std::vector<Vec2> pts = roundedRectContour(x, y, w, h, radii, xf.Scale());
    std::vector<Color> cols;
    for (Vec2& p : pts) {
        cols.push_back(LerpColor(top, bottom, std::clamp((p.Y - y) / h, 0.0f, 1.0f)));
        p = xf.Apply(p);
    }
    emitFilled(pts, fan(pts.size()), cols);
    flush();
}

void ShapeBuilder::StrokeRoundedRect(float x, float y, float w, float h, const CornerRadii& radii,
                                     float width, const Color& c) {
    if (w <= 0 || h <= 0) return;
    std::vector<Vec2> pts = roundedRectContour(x, y, w, h, radii, xf.Scale());
    for (Vec2& p : pts) p = xf.Apply(p);
    strokePx(pts, std::vector<float>(pts.size(), width * xf.Scale() * 0.5f),
             std::vector<Color>(pts.size(), c), true, LineCap::Butt, LineCap::Butt);
    flush();
}

void ShapeBuilder::FillEllipse(Vec2 centre, float rx, float ry, const Color& c) {
    if (rx <= 0 || ry <= 0) return;
    const int n = SegmentsForRadius(std::max(rx, ry) * xf.Scale(), c.A);
    const float f = chordCompensation(TWO_PI / static_cast<float>(n));
    rx *= f;
    ry *= f;
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = xf.Apply({centre.X + std::cos(a) * rx, centre.Y + std::sin(a) * ry});
    }
    emitFilled(pts, fan(pts.size()), std::vector<Color>(pts.size(), c));
    flush();
}

void ShapeBuilder::FillRadialGradient(Vec2 centre, float radius, const Color& inner, const Color& outer) {
    if (radius <= 0) return;
    const int n = SegmentsForRadius(radius * xf.Scale(), std::max(inner.A, outer.A));
    radius *= chordCompensation(TWO_PI / static_cast<float>(n));
    const Vec2 cpx = xf.Apply(centre);
    const uint32_t mid = vertex(cpx, inner, 1.0f);
    const uint32_t ring0 = static_cast<uint32_t>(verts.size());
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] =
            xf.Apply({centre.X + std::cos(a) * radius, centre.Y + std::sin(a) * radius});
    }
    for (const Vec2& p : pts) vertex(p + Normalized(cpx - p) * 0.5f, outer, 1.0f);
    // A glow that fades to nothing at its rim has no edge to smooth: its fringe would only cover
    // pixels at alpha 0.
    const bool fringe = UnitToByte(outer.A) > 0;
    const uint32_t fr0 = static_cast<uint32_t>(verts.size());
    if (fringe)
        for (const Vec2& p : pts) vertex(p - Normalized(cpx - p) * 0.5f, outer, 0.0f);
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        uint32_t j = (i + 1) % static_cast<uint32_t>(n);
        idx.insert(idx.end(), {mid, ring0 + i, ring0 + j});
        if (fringe) idx.insert(idx.end(), {ring0 + i, ring0 + j, fr0 + j, ring0 + i, fr0 + j, fr0 + i});
    }
    flush();
}

void ShapeBuilder::FillRadialGradientBand(Vec2 centre, float innerRadius, float radius, const Color& inner,
                                          const Color& outer) {
    if (innerRadius <= 0) {
        FillRadialGradient(centre, radius, inner, outer);
        return;
    }
    if (radius <= innerRadius) return;
    // The same outline and rim as the whole disc, so the band's outer edge is the disc's.
    const int n = SegmentsForRadius(radius * xf.Scale(), std::max(inner.A, outer.A));
    const float f = chordCompensation(TWO_PI / static_cast<float>(n));
    const float rim = radius * f;
    const Vec2 cpx = xf.Apply(centre);
    // The disc's colour at the band's inner edge: the disc runs from its centre to its rim vertices,
    // half a pixel inside the rim.
    const float s = xf.Scale();
    const float t = std::clamp(innerRadius * s / std::max(rim * s - 0.5f, 1e-3f), 0.0f, 1.0f);
    const Color at = LerpColor(inner, outer, t);
    const uint32_t in0 = static_cast<uint32_t>(verts.size());
    std::vector<Vec2> pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float a = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
        vertex(xf.Apply({centre.X + std::cos(a) * innerRadius, centre.Y + std::sin(a) * innerRadius}), at,
               1.0f);
        pts[static_cast<size_t>(i)] = xf.Apply({centre.X + std::cos(a) * rim, centre.Y + std::sin(a) * rim});
    }
    const uint32_t ring0 = static_cast<uint32_t>(verts.size());
    for (const Vec2& p : pts) vertex(p + Normalized(cpx - p) * 0.5f, outer, 1.0f);
    const bool fringe = UnitToByte(outer.A) > 0;
    const uint32_t fr0 = static_cast<uint32_t>(verts.size());
    if (fringe)
        for (const Vec2& p : pts) vertex(p - Normalized(cpx - p) * 0.5f, outer, 0.0f);
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
        const uint32_t j = (i + 1) % static_cast<uint32_t>(n);
        idx.insert(idx.end(), {in0 + i, ring0 + i, ring0 + j, in0 + i, ring0 + j, in0 + j});
        if (fringe) idx.insert(idx.end(), {ring0 + i, ring0 + j, fr0 + j, ring0 + i, fr0 + j, fr0 + i});
    }
    flush();
}

void ShapeBuilder::StrokeCircle(Vec2 centre, float radius, float width, const Color& c) {
    FillArc(centre, radius - width * 0.5f, radius + width * 0.5f, 0.0f, TWO_PI, c);
}

void ShapeBuilder::FillPolygon(const std::vector<Vec2>& points, const Color& c) {
    if (points.size() < 3) return;
    std::vector<Vec2> px(points.size());
    for (size_t i = 0; i < points.size(); ++i) px[i] = xf.Apply(points[i]);
    emitFilledPx(px, c);
    flush();
}

void ShapeBuilder::FillStar(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation,
                            const Color& c) {
    if (points < 2 || outerRadius <= 0) return;
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        float a = rotation - 0.5f * PI + PI * static_cast<float>(i) / static_cast<float>(points);
        pts.push_back({centre.X + std::cos(a) * r, centre.Y + std::sin(a) * r});
    }
    FillPolygon(pts, c);
}

void ShapeBuilder::FillArc(Vec2 centre, float innerRadius, float outerRadius, float a0, float a1,
                           const Color& c) {
    innerRadius = std::max(innerRadius, 0.0f);
    if (outerRadius <= innerRadius || a1 == a0) return;
    if (a1 < a0) std::swap(a0, a1);
    const float sweep = std::min(a1 - a0, TWO_PI);
    const bool full = sweep >= TWO_PI - 1e-4f;
    const float s = xf.Scale();
    const int n = std::max(
        2,
        static_cast<int>(std::ceil(static_cast<float>(SegmentsForRadius(outerRadius * s)) * sweep / TWO_PI)));
    auto at = [&](float r, int i) {
        float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(n);
        return xf.Apply({centre.X + std::cos(a) * r, centre.Y + std::sin(a) * r});
    };
    if (full) {
        // A full ring has two contours; stroke its mid-circle instead so both edges get a fringe.
        std::vector<Vec2> mid;
        for (int i = 0; i < n; ++i) mid.push_back(at((innerRadius + outerRadius) * 0.5f, i));
        strokePx(mid, std::vector<float>(mid.size(), (outerRadius - innerRadius) * 0.5f * s),
                 std::vector<Color>(mid.size(), c), true, LineCap::Butt, LineCap::Butt);
        flush();
        return;
    }
    std::vector<Vec2> pts;
    std::vector<uint32_t> tris;
    if (innerRadius * s < 0.5f) {  // a pie slice
        pts.push_back(xf.Apply(centre));
        for (int i = 0; i <= n; ++i) pts.push_back(at(outerRadius, i));
        tris = fan(pts.size());
    } else {
        for (int i = 0; i <= n; ++i) pts.push_back(at(outerRadius, i));
        for (int i = n; i >= 0; --i) pts.push_back(at(innerRadius, i));
        const uint32_t m = static_cast<uint32_t>(n + 1), total = 2 * m;
        for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
            uint32_t o0 = i, o1 = i + 1, in0 = total - 1 - i, in1 = total - 2 - i;
            tris.insert(tris.end(), {o0, o1, in1, o0, in1, in0});
        }
    }
    emitFilled(pts, tris, std::vector<Color>(pts.size(), c));
    flush();
}

void ShapeBuilder::FillPath(const Path& path, const Color& c) {
    for (const Path::Polyline& pl : path.Flatten(xf))
        if (pl.Points.size() >= 3) emitFilledPx(pl.Points, c);
    flush();
}

void ShapeBuilder::StrokePath(const Path& path, float width, const Color& c, LineCap cap) {
    const float h = width * xf.Scale() * 0.5f;
    for (const Path::Polyline& pl : path.Flatten(xf))
        strokePx(pl.Points, std::vector<float>(pl.Points.size(), h), std::vector<Color>(pl.Points.size(), c),
                 pl.Closed, cap, cap);
    flush();
}

// [SECTION] strokes

void ShapeBuilder::StrokeLine(Vec2 a, Vec2 b, float width, const Color& c, LineCap cap) {
    StrokePolyline({a, b}, {width, width}, c, false, cap);
}

void ShapeBuilder::StrokePolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                                  const Color& c, bool closed, LineCap cap) {
    StrokePolyline(points, widths, std::vector<Color>(points.size(), c), closed, cap);
}

void ShapeBuilder::StrokePolyline(const std::vector<Vec2>& points, const std::vector<float>& widths,
                                  const std::vector<Color>& colors, bool closed, LineCap cap) {
    const size_t n = std::min({points.size(), widths.size(), colors.size()});
    if (n == 0) return;
    std::vector<Vec2> px(n);
    std::vector<float> hw(n);
    std::vector<Color> cols(colors.begin(), colors.begin() + static_cast<std::ptrdiff_t>(n));
    const float s = xf.Scale();
    for (size_t i = 0; i < n; ++i) {
        px[i] = xf.Apply(points[i]);
        hw[i] = std::max(widths[i], 0.0f) * s * 0.5f;
    }
    strokePx(px, hw, cols, closed, cap, cap);
    flush();
}

namespace {

// One cross section of a stroke: the point, the left and right outward directions (scaled so that
// multiplying by a half width gives the offset) and the half width.
struct Section {
    Vec2 P, UL, UR;
    float H;
    Color C;
    float Alpha;   // 0 for the sections that end a butt cap's fringe
    size_t Point;  // index of the stroke point it belongs to
};

}  // namespace

void ShapeBuilder::strokePx(const std::vector<Vec2>& rawPx, const std::vector<float>& rawHw,
                            const std::vector<Color>& rawCols, bool closed, LineCap capStart,
                            LineCap capEnd) {
    std::vector<Vec2> px;
    std::vector<float> hw;
    std::vector<Color> cols;
    for (size_t i = 0; i < rawPx.size(); ++i) {
        if (!px.empty() && (rawPx[i] - px.back()).Length() < MERGE_EPS) {
            hw.back() = std::max(hw.back(), rawHw[i]);
            continue;
        }
        px.push_back(rawPx[i]);
        hw.push_back(rawHw[i]);
        cols.push_back(rawCols[i]);
    }
    if (closed)
        while (px.size() > 1 && (px.front() - px.back()).Length() < MERGE_EPS) {
            px.pop_back();
            hw.pop_back();
            cols.pop_back();
        }
    const size_t n = px.size();
    if (n == 0) return;
    if (closed && n < 3) closed = false;
    if (n == 1) {
        if (capStart == LineCap::Round && hw[0] > 0) {
            std::vector<Vec2> ring;
            const int seg = SegmentsForRadius(hw[0]);
            const float f = chordCompensation(TWO_PI / static_cast<float>(seg));
            for (int i = 0; i < seg; ++i) {
                float a = TWO_PI * static_cast<float>(i) / static_cast<float>(seg);
                ring.push_back(px[0] + Vec2{std::cos(a), std::sin(a)} * (hw[0] * f));
            }
            emitFilled(ring, fan(ring.size()), std::vector<Color>(ring.size(), cols[0]));
        }
        return;
    }

    // A turn so sharp that the inner edges meet beyond the shorter segment would fold the strip
    // over itself (a scribble doubling back): split there into two strokes meeting at a round end.
    if (!closed)
        for (size_t i = 1; i + 1 < n; ++i) {
            const Vec2 a = px[i] - px[i - 1], b = px[i + 1] - px[i];
            const Vec2 d0 = Normalized(a), d1 = Normalized(b);
            const float turn = std::fabs(std::atan2(Cross(d0, d1), Dot(d0, d1)));
            const bool folds =
                turn > 2.6f || hw[i] * std::tan(turn * 0.5f) > std::min(a.Length(), b.Length());
            if (!folds) continue;
            const auto first = static_cast<std::ptrdiff_t>(i + 1);
            const auto rest = static_cast<std::ptrdiff_t>(i);
            strokePx({px.begin(), px.begin() + first}, {hw.begin(), hw.begin() + first},
                     {cols.begin(), cols.begin() + first}, false, capStart, LineCap::Round);
            strokePx({px.begin() + rest, px.end()}, {hw.begin() + rest, hw.end()},
                     {cols.begin() + rest, cols.end()}, false, LineCap::Round, capEnd);
            return;
        }

    std::vector<Section> secs;
    auto dirOf = [&](size_t i) {  // direction of segment i → i+1
        return Normalized(px[(i + 1) % n] - px[i]);
    };
    auto addCap = [&](size_t i, Vec2 d, bool start) {
        const Vec2 nl = leftNormal(d);
        const float h = hw[i];
        if ((start ? capStart : capEnd) == LineCap::Butt) {
            // Half a pixel beyond the end fades out; half a pixel inside is full.
            Vec2 back = d * (start ? -0.5f : 0.5f);
            Section outer{px[i] + back, nl, -nl, h, cols[i], 0.0f, i};
            Section inner{px[i] - back, nl, -nl, h, cols[i], 1.0f, i};
            if (start) {
                secs.push_back(outer);
                secs.push_back(inner);
            } else {
                secs.push_back(inner);
                secs.push_back(outer);
            }
            return;
        }
        const int seg = std::max(2, SegmentsForRadius(h + 0.5f) / 4);
        const float f = chordCompensation(0.5f * PI / static_cast<float>(seg));
        for (int k = 0; k <= seg; ++k) {
            int kk = start ? k : seg - k;
            float th = 0.5f * PI * static_cast<float>(kk) / static_cast<float>(seg);
            Vec2 along = d * (start ? -std::cos(th) : std::cos(th));
            float ff = kk == seg ? 1.0f : f;
            secs.push_back({px[i], (along + nl * std::sin(th)) * ff, (along - nl * std::sin(th)) * ff, h,
                            cols[i], 1.0f, i});
        }
    };
    auto addJoin = [&](size_t i, Vec2 d0, Vec2 d1) {
        const Vec2 n0 = leftNormal(d0), n1 = leftNormal(d1);
        const float turn = std::atan2(Cross(d0, d1), Dot(d0, d1));
        Vec2 m = Normalized(n0 + n1);
        if (m == Vec2{0, 0}) m = n0;  // a full reversal
        float c = Dot(m, n0);
        Vec2 miter = m * (c > 1.0f / MAX_MITER ? 1.0f / c : MAX_MITER);
        const float h = hw[i];
        // Nearly straight, or a line so thin that the mitre's corner stays within a quarter pixel of
        // the round join (a pen stroke curving through many short pieces): a single mitred section.
        const float halfTurn = std::fabs(turn) * 0.5f;
        if (std::fabs(turn) < 0.15f || (halfTurn < 0.7f && h * (1.0f / std::cos(halfTurn) - 1.0f) < 0.25f)) {
            secs.push_back({px[i], miter, -miter, h, cols[i], 1.0f, i});
            return;
        }
        // The outer side goes round an arc; the inner side stays at the mitre point.
        const bool outerLeft = turn < 0;
        const int seg =
            std::max(1, static_cast<int>(std::ceil(static_cast<float>(SegmentsForRadius(h + 0.5f)) *
                                                   std::fabs(turn) / TWO_PI)));
        const float f = chordCompensation(std::fabs(turn) / static_cast<float>(seg));
        for (int k = 0; k <= seg; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(seg);
            float a = turn * t;
            Vec2 base = outerLeft ? n0 : -n0;
            float ca = std::cos(a), sa = std::sin(a);
            Vec2 u = Vec2{base.X * ca - base.Y * sa, base.X * sa + base.Y * ca} *
                     ((k == 0 || k == seg) ? 1.0f : f);
            if (outerLeft)
                secs.push_back({px[i], u, -miter, h, cols[i], 1.0f, i});
            else
                secs.push_back({px[i], miter, u, h, cols[i], 1.0f, i});
        }
    };

    if (closed) {
        for (size_t i = 0; i < n; ++i) addJoin(i, dirOf((i + n - 1) % n), dirOf(i));
    } else {
        addCap(0, dirOf(0), true);
        for (size_t i = 1; i + 1 < n; ++i) addJoin(i, dirOf(i - 1), dirOf(i));
        addCap(n - 1, dirOf(n - 2), false);
    }

    // A line thinner than a pixel keeps its coverage by fading instead of shrinking. The fade looks
    // at the neighbours too: the zero-width tip of a taper must not fade the whole segment before it.
    std::vector<float> fade(n);
    for (size_t i = 0; i < n; ++i) {
        float h = hw[i];
        if (i > 0 || closed) h = std::max(h, hw[(i + n - 1) % n]);
        if (i + 1 < n || closed) h = std::max(h, hw[(i + 1) % n]);
        fade[i] = std::min(1.0f, 2.0f * h);
    }
    // Four vertices per section: left fringe, left core, right core, right fringe.
    const uint32_t first = static_cast<uint32_t>(verts.size());
    for (const Section& s : secs) {
        const float core = std::max(s.H - 0.5f, 0.0f), fringe = core + 1.0f;
        const float a = fade[s.Point] * s.Alpha;
        vertex(s.P + s.UL * fringe, s.C, 0.0f);
        vertex(s.P + s.UL * core, s.C, a);
        vertex(s.P + s.UR * core, s.C, a);
        vertex(s.P + s.UR * fringe, s.C, 0.0f);
    }
    const uint32_t count = static_cast<uint32_t>(secs.size());
    auto connect = [&](uint32_t sa, uint32_t sb) {
        const uint32_t a = first + sa * 4, b = first + sb * 4;
        for (uint32_t k = 0; k < 3; ++k)
            idx.insert(idx.end(), {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
    };
    for (uint32_t k = 0; k + 1 < count; ++k) connect(k, k + 1);
    if (closed) connect(count - 1, 0);
}

}  // namespace hm
