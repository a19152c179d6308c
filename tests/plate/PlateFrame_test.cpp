/*
 * Exercises three plate components that change as the engine is updated: the frame that sizes
 * itself shortly after creation, the guide that closes after a time, and the drawing region that
 * follows its device's corners. Each test adds the component to the engine's root, sets it up and
 * then steps the engine, because the new sizes and states are only checked after an update or an
 * explicit call.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "plate/DrawnLetterLayoutController.h"
#include "plate/HintButtonSuggestionGuide.h"
#include "plate/QuestionPlateBase.h"

namespace hm {
namespace {

TEST(QuestionPlateBase, SizesItselfJustAfterCreation) {
    Engine engine;  // 1080 × 1920: the world is 5.625 × 10
    auto& frame = engine.Root().AddChild<QuestionPlateBase>();
    frame.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -192}, {800, 960});
    engine.Update(0.02f);
    EXPECT_FALSE(frame.IsAdjusted());
    // The frame adjusts after a short delay, not on the first update: 0.02 s is too early, and
    // 0.02 + 0.04 = 0.06 s is enough.
    engine.Update(0.04f);
    ASSERT_TRUE(frame.IsAdjusted());
    EXPECT_FLOAT_EQ(frame.FrameHeight(), 5);
    EXPECT_FLOAT_EQ(frame.FrameWidth(), 4.75f);
    EXPECT_NEAR(frame.Metrics().TopRightCornerPos.Y, 0.1f + 0.225f, 1e-5);
    EXPECT_FLOAT_EQ(frame.Size().X, 912);  // widened to 0.95 × its height

    auto& tablet = engine.Root().AddChild<QuestionPlateBase>();
    tablet.IsTablet = true;
    tablet.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, 960});
    engine.Update(0.06f);
    EXPECT_FLOAT_EQ(tablet.FrameWidth(), 5.5f);
    EXPECT_FLOAT_EQ(tablet.Size().X, 1100);  // already wide enough
}

TEST(HintButtonSuggestionGuide, OpensWhenAskedAndClosesByItselfOrOnRequest) {
    Engine engine;
    auto& guide = engine.Root().AddChild<HintButtonSuggestionGuide>();
    guide.Init();
    EXPECT_FALSE(guide.IsAlreadyShown);
    EXPECT_FALSE(guide.IsOpen());
    guide.Open();
    EXPECT_TRUE(guide.IsAlreadyShown);
    EXPECT_TRUE(guide.IsOpen());
    for (int i = 0; i < 110; ++i) engine.Update(1.0f / 60);
    EXPECT_TRUE(guide.IsOpen());
    // 110 steps are about 1.83 s and 125 are about 2.08 s, so the guide has to close by itself
    // between those two times.
    for (int i = 0; i < 15; ++i) engine.Update(1.0f / 60);
    EXPECT_FALSE(guide.IsOpen());
    EXPECT_EQ(guide.GetAnimator().CurrentState(), "Disappear");

    guide.Open();
    guide.CloseIfNotClosed();
    EXPECT_FALSE(guide.IsOpen());
    guide.CloseIfNotClosed();  // closing twice plays nothing more
    // Closing early must also cancel the timed close, or it would fire later on a guide that is
    // already closed.
    EXPECT_EQ(guide.PendingInvokeCount(), 0u);
    guide.Init();
    EXPECT_FALSE(guide.IsAlreadyShown);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST(DrawnLetterLayoutController, FollowsTheCornersOfItsDeviceEveryFrame) {
    Engine engine;
    auto& region = engine.Root().AddChild<DrawnLetterLayoutController>();
    EXPECT_EQ(region.Size(), (Vec2{1080, 1920}));  // every device covers the whole parent by default
    region.android_phone = {0.1f, 0.25f, 0.9f, 0.75f};
    region.ipad = {0, 0.5f, 0.5f, 1};
    engine.Update(1.0f / 60);
    EXPECT_EQ(region.CanvasBounds(), (Rect{108, 480, 864, 960}));
    region.DeviceType = ScreenShotDeviceType::iPad;
    engine.Update(1.0f / 60);
    // The corners count upwards while the canvas counts downwards, so a top of 1 becomes y = 0 and
    // a bottom of 0.5 becomes y = 960.
    EXPECT_EQ(region.CanvasBounds(), (Rect{0, 0, 540, 960}));  // the upper-left quarter
}

}  // namespace
}  // namespace hm
