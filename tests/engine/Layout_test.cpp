#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/View.h"

namespace hm {
namespace {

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
        LayoutCase{"stretch inset", {0, 0}, {1, 1}, {10, 20}, {-30, -40}, {0.5f, 0.5f}, {}, {110, 220, 960, 440}},
        LayoutCase{"centre fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -25}, {50, 25}, {0.5f, 0.5f}, {},
                   {550, 425, 100, 50}},
        LayoutCase{"bottom-right corner", {1, 1}, {1, 1}, {-100, -60}, {0, 0}, {1, 1}, {}, {1000, 640, 100, 60}},
        LayoutCase{"top strip", {0, 0}, {1, 0}, {0, 0}, {0, 80}, {0.5f, 0}, {}, {100, 200, 1000, 80}},
        LayoutCase{"moved by local position", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}, {5, -5},
                   {105, 195, 10, 10}},
        LayoutCase{"partial anchors", {0.25f, 0.5f}, {0.75f, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}, {},
                   {350, 450, 500, 250}}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
        std::string n = info.param.Name;
        for (char& ch : n) if (ch == ' ' || ch == '-') ch = '_';
        return n;
    });

}  // namespace
}  // namespace hm
