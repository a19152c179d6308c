#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Engine.h"
#include "engine/RenderList.h"
#include "engine/View.h"
#include "engine/shapes/ShapeView.h"

namespace hm {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// A view that moves from its own Update for a number of frames, as energy balls and timers do.
class SelfMoving : public View {
public:
    int FramesLeft = 0;
    void Update(float) override {
        if (FramesLeft <= 0) return;
        --FramesLeft;
        KeepAnimating();
    }
};

bool settled(const Engine& engine) {
    return std::isinf(engine.NextFrameDelay());
}

// Ticks until the engine reports nothing moving; the number of frames that took (capped).
int framesUntilSettled(Engine& engine, int cap = 600) {
    for (int i = 1; i <= cap; ++i) {
        engine.Update(FRAME);
        if (engine.NextFrameDelay() > 0) return i;
    }
    return cap + 1;
}

TEST(FrameDemand, WhatKeepsTheLoopAwakeAndWhenItLetsGo) {
    struct Case {
        std::string Name;
        std::function<void(Engine&, View&)> Arrange;
        int MinFrames, MaxFrames;  // frames of motion before the engine lets the loop sleep
    };
    const std::vector<Case> cases = {
        {"nothing", [](Engine&, View&) {}, 1, 1},
        {"queued input",
         [](Engine& e, View&) {
             e.PushInput(InputEvent::Down({5, 5}));
         },
         2, 2},
        {"a tween of 0.5 s", [](Engine&, View& v) { v.StartTween(0.5f, [](float) {}); }, 30, 33},
        {"a once-animation of 0.25 s", [](Engine&, View& v) { v.GetAnimator().Play("Appear"); }, 15, 17},
        {"a view's own motion for 10 frames",
         [](Engine&, View& v) { static_cast<SelfMoving&>(v).FramesLeft = 10; }, 10, 11},
        {"a trigger set outside any frame", [](Engine&, View& v) { v.GetAnimator().SetTrigger("Appear"); }, 2,
         17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine engine(108, 192);
        auto& v = engine.Root().AddChild<SelfMoving>();
        v.GetAnimator().AddTriggeredState(Clips::PopIn());
        engine.Update(FRAME);  // starts the view
        ASSERT_TRUE(settled(engine));
        c.Arrange(engine, v);
        const int frames = framesUntilSettled(engine);
        EXPECT_GE(frames, c.MinFrames);
        EXPECT_LE(frames, c.MaxFrames);
        EXPECT_TRUE(settled(engine));
    }
}

TEST(FrameDemand, LoopingMotionNeverSettlesUnlessHidden) {
    Engine engine(108, 192);
    auto& v = engine.Root().AddChild<View>();
    v.GetAnimator().AddState(Clips::Wiggle());
    v.GetAnimator().Play("Wiggle");
    EXPECT_GT(framesUntilSettled(engine), 600);
    EXPECT_TRUE(engine.OnlyIdleMotion()) << "an endless wiggle may be paced more slowly";
    v.StartTween(0.2f, [](float) {});
    engine.Update(FRAME);
    EXPECT_FALSE(engine.OnlyIdleMotion()) << "a finite motion beside it runs at the full rate";
    v.SetActive(false);
    engine.Update(FRAME);
    EXPECT_TRUE(settled(engine)) << "an inactive view's animation is not drawn";
}

TEST(FrameDemand, SleepCountsDownDelayedCallsWithoutFiringEarly) {
    Engine engine(108, 192);
    auto& v = engine.Root().AddChild<View>();
    int calls = 0;
    v.Invoke(2.0f, [&] { ++calls; });
    v.Invoke(5.0f, [&] { ++calls; });
    engine.Update(FRAME);
    EXPECT_NEAR(engine.NextFrameDelay(), 2.0 - FRAME, 1e-4);

    // As the loop does: sleep for the delay (an event may wake it early), then tick one frame.
    engine.AdvanceIdle(1.0);
    engine.Update(FRAME);
    EXPECT_EQ(calls, 0) << "woken early by an event";
    EXPECT_NEAR(engine.NextFrameDelay(), 1.0 - 2 * FRAME, 1e-4);
    engine.AdvanceIdle(engine.NextFrameDelay());
    engine.Update(FRAME);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(engine.NextFrameDelay(), 3.0 - FRAME, 1e-3) << "the second call keeps its own time";
    EXPECT_NEAR(engine.Time(), 2.0 + FRAME, 1e-3);

    engine.AdvanceIdle(100.0);  // overslept: still due in a frame, not lost
    EXPECT_EQ(calls, 1);
    engine.Update(FRAME);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(settled(engine));
}

TEST(FrameDemand, AViewAddedInAFrameStartsBeforeTheLoopSleeps) {
    Engine engine(108, 192);
    engine.Update(FRAME);
    auto& added = engine.Root().AddChild<View>();
    added.GetAnimator().AddState(Clips::PopIn());
    added.GetAnimator().SetDefaultState("Appear");
    engine.Update(FRAME);
    EXPECT_EQ(engine.NextFrameDelay(), 0.0) << "a default state waits for its first Update";
    EXPECT_GT(framesUntilSettled(engine), 10);
}

// The fingerprint decides whether a frame is drawn again: whatever a backend would draw differently
// must change it, and rebuilding the same scene must not.
TEST(FrameDemand, FingerprintFollowsWhatWouldBeDrawn) {
    Engine engine(108, 192);
    auto& shape = engine.Root().AddChild<ShapeView>();
    shape.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    engine.Tick(FRAME);
    const uint64_t first = engine.GetRenderList().Fingerprint();
    engine.Tick(FRAME);
    EXPECT_EQ(engine.GetRenderList().Fingerprint(), first);

    shape.Alpha = 0.5f;
    engine.Tick(FRAME);
    const uint64_t faded = engine.GetRenderList().Fingerprint();
    EXPECT_NE(faded, first);
    shape.Alpha = 1.0f;
    shape.LocalPosition = {1, 0};
    engine.Tick(FRAME);
    EXPECT_NE(engine.GetRenderList().Fingerprint(), first);

    RenderList list;
    list.SetTargetSize(10, 10);
    Texture tex;
    tex.Id = Texture::NewId();
    list.SetState(&tex, BlendMode::Alpha, {});
    const Vertex quad[3] = {
        {0, 0, 0, 0, 255, 255, 255, 255}, {1, 0, 1, 0, 255, 255, 255, 255}, {0, 1, 0, 1, 255, 255, 255, 255}};
    const uint32_t first3 = list.AddVertices(quad, 3);
    list.AddTriangle(first3, first3 + 1, first3 + 2);
    const uint64_t before = list.Fingerprint();
    ++tex.Version;  // an atlas that gained glyphs draws differently through the same vertices
    EXPECT_NE(list.Fingerprint(), before);
    const uint64_t grown = list.Fingerprint();
    list.ClearG = 0;
    EXPECT_NE(list.Fingerprint(), grown);
}

}  // namespace
}  // namespace hm
