/*
 * Plays clips on a view's Animator and checks three things: the pose they leave in `view.Anim`,
 * the current state, and the order of the start, end and event signals. The fixture connects its
 * logging handlers before a test adds anything, so the log holds every signal from the first Play
 * on. Tests then add states and transitions, call Play or set a trigger or bool, and advance time
 * through Engine::Tick, never by stepping the animator directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Engine.h"

namespace hm {
namespace {

// Member order matters: `view` is created from `engine` and `anim` is taken from `view`, so each
// must be declared after the one it uses.
struct AnimFixture : testing::Test {
    Engine engine;
    View& view = engine.Root().AddChild<View>("v");
    Animator& anim = view.GetAnimator();
    std::vector<std::string> log;

    void SetUp() override {
        anim.OnStateStarted.Connect([this](const std::string& s) { log.push_back("start " + s); });
        anim.OnStateEnded.Connect([this](const std::string& s) { log.push_back("end " + s); });
        anim.OnEvent.Connect([this](const std::string& s) { log.push_back("event " + s); });
    }
    // Stops 1e-4 short of `seconds` so that rounding in the summed `t` cannot add a tick: 0.3 s at
    // 0.05 gives six ticks, not seven. A `seconds` that is no multiple of `dt` runs over by part
    // of a tick.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine.Tick(dt);
    }
};

TEST_F(AnimFixture, EventsThenEndThenExitTransitionInOrder) {
    anim.AddState(Clips::PopIn().Event(0.0f, "begin").Event(0.1f, "mid").Event(0.25f, "last"));
    anim.AddState(Clips::Still("idle"));
    anim.AddExitTransition("Appear", "idle");
    anim.Play("Appear");
    // The event at 0.0 s is still missing here: Play reports only the start, and "begin" arrives
    // with the first tick.
    EXPECT_EQ(log, std::vector<std::string>{"start Appear"});  // Play starts at once
    EXPECT_FLOAT_EQ(view.Anim.Scale.X, 0.6f);
    EXPECT_FLOAT_EQ(view.Anim.Alpha, 0.0f);
    Run(0.3f);
    const std::vector<std::string> expected = {"start Appear", "event begin", "event mid",
                                               "event last",   "end Appear",  "start idle"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(anim.IsInState("idle"));
    // idle animates nothing: the rest pose.
    EXPECT_FLOAT_EQ(view.Anim.Scale.X, 1.0f);
    EXPECT_FLOAT_EQ(view.Anim.Alpha, 1.0f);
}

TEST_F(AnimFixture, PopInOvershootsAndDisappearHoldsItsEndPose) {
    anim.AddState(Clips::PopIn());
    anim.AddState(Clips::Disappear());
    anim.Play("Appear");
    // 25 ticks of 0.01 s cover 0.25 s. The peak is the largest sampled scale, which can miss the
    // true crest a little, hence the 0.005 tolerance.
    float peak = 0;
    for (int i = 0; i < 25; ++i) {
        engine.Tick(0.01f);
        peak = std::max(peak, view.Anim.Scale.X);
    }
    EXPECT_NEAR(peak, 1.05f, 0.005f);
    EXPECT_FLOAT_EQ(view.Anim.Scale.X, 1.0f);
    EXPECT_FLOAT_EQ(view.Anim.Alpha, 1.0f);
    anim.Play("Disappear");
    // Disappear has no exit transition, so the ticks after its end must neither change the pose
    // nor report the end again.
    Run(1.0f);
    EXPECT_FLOAT_EQ(view.Anim.Alpha, 0.0f);
    EXPECT_FLOAT_EQ(view.Anim.Scale.X, 0.8f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end Disappear"), 1);
}

TEST_F(AnimFixture, ShakeSwingsBothWaysAndReturnsToRest) {
    anim.AddState(Clips::Shake(32.0f));
    anim.Play("Shake");
    float lo = 0, hi = 0;
    int signChanges = 0;
    float prev = 0;
    for (int i = 0; i < 45; ++i) {
        engine.Tick(0.01f);
        float x = view.Anim.PositionOffset.X;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
        // Counts a swing only when it crosses the ±0.5 band. `prev` keeps the last value outside
        // the band, so 3, 0.2, -4 is one change although a sample fell near zero. It starts at 0,
        // so the first swing is not counted.
        if ((x > 0.5f && prev < -0.5f) || (x < -0.5f && prev > 0.5f)) ++signChanges;
        if (std::fabs(x) > 0.5f) prev = x;
    }
    EXPECT_GT(hi, 10.0f);
    EXPECT_LT(lo, -5.0f);
    EXPECT_LE(hi, 32.0f);
    EXPECT_GE(signChanges, 4);  // three swings: right, left, right, left, …
    EXPECT_FLOAT_EQ(view.Anim.PositionOffset.X, 0.0f);
    EXPECT_EQ(log.back(), "end Shake");
}

TEST_F(AnimFixture, PlayWithoutFromStartContinuesAndFromStartRestartsWithoutAnEnd) {
    anim.AddState(Clips::Shake(10.0f));
    anim.Play("Shake");
    Run(0.2f);
    // Without the second argument, playing the running state does nothing: its time stays at 0.2 s
    // and no start is logged. The second "start Shake" expected below comes from the restart.
    anim.Play("Shake");
    EXPECT_NEAR(anim.StateTime(), 0.2f, 1e-4f);
    anim.Play("Shake", true);
    EXPECT_FLOAT_EQ(anim.StateTime(), 0.0f);
    Run(0.5f);
    // The interrupted shake reported no end; the restarted one reported one.
    const std::vector<std::string> expected = {"start Shake", "start Shake", "end Shake"};
    EXPECT_EQ(log, expected);
}

TEST_F(AnimFixture, TriggersAreConsumedAndBoolsSelectOnce) {
    anim.AddState(Clips::Still("idle"));
    anim.AddTriggeredState(Clips::ShrinkAndSwell());
    anim.AddState(Clips::Wiggle());
    anim.AddBoolTransition("idle", "Focused", true, "Wiggle");
    anim.AddBoolTransition("Wiggle", "Focused", false, "idle");
    anim.AddExitTransition("ShrinkAndSwell", "idle");
    anim.SetDefaultState("idle");
    engine.Tick(0.01f);
    EXPECT_TRUE(anim.IsInState("idle"));

    anim.SetTrigger("ShrinkAndSwell");
    engine.Tick(0.01f);
    EXPECT_TRUE(anim.IsInState("ShrinkAndSwell"));
    // Taking the transition clears the trigger. If it stayed set, the state would be entered again
    // after its exit transition led back to idle.
    EXPECT_FALSE(anim.IsTriggerSet("ShrinkAndSwell"));
    Run(0.4f, 0.01f);
    EXPECT_TRUE(anim.IsInState("idle"));

    anim.SetBool("Focused", true);
    // The bool stays true for all ten ticks, so the single start shows that a condition that still
    // holds does not restart its state.
    Run(0.1f, 0.01f);
    EXPECT_TRUE(anim.IsInState("Wiggle"));
    EXPECT_EQ(std::count(log.begin(), log.end(), "start Wiggle"), 1);  // not re-entered every frame
    float maxRot = 0;
    for (int i = 0; i < 60; ++i) {
        engine.Tick(0.01f);
        maxRot = std::max(maxRot, std::fabs(view.Anim.Rotation));
    }
    EXPECT_NEAR(maxRot, 4.0f, 0.05f);
    anim.SetBool("Focused", false);
    engine.Tick(0.01f);
    EXPECT_TRUE(anim.IsInState("idle"));

    // The first reset finds nothing set and must do no harm. The set and reset that follow happen
    // between two ticks, so the next tick sees no trigger.
    anim.ResetTrigger("ShrinkAndSwell");
    anim.SetTrigger("ShrinkAndSwell");
    anim.ResetTrigger("ShrinkAndSwell");
    engine.Tick(0.01f);
    EXPECT_TRUE(anim.IsInState("idle"));
}

TEST_F(AnimFixture, EndHandlerMayPlayAnotherStateOrDestroyTheView) {
    anim.AddState(Clips::FadeOut("A", 0.1f).Event(0.1f, "atEnd"));
    anim.AddState(Clips::FadeIn("B", 0.1f));
    // Runs after the fixture's own handler, which was connected first; that is why "end A" is
    // logged before the "start B" caused here. Both the nested Play and the Destroy happen while
    // the animator is still reporting an end.
    anim.OnStateEnded.Connect([&](const std::string& s) {
        if (s == "A") anim.Play("B");
        if (s == "B") view.Destroy();
    });
    // The reference `view` cannot tell whether its view still exists; the handle can, and turns
    // false. Once B has ended, only the log and the handle may be read.
    Handle<View> h(view);
    anim.Play("A");
    Run(0.5f);
    const std::vector<std::string> expected = {"start A", "event atEnd", "end A", "start B", "end B"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(h);
}

TEST_F(AnimFixture, UnknownStateIsLoggedAndIgnored) {
    LogCapture cap;
    anim.Play("Nope");
    EXPECT_TRUE(cap.HasError("Unknown animation state:Nope"));
    EXPECT_TRUE(anim.CurrentState().empty());
}

TEST_F(AnimFixture, LoopingStateFiresEventsEveryCycleAndNeverEnds) {
    AnimationClip loop("Loop", 0.1f, true);
    loop.Event(0.05f, "tick");
    anim.AddState(loop);
    anim.Play("Loop");
    // Ends two ticks past the fourth event at 0.35, so rounding cannot lose it, and well before a
    // fifth at 0.45.
    Run(0.37f, 0.01f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "event tick"), 4);  // 0.05, 0.15, 0.25, 0.35
    EXPECT_EQ(std::count(log.begin(), log.end(), "end Loop"), 0);
}

TEST_F(AnimFixture, InactiveViewsDoNotAnimate) {
    anim.AddState(Clips::FadeIn("In", 0.2f));
    anim.Play("In");
    view.SetActive(false);
    Run(0.5f);
    // Ten ticks passed without moving the state's time. The state set by Play is kept, so the clip
    // runs from its beginning once the view is active again.
    EXPECT_FLOAT_EQ(anim.StateTime(), 0.0f);
    view.SetActive(true);
    Run(0.5f);
    EXPECT_TRUE(anim.HasEnded());
}

}  // namespace
}  // namespace hm
