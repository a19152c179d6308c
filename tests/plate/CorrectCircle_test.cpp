/*
 * Runs the correct-answer circle and the wrong mark inside an engine and checks that each reports
 * its end when its time has run out. Time moves only through run, which feeds the engine steps of
 * a sixtieth of a second, so a test starts the object first and then runs past its time constant
 * to see the handler called or its absence logged.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "engine/Engine.h"
#include "plate/CorrectCircle.h"
#include "plate/WrongMark.h"

namespace hm {
namespace {

void run(Engine& engine, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) engine.Update(1.0f / 60);
}

TEST(CorrectCircle, SoundsTheStreakAndReportsTheEndOfEitherState) {
    Engine engine;
    auto& circle = engine.Root().AddChild<CorrectCircle>();
    circle.SetCenterOffset(0.8f, {0.0f, 0.1f});
    EXPECT_FLOAT_EQ(circle.AnchorMin.X, 0.1f);
    EXPECT_FLOAT_EQ(circle.AnchorMax.X, 0.9f);
    EXPECT_FLOAT_EQ(circle.AnchorMin.Y, -0.1f);  // an upward offset, on a y-down canvas
    std::vector<std::string> sounds;
    int shown = 0;
    circle.PlaySound = [&](const std::string& s) { sounds.push_back(s); };
    circle.OnCircleShownHandler = [&] { ++shown; };

    circle.Play(false, 2);  // a blank that is not the last: the silent state, ending sooner
    run(engine, CorrectCircle::DUMMY_TIME + 0.05f);
    EXPECT_EQ(shown, 1);
    circle.Play(true, 7);
    run(engine, CorrectCircle::CIRCLE_TIME - 0.1f);
    EXPECT_EQ(shown, 1);
    run(engine, 0.2f);
    EXPECT_EQ(shown, 2);
    circle.Play(true, 0);
    // Three plays have been made by now, but only two sounds are expected.
    EXPECT_EQ(sounds, (std::vector<std::string>{"Correct2", "Correct4"}));

    LogCapture log;
    // The last play is still running, so its end finds no handler and must log the error instead.
    circle.OnCircleShownHandler = nullptr;
    run(engine, CorrectCircle::CIRCLE_TIME + 0.1f);
    EXPECT_TRUE(log.HasError("OnCircleShownHandler is null."));
}

TEST(WrongMark, ReportsWhenShownOrLogsWithoutAHandler) {
    Engine engine;
    auto& mark = engine.Root().AddChild<WrongMark>();
    LogCapture log;
    mark.Show();
    run(engine, WrongMark::MARK_TIME + 0.1f);
    EXPECT_TRUE(log.HasError("OnWrongMarkShownHandler is null."));
    int shown = 0;
    mark.OnWrongMarkShownHandler = [&] { ++shown; };
    mark.Show();
    run(engine, WrongMark::MARK_TIME + 0.1f);
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace hm
