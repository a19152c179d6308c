#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/LayoutGroup.h"

namespace hm {
namespace {

struct GroupFixture : testing::Test {
    Engine engine{1080, 1920};
    LayoutGroup& group = engine.Root().AddChild<LayoutGroup>("row");
    void SetUp() override { group.Place({0, 0}, {0, 0}, {100, 100}, {1000, 200}); }
    View& Kid(float w, float h) {
        View& v = group.AddChild<View>();
        v.SetSizeDelta({w, h});
        return v;
    }
    static Rect B(const View& v) { return v.CanvasBounds(); }
};

TEST_F(GroupFixture, RowKeepsOwnSizesAndAlignsTheBlock) {
    View& a = Kid(100, 50);
    View& b = Kid(200, 80);
    View& skipped = Kid(10, 10);
    skipped.Layout.IgnoreLayout = true;
    View& off = Kid(500, 10);
    off.SetActive(false);  // inactive children take no room
    group.Spacing = 20;
    group.PaddingLeft = 10;
    group.PaddingRight = 30;
    group.ChildAlignment = {0.5f, 1};
    group.DoLayout();
    // Room 960, children 100 + 20 + 200 = 320: 640 spare, half before the block.
    EXPECT_EQ(B(a), (Rect{100 + 10 + 320, 100 + 150, 100, 50}));
    EXPECT_EQ(B(b), (Rect{100 + 10 + 320 + 120, 100 + 120, 200, 80}));
}

TEST_F(GroupFixture, ControlledRowSharesSpareSpaceByWeightAndShrinksTowardsMinimum) {
    View& a = Kid(100, 50);
    View& b = Kid(100, 50);
    b.Layout.FlexibleWidth = 3;
    a.Layout.FlexibleWidth = 1;
    group.ControlWidth = true;
    group.ControlHeight = true;
    group.ExpandHeight = true;
    a.Layout.PreferredWidth = 100;
    b.Layout.PreferredWidth = 100;
    group.DoLayout();
    // 800 spare: a gets 200, b 600.
    EXPECT_EQ(B(a), (Rect{100, 100, 300, 200}));
    EXPECT_EQ(B(b), (Rect{400, 100, 700, 200}));
    group.DoLayout();  // stable: the group's own result does not feed back
    EXPECT_EQ(B(b), (Rect{400, 100, 700, 200}));

    group.OffsetMax.X = group.OffsetMin.X + 150;  // now only 150 wide
    a.Layout.MinWidth = 50;
    b.Layout.MinWidth = 50;
    group.DoLayout();
    // Preferred 100 + 100, minimum 50 + 50: halfway between.
    EXPECT_NEAR(B(a).W, 75, 1e-3f);
    EXPECT_NEAR(B(b).X, 175, 1e-3f);
}

TEST_F(GroupFixture, ColumnAndGrid) {
    group.Arrangement = LayoutGroup::Kind::Vertical;
    group.OffsetMax = group.OffsetMin + Vec2{400, 1000};
    group.ControlWidth = true;
    group.ExpandWidth = true;
    group.Spacing = 10;
    View& a = Kid(50, 100);
    View& b = Kid(50, 60);
    group.DoLayout();
    EXPECT_EQ(B(a), (Rect{100, 100, 400, 100}));
    EXPECT_EQ(B(b), (Rect{100, 210, 400, 60}));

    group.Arrangement = LayoutGroup::Kind::Grid;
    group.CellSize = {120, 100};
    group.GridSpacing = {20, 10};
    group.ChildAlignment = {0.5f, 0};
    std::vector<View*> keys = {&a, &b};
    for (int i = 0; i < 8; ++i) keys.push_back(&Kid(1, 1));
    engine.Tick(0.016f);  // laid out by the frame's update too
    // (400 + 20) / (120 + 20) = 3 columns, filling the 400 exactly, so centring moves nothing.
    EXPECT_EQ(B(*keys[0]), (Rect{100, 100, 120, 100}));
    EXPECT_EQ(B(*keys[2]), (Rect{380, 100, 120, 100}));
    EXPECT_EQ(B(*keys[3]), (Rect{100, 210, 120, 100}));
    EXPECT_EQ(B(*keys[9]), (Rect{100, 430, 120, 100}));
    group.Columns = 4;
    group.DoLayout();
    // 4 × 120 + 3 × 20 = 540 is wider than the room: the block starts at the padding, not before it.
    EXPECT_EQ(B(*keys[4]), (Rect{100, 210, 120, 100}));
    EXPECT_EQ(B(*keys[3]), (Rect{520, 100, 120, 100}));
}

}  // namespace
}  // namespace hm
