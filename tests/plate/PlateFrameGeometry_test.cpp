#include <gtest/gtest.h>

#include "plate/PlateFrameGeometry.h"

namespace hm {
namespace {

TEST(PlateFrameGeometry, FrameSizeFollowsTheDeviceRatioAndTheVisibleWorld) {
    // A frame 960 layout units high in a 1920-unit panel shows half of a 10-unit-high world.
    const PlateFrameMetrics phone = PlateFrameGeometry::Size(false, 960, 1920, 5.625f, 10, 1);
    EXPECT_FLOAT_EQ(phone.FrameHeight, 5);
    EXPECT_FLOAT_EQ(phone.FrameWidth, 4.75f);
    EXPECT_FLOAT_EQ(phone.MinLayoutWidth, 912);
    EXPECT_FLOAT_EQ(phone.FrameRelativeHeight, 0.5f);
    EXPECT_FLOAT_EQ(phone.FrameRelativeWidth, 4.75f / 5.625f);
    EXPECT_FLOAT_EQ(phone.TopRightCornerPos.X, 0.45f * 4.75f / 5.625f);
    EXPECT_FLOAT_EQ(phone.TopRightCornerPos.Y, 0.1f + 0.225f);
    EXPECT_FLOAT_EQ(phone.BottomLeftCornerPos.X, -phone.TopRightCornerPos.X);
    EXPECT_FLOAT_EQ(phone.BottomLeftCornerPos.Y, 0.1f - 0.225f);
    EXPECT_EQ(phone.TopLeftCornerPos.Y, phone.TopRightCornerPos.Y);

    const PlateFrameMetrics tablet = PlateFrameGeometry::Size(true, 960, 1920, 7.5f, 10, 0);
    EXPECT_FLOAT_EQ(tablet.FrameWidth, 5.5f);
    EXPECT_FLOAT_EQ(tablet.MinLayoutWidth, 1056);
}

TEST(PlateFrameGeometry, TouchesDrawInsideTheFrameButNotOnItsButtons) {
    const Vec2 plate{0, 1};
    const float w = 4, h = 5, r = 0.1f;  // hint radius 0.24, erase radius 0.2
    struct Case {
        Vec2 P;
        PlateTouchRoute Route;
    } cases[] = {
        {{0, 1}, PlateTouchRoute::ScratchPad},
        {{2, 3.5f}, PlateTouchRoute::ScratchPad},              // exactly on the corner of the edge
        {{2.01f, 1}, PlateTouchRoute::EndStroke},              // just outside
        {{1.8f, 3.25f}, PlateTouchRoute::EndStroke},           // on the hint button
        {{1.8f, 3.25f - 0.25f}, PlateTouchRoute::ScratchPad},  // the hint button's margin is wider
        {{1.8f, 3.25f - 0.23f}, PlateTouchRoute::EndStroke},
        {{-1.8f + 0.21f, -1.25f}, PlateTouchRoute::ScratchPad},  // the erase button's margin is smaller
        {{-1.8f + 0.19f, -1.25f}, PlateTouchRoute::EndStroke},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.P.X << "," << c.P.Y);
        EXPECT_EQ(PlateFrameGeometry::RouteTouch(c.P, plate, w, h, r), c.Route);
    }
}

}  // namespace
}  // namespace hm
