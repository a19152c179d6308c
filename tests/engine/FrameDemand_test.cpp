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
#include "engine/skeleton/SkeletonView.h"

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

TEST(FrameDemand, LoopingMotionIsPacedAsIdleMotion) {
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

// A rig whose "Idle" loop (1 s) swings its root by up to 8 degrees and back.
std::shared_ptr<const SkeletonData> breathingRig() {
    return SkeletonData::Parse(nlohmann::json::parse(R"({
      "bones": [ {"name": "root"} ],
      "animations": { "Idle": { "bones": { "root": { "rotate": [
          {"t": 0, "angle": 0}, {"t": 0.5, "angle": 8}, {"t": 1, "angle": 0} ] } } } }
    })"),
                               nullptr, "Monsters/test");
}

// Idle motion of both kinds (an animator's looping state, a skeleton's looping animation) plays
// for a bounded time after the last input or other motion, then rests on its first pose and the
// screen asks for no frame until input starts it again.
TEST(FrameDemand, IdleMotionComesToRestAndInputWakesIt) {
    struct Subject {
        std::string Name;
        std::function<View&(Engine&)> Make;
        std::function<float(View&)> Pose;  // the moving property
    };
    const std::vector<Subject> subjects = {
        {"animator wiggle",
         [](Engine& e) -> View& {
             auto& v = e.Root().AddChild<View>();
             v.GetAnimator().AddState(Clips::Wiggle("Wiggle", 6.0f, 0.8f));
             v.GetAnimator().Play("Wiggle");
             return v;
         },
         [](View& v) { return v.Anim.Rotation; }},
        {"skeleton breathing",
         [](Engine& e) -> View& { return e.Root().AddChild<SkeletonView>(breathingRig()); },
         [](View& v) {
             return static_cast<SkeletonView&>(v).GetSkeleton().BoneWorld(0).Apply({10, 0}).Y;
         }},
    };
    for (const Subject& s : subjects) {
        SCOPED_TRACE(s.Name);
        Engine engine(108, 192);
        View& v = s.Make(engine);
        const float rest = s.Pose(v);  // the loop's first pose, set when it started
        View& other = engine.Root().AddChild<View>();
        engine.Update(FRAME);
        // A screen change half-way through restarts the count.
        int frame = 0;
        auto runFor = [&](double seconds) {
            for (const int end = frame + static_cast<int>(seconds / FRAME); frame < end; ++frame) {
                engine.Update(FRAME);
                if (frame == 300) other.StartTween(0.25f, [](float) {});
            }
        };
        runFor(Engine::IDLE_MOTION_SECONDS + 2.0);
        EXPECT_EQ(engine.NextFrameDelay(), 0.0) << "the tween at 5 s put its rest off";
        EXPECT_TRUE(engine.OnlyIdleMotion());
        runFor(5.0);  // past 20 s after the tween, and the lap that was under way then
        ASSERT_TRUE(settled(engine)) << "rests after its time and one lap at most";
        EXPECT_TRUE(engine.IdleMotionResting());
        EXPECT_NEAR(s.Pose(v), rest, 1e-3f) << "rests on the loop's first pose, not mid-swing";

        engine.Update(FRAME);  // a woken frame (a delayed call) does not start it again
        EXPECT_TRUE(settled(engine));

        engine.PushInput(InputEvent::Down({5, 5}));
        engine.Update(FRAME);
        engine.Update(FRAME);
        engine.Update(FRAME);
        EXPECT_EQ(engine.NextFrameDelay(), 0.0) << "input starts the idle motion again";
        EXPECT_GT(std::abs(s.Pose(v) - rest), 1e-3f) << "and it moves on from its first pose";
    }
}

// A play's clock moves its bar a pixel every few frames: paced like idle motion, but a play in
// progress is no idle screen, so the egg beside it keeps breathing however long nobody touches.
TEST(FrameDemand, ASteadyClockIsPacedSlowlyAndKeepsIdleMotionGoing) {
    class Clock : public View {
    public:
        void Update(float) override { KeepSteady(); }
    };
    Engine engine(108, 192);
    auto& egg = engine.Root().AddChild<View>();
    egg.GetAnimator().AddState(Clips::Wiggle());
    egg.GetAnimator().Play("Wiggle");
    auto& clock = engine.Root().AddChild<Clock>();
    for (int i = 0; i < static_cast<int>((Engine::IDLE_MOTION_SECONDS + 5.0) / FRAME); ++i)
        engine.Update(FRAME);
    EXPECT_EQ(engine.NextFrameDelay(), 0.0);
    EXPECT_TRUE(engine.OnlyIdleMotion()) << "paced at the idle rate";
    EXPECT_FALSE(engine.IdleMotionResting());
    EXPECT_FALSE(egg.GetAnimator().IsResting());

    clock.SetActive(false);  // the play is over
    EXPECT_LT(framesUntilSettled(engine, static_cast<int>((Engine::IDLE_MOTION_SECONDS + 2.0) / FRAME)),
              static_cast<int>((Engine::IDLE_MOTION_SECONDS + 2.0) / FRAME));
    EXPECT_TRUE(egg.GetAnimator().IsResting());
}

// A loaded machine's slow frames follow the wall clock: a 3 s delayed call and a 3 s tween end after
// 3 s of 300 ms frames, not after 9 s as when each frame counted at most 0.1 s.
TEST(FrameDemand, SlowFramesKeepToTheWallClockButAGapDoesNotFastForward) {
    Engine engine(108, 192);
    auto& v = engine.Root().AddChild<View>();
    int calledAtFrame = -1, tweenEndedAtFrame = -1, frame = 0;
    v.Invoke(3.0f, [&] { calledAtFrame = frame; });
    v.StartTween(
        3.0f, [](float) {}, [&] { tweenEndedAtFrame = frame; });
    engine.Update(FRAME);
    const uint64_t updatesBefore = engine.FrameCount();
    for (frame = 1; frame <= 12; ++frame) engine.Advance(Engine::FrameGameTime(0.3));
    EXPECT_EQ(calledAtFrame, 10);
    EXPECT_EQ(tweenEndedAtFrame, 11) << "a tween ends on the first step past its end";
    EXPECT_EQ(engine.FrameCount() - updatesBefore, 36u) << "each frame in steps of at most 0.1 s";

    // What the loop did before: one Update per frame, clamped to MAX_DT, so 300 ms frames ran the
    // game at a third of the wall clock and a 3 s card stayed up for 9 s.
    Engine clamped(108, 192);
    auto& card = clamped.Root().AddChild<View>();
    int cardFrames = 0;
    bool closed = false;
    card.Invoke(3.0f, [&] { closed = true; });
    while (!closed && cardFrames < 100) {
        clamped.Update(0.3f);
        ++cardFrames;
    }
    EXPECT_NEAR(cardFrames, 30, 1);

    struct Gap {
        double Elapsed, Counted;
    };
    for (const Gap& g : {Gap{0.016, 0.016}, Gap{0.45, 0.45}, Gap{600.0, Engine::MAX_FRAME_SECONDS},
                         Gap{-2.0, 0.0}, Gap{std::nan(""), 0.0}}) {
        EXPECT_DOUBLE_EQ(Engine::FrameGameTime(g.Elapsed), g.Counted) << g.Elapsed;
        const double before = engine.Time();
        engine.Advance(Engine::FrameGameTime(g.Elapsed));
        EXPECT_NEAR(engine.Time() - before, g.Counted, 1e-6) << g.Elapsed;
    }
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
    // At 108 × 192 a canvas unit is a tenth of a pixel: a move within the pixel shows nothing new.
    shape.LocalPosition = {1, 0};
    engine.Tick(FRAME);
    EXPECT_EQ(engine.GetRenderList().Fingerprint(), first);
    shape.LocalPosition = {10, 0};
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
