/*
 * Checks how a view's anchors, offsets, pivot, scale and rotation become a rectangle on the
 * canvas, and how the canvas itself is fitted to the window and tied to the camera's world units.
 * A view's rectangle is resolved through its parents, so the cases build a small tree under an
 * engine's root, set fields and read the bounds back. Canvas y grows downwards while world y grows
 * upwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/LayoutDump.h"
#include "engine/View.h"

namespace hm {
namespace {

// One row of the table. Each edge is the parent's top-left corner plus anchor × parent size plus
// offset, and LocalPosition then shifts the result. For "stretch inset" the left edge is 100 + 0 +
// 10 = 110 and the right one 100 + 1000 − 30 = 1070, hence a width of 960.
struct LayoutCase {
    const char* Name;
    Vec2 AnchorMin, AnchorMax, OffsetMin, OffsetMax, Pivot;
    Vec2 LocalPosition;
    Rect Expected;  // canvas bounds inside a 1000 × 500 parent at (100, 200)
};

class AnchorLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(AnchorLayout, PlacesTheRectangleInItsParent) {
    const LayoutCase& c = GetParam();
    Engine engine(1080, 1920);
    View& parent = engine.Root().AddChild<View>("parent");
    parent.Place({0, 0}, {0, 0}, {100, 200}, {1000, 500});
    View& v = parent.AddChild<View>("child");
    v.AnchorMin = c.AnchorMin;
    v.AnchorMax = c.AnchorMax;
    v.OffsetMin = c.OffsetMin;
    v.OffsetMax = c.OffsetMax;
    // Without scale or rotation the pivot does not move the rectangle, so the expected bounds
    // follow from the other fields alone.
    v.Pivot = c.Pivot;
    v.LocalPosition = c.LocalPosition;
    Rect r = v.CanvasBounds();
    EXPECT_NEAR(r.X, c.Expected.X, 1e-3f) << c.Name;
    EXPECT_NEAR(r.Y, c.Expected.Y, 1e-3f) << c.Name;
    EXPECT_NEAR(r.W, c.Expected.W, 1e-3f) << c.Name;
    EXPECT_NEAR(r.H, c.Expected.H, 1e-3f) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    testing::Values(
        LayoutCase{"stretch", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {100, 200, 1000, 500}},
        LayoutCase{
            "stretch inset", {0, 0}, {1, 1}, {10, 20}, {-30, -40}, {0.5f, 0.5f}, {}, {110, 220, 960, 440}},
        LayoutCase{"centre fixed size",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {-50, -25},
                   {50, 25},
                   {0.5f, 0.5f},
                   {},
                   {550, 425, 100, 50}},
        LayoutCase{
            "bottom-right corner", {1, 1}, {1, 1}, {-100, -60}, {0, 0}, {1, 1}, {}, {1000, 640, 100, 60}},
        LayoutCase{"top strip", {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0.5f, 0}, {}, {100, 200, 1000, 80}},
        LayoutCase{
            "moved by local position", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}, {5, -5}, {105, 195, 10, 10}},
        LayoutCase{"partial anchors",
                   {0.25f, 0.5f},
                   {0.75f, 1},
                   {0, 0},
                   {0, 0},
                   {0.5f, 0.5f},
                   {},
                   {350, 450, 500, 250}}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "bottom-right
        // corner" becomes bottom_right_corner.
        std::string n = info.param.Name;
        for (char& ch : n)
            if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

TEST(AnchorLayout, AnchoredPositionAndSizeDeltaAreAnotherViewOfTheOffsets) {
    View v;
    v.AnchorMin = {0.2f, 0.2f};
    v.AnchorMax = {0.8f, 0.4f};
    v.Pivot = {0.25f, 1};
    v.OffsetMin = {10, 20};
    v.OffsetMax = {50, 40};
    EXPECT_EQ(v.SizeDelta(), Vec2(40, 20));
    // The anchored position is where the pivot falls between the two offsets: 10 + 0.25 × 40 = 20
    // and 20 + 1 × 20 = 40.
    EXPECT_EQ(v.AnchoredPosition(), Vec2(20, 40));
    v.SetSizeDelta({80, 10});  // grows about the pivot
    EXPECT_EQ(v.AnchoredPosition(), Vec2(20, 40));
    // The pivot stays at (20, 40): a quarter of the width of 80 lies left of it, giving 0, and the
    // whole height of 10 lies above it, giving 30.
    EXPECT_EQ(v.OffsetMin, Vec2(0, 30));
    EXPECT_EQ(v.OffsetMax, Vec2(80, 40));
    // Moving keeps the size, so both offsets shift together by (−20, −40).
    v.SetAnchoredPosition({0, 0});
    EXPECT_EQ(v.OffsetMin, Vec2(-20, -10));
    EXPECT_EQ(v.SizeDelta(), Vec2(80, 10));
}

TEST(AnchorLayout, PivotIsTheCentreOfScaleAndRotation) {
    Engine engine(1080, 1920);
    View& v = engine.Root().AddChild<View>();
    v.Place({0, 0}, {0, 0}, {100, 100}, {200, 100});  // pivot at the top-left corner
    v.LocalScale = {2, 2};
    EXPECT_EQ(v.CanvasBounds(), (Rect{100, 100, 400, 200}));
    v.LocalScale = {1, 1};
    v.LocalRotation = 90;  // clockwise on screen: the rectangle now hangs down-left of the pivot
    // The side of 200 now runs down from the pivot at (100, 100) and the side of 100 runs left, so
    // the bounds span x 0 to 100 and y 100 to 300.
    Rect r = v.CanvasBounds();
    EXPECT_NEAR(r.X, 0, 1e-3f);
    EXPECT_NEAR(r.Y, 100, 1e-3f);
    EXPECT_NEAR(r.W, 100, 1e-3f);
    EXPECT_NEAR(r.H, 200, 1e-3f);
    // Canvas ↔ local round trip through the rotated, scaled chain.
    View& child = v.AddChild<View>();
    // Unequal scales do not commute with the rotation above them, so an inverse built in the wrong
    // order would miss the starting point.
    child.LocalScale = {0.5f, 3};
    child.LocalPosition = {30, 7};
    Vec2 p{123, 456};
    Vec2 back = child.LocalToCanvas().Apply(child.CanvasToLocal().Apply(p));
    EXPECT_NEAR(back.X, p.X, 1e-3f);
    EXPECT_NEAR(back.Y, p.Y, 1e-3f);
}

TEST(AnchorLayout, SetCanvasPositionPutsThePivotThereUnderATransformedParent) {
    Engine engine(1080, 1920);
    View& parent = engine.Root().AddChild<View>();
    parent.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    parent.LocalScale = {2, 2};
    parent.LocalRotation = 30;
    View& v = parent.AddChild<View>();
    v.Place({0, 0}, {0.5f, 0.5f}, {10, 10}, {20, 20});
    // The parent is scaled by 2 and turned by 30 degrees, so the canvas point has to go back
    // through that transform before it can place the view.
    v.SetCanvasPosition({100, 1700});
    EXPECT_NEAR(v.CanvasPosition().X, 100, 1e-2f);
    EXPECT_NEAR(v.CanvasPosition().Y, 1700, 1e-2f);
}

TEST(AnchorLayout, DumpListsTheTreeWithCanvasBounds) {
    Engine engine(1080, 1920);
    View& panel = engine.Root().AddChild<View>("panel");
    panel.Stretch(40, 100, 40, 100);
    panel.SetDrawLayer("Dialogs", 3);
    panel.ClipChildren = true;
    View& title = panel.AddChild<View>("title");
    title.AnchorMin = {0, 0};
    title.AnchorMax = {1, 0};
    // 120.25 is exact in binary and the expected text is 120.3, so the dump has to round a tie up;
    // rounding to even would print 120.2.
    title.OffsetMax = {0, 120.25f};
    title.Alpha = 0.5f;
    // Left at its defaults, a view has no size and sits at its parent's centre: 40 + 500 = 540 and
    // 100 + 860 = 960.
    View& hidden = panel.AddChild<View>("hidden");
    hidden.AddChild<View>("inside");
    hidden.SetActive(false);
    const std::string expected =
        "Root [0 0 1080 1920]\n"
        "  panel [40 100 1000 1720] layer=Dialogs:3 clip\n"
        "    title [40 100 1000 120.3] alpha=0.50\n"
        "    hidden [540 960 0 0] inactive\n";
    EXPECT_EQ(LayoutDump::Dump(engine.Root()), expected);
    // By default an inactive view is listed but its children are not. The flag adds them, indented
    // by two spaces per level, here three levels deep.
    EXPECT_NE(LayoutDump::Dump(engine.Root(), true).find("      inside"), std::string::npos);
}

struct FitCase {
    int W, H;
    float Scale;
    Vec2 Canvas;
};

TEST(CanvasFit, DesignCanvasFitsThePortraitTargetAndGrowsAlongTheSpareAxis) {
    const FitCase cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}},                                   // the design size itself
        {540, 960, 0.5f, {1080, 1920}},                                     // same aspect, half the pixels
        {1080, 2340, 1.0f, {1080, 2340}},                                   // tall phone: taller canvas
        {1536, 2048, 2048.0f / 1920.0f, {1536 * 1920.0f / 2048.0f, 1920}},  // tablet: wider canvas
        {1920, 1080, 1080.0f / 1920.0f, {1920 * 1920.0f / 1080.0f, 1920}},  // landscape window
    };
    for (const FitCase& c : cases) {
        Engine engine(c.W, c.H);
        // The scale is the smaller of W / 1080 and H / 1920. For 1536 × 2048 that is min(1.422,
        // 1.067) = 1.067, so the canvas becomes 1440 × 1920.
        EXPECT_NEAR(engine.CanvasScale(), c.Scale, 1e-5f) << c.W << "x" << c.H;
        EXPECT_NEAR(engine.CanvasSize().X, c.Canvas.X, 1e-2f) << c.W << "x" << c.H;
        EXPECT_NEAR(engine.CanvasSize().Y, c.Canvas.Y, 1e-2f) << c.W << "x" << c.H;
        EXPECT_GE(engine.CanvasSize().X, Engine::DESIGN_WIDTH - 1e-2f);
        EXPECT_GE(engine.CanvasSize().Y, Engine::DESIGN_HEIGHT - 1e-2f);
        // The root fills the canvas and a stretched child follows it.
        View& full = engine.Root().AddChild<View>();
        full.Stretch();
        EXPECT_NEAR(full.CanvasBounds().W, c.Canvas.X, 1e-2f);
        EXPECT_NEAR(engine.CanvasToPixels(engine.CanvasSize()).Y, static_cast<float>(c.H), 1e-2f);
    }
}

TEST(CameraTest, VisibleHeightIsTenWorldUnitsCentredOnTheScreen) {
    Engine engine(1080, 2340);
    const Camera& cam = engine.GetCamera();
    EXPECT_FLOAT_EQ(cam.VisibleHeight(), 10.0f);
    // The height is fixed and the width follows the window's shape: 2340 canvas units over 10
    // world units is 234 per unit, so 1080 spans about 4.6.
    EXPECT_NEAR(cam.VisibleWidth(), 10.0f * 1080.0f / 2340.0f, 1e-4f);
    Vec2 centre = engine.WorldToCanvas({0, 0});
    EXPECT_NEAR(centre.X, 540, 1e-3f);
    EXPECT_NEAR(centre.Y, 1170, 1e-3f);
    // World y grows upwards: the top edge of the screen is y = +5.
    EXPECT_NEAR(engine.WorldToCanvas({0, 5}).Y, 0, 1e-3f);
    EXPECT_NEAR(engine.WorldToCanvas({cam.VisibleWidth() / 2, 0}).X, 1080, 1e-3f);
    Vec2 w = engine.CanvasToWorld({200, 300});
    Vec2 back = engine.WorldToCanvas(w);
    EXPECT_NEAR(back.X, 200, 1e-3f);
    EXPECT_NEAR(back.Y, 300, 1e-3f);
    EXPECT_NEAR(cam.WorldToCanvasLength(0.05f), 0.05f * 234.0f, 1e-3f);

    // A view placed in world units lands where the camera says, whatever its parent's transform.
    View& parent = engine.Root().AddChild<View>();
    parent.LocalScale = {0.5f, 2};
    parent.LocalPosition = {40, 40};
    View& ball = parent.AddChild<View>();
    ball.SetWorldPosition({1.5f, -2});
    EXPECT_NEAR(ball.WorldPosition().X, 1.5f, 1e-4f);
    EXPECT_NEAR(ball.WorldPosition().Y, -2.0f, 1e-4f);
    // World y −2 lies below the centre, so on the canvas it is added: 1170 + 468 = 1638.
    EXPECT_NEAR(ball.CanvasPosition().Y, 1170 + 2 * 234, 1e-2f);
}

}  // namespace
}  // namespace hm
