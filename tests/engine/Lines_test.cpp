/*
 * Checks a keyed curve and a polyline that can be revealed bit by bit. The line takes progress as
 * a share of its total length, cuts the points there, and reads width and colour at each point's
 * share of the full length, not of the visible part. A gradual draw moves progress through an
 * easing in Update and calls back once at the end.
 */
#include <gtest/gtest.h>

#include "engine/Curve.h"
#include "engine/lines/LineRenderer.h"

namespace hm {
namespace {

TEST(Curve, InterpolatesBetweenKeysAndClampsOutside) {
    Curve c{{1, 10}, {0, 0}, {0.5f, 2}};  // any order
    EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 6);
    EXPECT_FLOAT_EQ(c.Evaluate(2), 10);
    // A curve without keys yields 1, the neutral value for a multiplier.
    EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.3f), 1.0f);
}

TEST(Lines, ProgressRevealsAlongTheLengthWithTheWholeLinesWidthCurve) {
    LineRenderer line;
    line.SetPositions({{0, 0}, {100, 0}, {100, 100}});
    line.WidthCurve = Curve{{0, 0}, {1, 10}};
    line.StartColor = Color::Hex(0x000000);
    line.EndColor = Color::Hex(0xFFFFFF);
    EXPECT_FLOAT_EQ(line.TotalLength(), 200);
    struct Case {
        float progress;
        std::vector<Vec2> pts;
        float lastWidth;
    };
    for (const Case& c : {Case{1.0f, {{0, 0}, {100, 0}, {100, 100}}, 10}, Case{0.5f, {{0, 0}, {100, 0}}, 5},
                          Case{0.25f, {{0, 0}, {50, 0}}, 2.5f}, Case{0.75f, {{0, 0}, {100, 0}, {100, 50}}, 7.5f},
                          Case{0.0f, {}, 0}}) {
        // At 0.75, 150 of the 200 units show: the whole first segment and half of the second,
        // ending at width 7.5. At 0 the lists come back empty instead of holding the first point.
        line.Progress = c.progress;
        std::vector<Vec2> pts;
        std::vector<float> widths;
        std::vector<Color> cols;
        line.Revealed(pts, widths, cols);
        ASSERT_EQ(pts.size(), c.pts.size()) << c.progress;
        for (size_t i = 0; i < pts.size(); ++i) {
            EXPECT_NEAR(pts[i].X, c.pts[i].X, 1e-3f);
            EXPECT_NEAR(pts[i].Y, c.pts[i].Y, 1e-3f);
        }
        if (!pts.empty()) {
            EXPECT_NEAR(widths.back(), c.lastWidth, 1e-3f) << c.progress;
            EXPECT_NEAR(cols.back().R, c.progress, 1e-3f);  // colour runs start → end along the length
        }
    }
    // Negative keys clamp to zero width.
    line.Progress = 1;
    line.WidthCurve = Curve{{0, -5}, {1, -5}};
    std::vector<Vec2> pts;
    std::vector<float> widths;
    std::vector<Color> cols;
    line.Revealed(pts, widths, cols);
    for (float w : widths) EXPECT_EQ(w, 0.0f);
}

TEST(Lines, OnePointOrZeroLengthShowsNothing) {
    RenderList list;
    ShapeBuilder sb(list);
    LineRenderer one;
    one.SetPositions({{10, 10}});
    one.WidthMultiplier = 20;
    one.Draw(sb);
    LineRenderer same;
    same.SetPositions({{10, 10}, {10, 10}});
    same.WidthMultiplier = 20;
    same.Draw(sb);
    // Both lines were given a width, so it is the lack of length that leaves no triangles.
    EXPECT_EQ(list.TriangleCount(), 0u);
    EXPECT_FLOAT_EQ(one.TotalLength(), 0);
}

TEST(Lines, GradualDrawingEasesAndEndsOnTheFrameAfterPassingOne) {
    LineRenderer line;
    line.SetPositions({{0, 0}, {10, 0}});
    int drawn = 0;
    line.DrawGradually(0.5f, [&] { ++drawn; });
    EXPECT_EQ(line.Progress, 0.0f);
    // dt 0.125 over 0.5 s: t = 0.25, 0.5, 0.75, 1.0 (not above 1), 1.25 (drawn in full), then the end.
    const float expected[] = {0.15625f, 0.5f, 0.84375f, 1.0f, 1.0f};
    // The expected values follow t² × (3 − 2t): at t = 0.25 that is 0.0625 × 2.5 = 0.15625, and
    // beyond t = 1 the progress stays at 1.
    for (float e : expected) {
        line.Update(0.125f);
        EXPECT_FLOAT_EQ(line.Progress, e);
        EXPECT_EQ(drawn, 0);
        EXPECT_TRUE(line.IsDrawing());
    }
    line.Update(0.125f);
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(line.IsDrawing());
    line.Update(0.125f);
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace hm
