#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Tween.h"

namespace hm {
namespace {

// Frame by frame: t after the step, the eased s, and whether the frame stepped or ended.
TEST(TweenTest, EasedStepsThenEndsOnTheFirstFrameTIsFoundAboveOne) {
    std::vector<std::string> log;
    Tween tw(0.4f);
    tw.OnStep = [&](float s) { log.push_back("step " + std::to_string(s).substr(0, 5)); };
    tw.OnEnd = [&] { log.push_back("end"); };
    // dt 0.1 over 0.4 s: t = 0.25, 0.5, 0.75, 1.0 (not above 1: still a step), 1.25 (a step at c = 1),
    // then the frame that finds t > 1 ends without stepping.
    for (int i = 0; i < 7; ++i) tw.Step(0.1f);
    const std::vector<std::string> expected = {"step 0.156", "step 0.500", "step 0.843",
                                               "step 1.000", "step 1.000", "end"};
    // 3c² − 2c³ at 0.25 = 0.15625, at 0.75 = 0.84375.
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(tw.Ended());
    EXPECT_FLOAT_EQ(tw.Value(10.0f, 20.0f), 20.0f);
}

TEST(TweenTest, LinearAndValueTypes) {
    Tween tw(1.0f, false);
    tw.Step(0.25f);
    EXPECT_FLOAT_EQ(tw.S(), 0.25f);
    EXPECT_FLOAT_EQ(tw.Value(2.0f, 6.0f), 3.0f);
    EXPECT_EQ(tw.Value(Vec2{0, 0}, Vec2{8, -4}), Vec2(2, -1));
    Color c = tw.Value(Color{0, 0, 0, 0}, Color{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(c.A, 0.25f);
}

TEST(TweenTest, EndHandlerRunsOnceEvenIfSteppedAgain) {
    int ends = 0;
    Tween tw(0.1f);
    tw.OnEnd = [&] { ++ends; };
    int steps = 0;
    while (tw.Step(0.05f)) ++steps;
    EXPECT_EQ(steps, 3);  // t = 0.5, 1.0, 1.5
    EXPECT_FALSE(tw.Step(0.05f));
    EXPECT_EQ(ends, 1);
}

TEST(TweenTest, ZeroDurationShowsTheEndValueForOneFrame) {
    std::vector<float> seen;
    bool ended = false;
    Tween tw(0.0f);
    tw.OnStep = [&](float s) { seen.push_back(s); };
    tw.OnEnd = [&] { ended = true; };
    EXPECT_TRUE(tw.Step(0.016f));
    EXPECT_FALSE(ended);
    EXPECT_FALSE(tw.Step(0.016f));
    EXPECT_TRUE(ended);
    EXPECT_EQ(seen, std::vector<float>{1.0f});
}

TEST(TweenTest, ViewTweenStepsOnlyWhileActiveAndStopsWithTheView) {
    Engine engine;
    View& v = engine.Root().AddChild<View>();
    float last = -1;
    int ends = 0;
    TweenId id = v.StartTween(
        1.0f, [&](float s) { last = s; }, [&] { ++ends; }, false);
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(last, 0.1f);
    v.SetActive(false);
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(last, 0.1f);  // paused while inactive
    v.SetActive(true);
    for (int i = 0; i < 12; ++i) engine.Tick(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(v.IsTweening(id));

    float other = -1;
    v.StartTween(1.0f, [&](float s) { other = s; });
    v.Destroy();
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(other, -1);  // a marked view does not run its tweens
}

}  // namespace
}  // namespace hm
