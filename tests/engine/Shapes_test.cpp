#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/RenderList.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Covered area: each triangle contributes its area times its mean vertex alpha (alpha is linear
// across a triangle), so overlaps count twice and a missing piece shows as a shortfall.
double coverage(const RenderList& list) {
    double sum = 0;
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    for (size_t t = 0; t + 2 < ix.size(); t += 3) {
        const Vertex &a = v[ix[t]], &b = v[ix[t + 1]], &c = v[ix[t + 2]];
        double area = std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) * 0.5;
        sum += area * (a.A + b.A + c.A) / (3.0 * 255.0);
    }
    return sum;
}

struct Fixture {
    RenderList list;
    ShapeBuilder sb{list};
};

TEST(Shapes, CircleAndEllipseCoverTheirArea) {
    for (float scale : {0.5f, 1.0f, 4.0f}) {
        Fixture f;
        f.sb.SetTransform(Affine::ScaleBy(scale, scale));
        f.sb.FillCircle({100, 100}, 40, Color::Hex(0x68331C));
        const double r = 40.0 * scale;
        EXPECT_NEAR(coverage(f.list), PI * r * r, PI * r * r * 0.01) << "scale " << scale;
        // N rim points: a fan of N-2 core triangles and 2N fringe triangles.
        const int n = ShapeBuilder::SegmentsForRadius(static_cast<float>(r));
        EXPECT_EQ(f.list.TriangleCount(), static_cast<uint32_t>(3 * n - 2));
    }
    Fixture e;
    e.sb.FillEllipse({0, 0}, 50, 20, Color{});
    EXPECT_NEAR(coverage(e.list), PI * 50 * 20, PI * 50 * 20 * 0.01);
}

// A faint shape's edge pixels change in proportion to its alpha, so it takes a coarser outline for
// the same error in colour; its area stays the circle's. A glow fading to nothing at its rim has no
// edge to smooth and gets no fringe.
TEST(Shapes, FaintCirclesTakeFewerSegmentsAndFadedRimsNoFringe) {
    const double r = 20;
    uint32_t previous = 0;
    for (float alpha : {1.0f, 0.5f, 0.25f, 0.1f}) {
        SCOPED_TRACE(alpha);
        Fixture f;
        f.sb.FillCircle({100, 100}, static_cast<float>(r), Color::White().WithAlpha(alpha));
        const double stored = std::round(alpha * 255) / 255;  // vertex alpha is a byte
        EXPECT_NEAR(coverage(f.list) / stored, PI * r * r, PI * r * r * 0.01);
        if (previous) {
            EXPECT_LE(f.list.TriangleCount(), previous);
        }
        previous = f.list.TriangleCount();
    }
    Fixture full, faint;
    full.sb.FillCircle({100, 100}, 20, Color::White());
    faint.sb.FillCircle({100, 100}, 20, Color::White().WithAlpha(0.25f));
    EXPECT_LT(faint.list.TriangleCount() * 3, full.list.TriangleCount() * 2);

    Fixture glow, rimmed;
    glow.sb.FillRadialGradient({100, 100}, 20, Color::White(), Color::White().WithAlpha(0));
    rimmed.sb.FillRadialGradient({100, 100}, 20, Color::White(), Color::White().WithAlpha(0.5f));
    const auto n = static_cast<uint32_t>(ShapeBuilder::SegmentsForRadius(20));
    EXPECT_EQ(glow.list.TriangleCount(), n);
    EXPECT_EQ(rimmed.list.TriangleCount(), 3 * n);
}

TEST(Shapes, FringeIsOnePixelInTargetSpaceAndTransparentOutside) {
    Fixture f;
    f.sb.SetTransform(Affine::Translate(200, 200) * Affine::ScaleBy(8, 8));
    f.sb.FillCircle({0, 0}, 10, Color{});  // 80 px radius on the target
    // Rim points sit a fraction of a pixel outside r so the chords keep the area; the fringe is one
    // target pixel wide around them (not 8/2: it does not scale with the view).
    int outer = 0;
    float outerD = 0, innerD = 0;
    for (const Vertex& v : f.list.Vertices()) {
        const float d = std::hypot(v.X - 200, v.Y - 200);
        ASSERT_NEAR(d, 80.0f, 0.8f);
        if (d > 80.2f) {
            ++outer;
            EXPECT_EQ(v.A, 0);
            outerD = d;
        } else {
            EXPECT_EQ(v.A, 255);
            innerD = d;
        }
    }
    EXPECT_GT(outer, 0);
    EXPECT_NEAR(outerD - innerD, 1.0f, 0.01f);
    ASSERT_EQ(f.list.Batches().size(), 1u);
    EXPECT_EQ(f.list.Batches()[0].Tex, nullptr);
}

TEST(Shapes, RoundedRectsAndPolygons) {
    struct Case {
        const char* name;
        std::function<void(ShapeBuilder&)> draw;
        double area;
    };
    const double r = 20;
    const std::vector<Case> cases = {
        {"square corners", [](ShapeBuilder& s) { s.FillRect(10, 10, 200, 100, Color{}); }, 200.0 * 100},
        {"rounded all",
         [](ShapeBuilder& s) { s.FillRoundedRect(10, 10, 200, 100, CornerRadii::All(20), Color{}); },
         200.0 * 100 - 4 * r * r + PI * r * r},
        {"one rounded corner",
         [](ShapeBuilder& s) {
             s.FillRoundedRect(0, 0, 200, 100, {0, 20, 0, 0}, Color{});
         },
         200.0 * 100 - r * r + PI * r * r / 4},
        {"radius clamped to half the side",
         [](ShapeBuilder& s) { s.FillRoundedRect(0, 0, 100, 40, CornerRadii::All(500), Color{}); },
         60.0 * 40 + PI * 20 * 20},
        {"concave L",
         [](ShapeBuilder& s) {
             s.FillPolygon({{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}}, Color{});
         },
         100.0 * 40 + 40.0 * 60},
        {"concave L reversed",
         [](ShapeBuilder& s) {
             s.FillPolygon({{0, 100}, {40, 100}, {40, 40}, {100, 40}, {100, 0}, {0, 0}}, Color{});
         },
         100.0 * 40 + 40.0 * 60},
        // A five-pointed star of radii R, r has area 5 R r sin(36°).
        {"star",
         [](ShapeBuilder& s) {
             s.FillStar({100, 100}, 80, 35, 5, 0, Color{});
         },
         5 * 80.0 * 35 * std::sin(PI / 5)},
        {"pie slice",
         [](ShapeBuilder& s) {
             s.FillArc({0, 0}, 0, 50, 0, PI / 2, Color{});
         },
         PI * 2500 / 4},
        {"ring segment",
         [](ShapeBuilder& s) {
             s.FillArc({0, 0}, 30, 50, 0, PI, Color{});
         },
         PI * (2500 - 900) / 2},
        {"full ring",
         [](ShapeBuilder& s) {
             s.StrokeCircle({0, 0}, 40, 20, Color{});
         },
         PI * (2500 - 900)},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.draw(f.sb);
        EXPECT_NEAR(coverage(f.list), c.area, c.area * 0.01 + 2.0) << c.name;
    }
}

TEST(Shapes, PolylineCoverageMatchesTheSweptDisc) {
    // A stroke with round caps and joins is the path swept by a disc: 2 r L + π r², with no overlap
    // counted twice at the joins.
    struct Case {
        std::vector<Vec2> pts;
        double length;
    };
    const std::vector<Case> cases = {
        {{{0, 0}, {200, 0}}, 200},
        {{{0, 0}, {200, 0}, {200, 150}}, 350},  // right angle
        {{{0, 0}, {100, 0}, {150, 80}, {80, 160}}, 100 + std::hypot(50.0, 80.0) + std::hypot(70.0, 80.0)},
        {{{0, 0}, {100, 0}, {100, 0}, {100, 100}}, 200},  // duplicate point
    };
    const float w = 16, rr = 8;
    for (const Case& c : cases) {
        Fixture f;
        f.sb.StrokePolyline(c.pts, std::vector<float>(c.pts.size(), w), Color{});
        const double expect = 2 * rr * c.length + PI * rr * rr;
        EXPECT_NEAR(coverage(f.list), expect, expect * 0.015) << c.pts.size() << " points";
    }
    // Doubling back: the stroke splits into two pieces that meet at a round end instead of folding
    // its strip inside out, so its coverage is the two pieces' (their overlap counted twice).
    {
        Fixture f;
        const std::vector<Vec2> pts{{0, 0}, {200, 0}, {10, 12}};
        f.sb.StrokePolyline(pts, {16, 16, 16}, Color{});
        const double l2 = std::hypot(190.0, 12.0);
        const double expect = (2 * rr * 200 + PI * rr * rr) + (2 * rr * l2 + PI * rr * rr);
        EXPECT_NEAR(coverage(f.list), expect, expect * 0.015);
    }
    // Butt caps: exactly the rectangle.
    Fixture b;
    b.sb.StrokeLine({0, 0}, {100, 0}, 10, Color{}, LineCap::Butt);
    EXPECT_NEAR(coverage(b.list), 1000.0, 10.0);
}

TEST(Shapes, PolylineWidthPerPointAndThinLines) {
    // Widening from 0 to 20 along 100 px: a trapezoid plus the end cap's half disc.
    Fixture f;
    f.sb.StrokePolyline({{0, 0}, {100, 0}}, {0, 20}, Color{});
    EXPECT_NEAR(coverage(f.list), 0.5 * 100 * 20 + PI * 100 / 2, 60.0);
    // Sub-pixel widths fade rather than vanish: the coverage still equals width × length.
    Fixture t;
    t.sb.StrokeLine({0, 0}, {300, 0}, 0.5f, Color{}, LineCap::Butt);
    EXPECT_NEAR(coverage(t.list), 150.0, 15.0);
    // A zero-width stroke draws nothing visible.
    Fixture z;
    z.sb.StrokePolyline({{0, 0}, {50, 0}, {90, 40}}, {0, 0, 0}, Color{});
    EXPECT_NEAR(coverage(z.list), 0.0, 1e-6);
    // One point with a round cap is a dot; with butt caps nothing.
    Fixture d;
    d.sb.StrokePolyline({{5, 5}}, {10}, Color{});
    EXPECT_NEAR(coverage(d.list), PI * 25, PI * 25 * 0.02);
    Fixture e;
    e.sb.StrokePolyline({{5, 5}}, {10}, Color{}, false, LineCap::Butt);
    EXPECT_EQ(e.list.TriangleCount(), 0u);
}

TEST(Shapes, BezierPathsFillAndStroke) {
    // A circle from four cubic arcs (k = 0.5523): the fill covers ≈ π r².
    const float r = 60, k = 0.5523f * r;
    Path p;
    p.MoveTo({r, 0})
        .CubicTo({r, k}, {k, r}, {0, r})
        .CubicTo({-k, r}, {-r, k}, {-r, 0})
        .CubicTo({-r, -k}, {-k, -r}, {0, -r})
        .CubicTo({k, -r}, {r, -k}, {r, 0})
        .Close();
    Fixture f;
    f.sb.SetTransform(Affine::Translate(100, 100));
    f.sb.FillPath(p, Color{});
    EXPECT_NEAR(coverage(f.list), PI * r * r, PI * r * r * 0.01);
    // The flattened curve stays on the circle within the tolerance.
    for (const auto& pl : p.Flatten(Affine{}, 0.25f))
        for (const Vec2& q : pl.Points) EXPECT_NEAR(q.Length(), r, 0.35f);

    // Stroked: a closed ring of width 4 around the same curve.
    Fixture s;
    s.sb.StrokePath(p, 4, Color{});
    EXPECT_NEAR(coverage(s.list), 2 * PI * r * 4, 2 * PI * r * 4 * 0.02);
    // A quadratic arch, stroked open.
    Path q;
    q.MoveTo({0, 0}).QuadTo({50, -80}, {100, 0});
    Fixture qs;
    qs.sb.StrokePath(q, 6, Color{});
    EXPECT_GT(coverage(qs.list), 6.0 * 100);
    EXPECT_GT(q.Flatten(Affine{}).front().Points.size(), 4u);
}

TEST(Shapes, ConsecutiveShapesShareABatchUntilBlendChanges) {
    Fixture f;
    f.sb.FillCircle({10, 10}, 5, Color{});
    f.sb.FillRect(0, 0, 5, 5, Color{});
    EXPECT_EQ(f.list.Batches().size(), 1u);
    f.sb.SetBlend(BlendMode::Additive);
    f.sb.FillCircle({10, 10}, 5, Color{});
    ASSERT_EQ(f.list.Batches().size(), 2u);
    EXPECT_EQ(f.list.Batches()[1].Blend, BlendMode::Additive);
    for (uint32_t i : f.list.Indices()) ASSERT_LT(i, f.list.Vertices().size());
}

// Additive and alpha shapes drawn premultiplied share one batch and give the blend the same
// terms: colour times alpha, and an alpha of 0 for the additive ones so nothing below dims.
TEST(Shapes, PremultipliedLooksShareABatchAndCarryTheTermsOfTheirBlend) {
    Fixture f;
    const Color glow = Color::Hex(0xFFD36B, 0.5f);
    f.sb.SetPremultipliedLook(BlendMode::Additive);
    f.sb.FillCircle({10, 10}, 5, glow);
    const size_t additiveEnd = f.list.Vertices().size();
    f.sb.SetPremultipliedLook(BlendMode::Alpha);
    f.sb.FillCircle({30, 10}, 5, glow);
    ASSERT_EQ(f.list.Batches().size(), 1u);
    EXPECT_EQ(f.list.Batches()[0].Blend, BlendMode::Premultiplied);
    const Vertex& add = f.list.Vertices().front();  // a rim point at full strength
    EXPECT_EQ(add.A, 0);
    EXPECT_EQ(add.R, 128);
    EXPECT_NEAR(add.G, 0xD3 * 0.5, 0.6);
    EXPECT_NEAR(add.B, 0x6B * 0.5, 0.6);
    const Vertex& alpha = f.list.Vertices()[additiveEnd];
    EXPECT_EQ(alpha.A, 128);
    EXPECT_NEAR(alpha.G, 0xD3 * 0.5, 0.6);
    // A fringe point at alpha 0 adds nothing in either look.
    const Vertex& fringe = f.list.Vertices().back();
    EXPECT_EQ(fringe.A + fringe.R + fringe.G + fringe.B, 0);
}

// The band of a radial gradient is the disc's outside its inner radius: the same rim, and at its
// inner edge the colour the disc has there.
TEST(Shapes, RadialGradientBandKeepsTheDiscsRimAndColours) {
    const Color inner = Color::Hex(0xFFFFFF, 1.0f), outer = Color::Hex(0x000000, 1.0f);
    Fixture disc, band;
    disc.sb.FillRadialGradient({50, 50}, 20, inner, outer);
    band.sb.FillRadialGradientBand({50, 50}, 10, 20, inner, outer);
    const auto& d = disc.list.Vertices();
    const auto& b = band.list.Vertices();
    const size_t n = (d.size() - 1) / 2;  // centre, rim ring, fringe ring
    ASSERT_EQ(b.size(), 3 * n);           // inner ring, rim ring, fringe ring
    for (size_t i = 0; i < 2 * n; ++i) {
        EXPECT_NEAR(b[n + i].X, d[1 + i].X, 1e-4f) << i;
        EXPECT_NEAR(b[n + i].Y, d[1 + i].Y, 1e-4f) << i;
        EXPECT_EQ(b[n + i].R, d[1 + i].R);
        EXPECT_EQ(b[n + i].A, d[1 + i].A);
    }
    // Halfway out the disc's grey is about half: 10 px of the 19.5 px from centre to rim vertices.
    EXPECT_NEAR(b[0].R, 255.0 * (1.0 - 10.0 / 19.5), 2.0);
    EXPECT_NEAR(std::hypot(b[0].X - 50, b[0].Y - 50), 10.0, 1e-3);
    // A band whose inner radius is 0 is the whole disc.
    Fixture whole;
    whole.sb.FillRadialGradientBand({50, 50}, 0, 20, inner, outer);
    EXPECT_EQ(whole.list.Vertices().size(), d.size());
}

}  // namespace
}  // namespace hm
