/*
 * Steps a CountDownController through an Engine in simulated frames and checks what it reports,
 * and in which order. The fixture sends sound effects and the three controller callbacks into one
 * log, so comparing that list checks content and order together. Each test calls Setup, then
 * PlayCountDownBeforeStart, and then updates the engine until the state it wants is reached. The
 * parameter table and the sound manager are shared singletons, so overrides are reset before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "play/CountDownController.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

struct CountDownFixture : ::testing::Test {
    Engine engine;
    CountDownController* controller = nullptr;
    std::vector<std::string> log;  // reports and sounds, in order

    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        SoundEffectManager::Instance().ResetCounts();
        // The hook captures the fixture, so it may not outlive it; TearDown takes it off again.
        SoundEffectManager::Instance().OnPlayed = [this](SoundEffect e) {
            log.push_back(SoundEffectName(e));
        };
        controller = &engine.Root().AddChild<CountDownController>();
        // The text depends on IsPlaying at the moment of the call, so a start report that came
        // after the timer began would break the list comparisons.
        controller->OnPlayStartedHandler = [this] {
            log.push_back(controller->IsPlaying() ? "started while playing" : "started");
        };
        controller->OnPlayFinishedHandler = [this] { log.push_back("finished"); };
        controller->OnTimeUpDisplayedHandler = [this] { log.push_back("time-up displayed"); };
    }
    void TearDown() override {
        SoundEffectManager::Instance().OnPlayed = nullptr;
        ParamTable::Instance().ResetOverrides();
    }
    // Stops on the first frame that is playing, or after `limit` simulated seconds. A failed
    // ASSERT leaves only this helper, and the calling test runs on.
    void runUntilPlaying(float limit = 20) {
        for (float t = 0; t < limit && !controller->IsPlaying(); t += DT) engine.Update(DT);
        ASSERT_TRUE(controller->IsPlaying());
    }
};

TEST_F(CountDownFixture, CountsPlayTimeThreeTwoOneStartThenPlays) {
    controller->Setup(60);
    EXPECT_EQ(controller->CountDownNumber(4).ImageEn().Text, "Play time: 60 sec");
    std::vector<int> shown;
    controller->PlayCountDownBeforeStart();
    // No item has the number -1, so the first pass records whatever is shown before any frame has
    // run.
    int last = -1;
    for (float t = 0; t < 20 && !controller->IsPlaying(); t += DT) {
        // Only changes are recorded: an item that stays up for many frames gives one entry.
        if (controller->CurrentNumber != last) shown.push_back(last = controller->CurrentNumber);
        engine.Update(DT);
    }
    ASSERT_TRUE(controller->IsPlaying());
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0}));
    // The play-time item is silent; the start callback comes before the timer runs.
    EXPECT_EQ(log, (std::vector<std::string>{"Countdown03", "Countdown02", "Countdown01", "CountdownStart",
                                             "started"}));
}

TEST_F(CountDownFixture, SkipSwitchShowsOnlyStart) {
    ParamTable::Instance().SkipCountDown = true;
    controller->Setup(30);
    controller->PlayCountDownBeforeStart();
    EXPECT_EQ(controller->CurrentNumber, 0);
    runUntilPlaying();
    EXPECT_EQ(log, (std::vector<std::string>{"CountdownStart", "started"}));
}

TEST_F(CountDownFixture, TintsStrictlyAfterEachOfTheLastThreeSecondsAndEndsAfterSixty) {
    ParamTable::Instance().SkipCountDown = true;
    controller->Setup(60);
    controller->PlayCountDownBeforeStart();
    runUntilPlaying();
    // Drops the countdown's entries so that the finish report is expected at index 0.
    log.clear();
    // A sixteenth of a second, which floats keep exact, so the whole seconds are hit exactly.
    const float step = 0.0625f;
    std::vector<float> tintAt;
    float finishedAt = -1;
    int tints = 0;
    // The limit of 70 ends the loop if the timer never finishes.
    while (controller->IsPlaying() && controller->PlayedTime() < 70) {
        engine.Update(step);
        if (controller->TintCount() != tints) {
            tints = controller->TintCount();
            tintAt.push_back(controller->PlayedTime());
        }
        if (!controller->IsPlaying()) finishedAt = controller->PlayedTime();
    }
    // For 60 seconds the thresholds are 57, 58 and 59. At exactly 57 nothing happens yet; the next
    // step, 57 + 0.0625, tints.
    EXPECT_EQ(tintAt, (std::vector<float>{57.0625f, 58.0625f, 59.0625f}));
    // The end is strict as well: 60 still plays and 60.0625 finishes.
    EXPECT_FLOAT_EQ(finishedAt, 60.0625f);
    // The finish report comes before the time-up sound.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "finished");
    EXPECT_EQ(log[1], "TimesUp");
    // The controller deactivates itself once the time-up display is over, which ends this loop
    // before its five seconds.
    for (float t = 0; t < 5 && controller->IsActiveSelf(); t += DT) engine.Update(DT);
    EXPECT_EQ(log.back(), "time-up displayed");
    EXPECT_FALSE(controller->IsActiveSelf());
}

TEST_F(CountDownFixture, StopPlayingReportsNothingFurther) {
    ParamTable::Instance().SkipCountDown = true;
    controller->Setup(2);
    controller->PlayCountDownBeforeStart();
    runUntilPlaying();
    engine.Update(0.5f);
    controller->StopPlaying();
    // 300 frames are five seconds, well past the 1.5 that were left, so a timer still running
    // would have reported its finish.
    for (int i = 0; i < 300; ++i) engine.Update(DT);
    EXPECT_EQ(log, (std::vector<std::string>{"CountdownStart", "started"}));
}

// A play left early (during the countdown, or during "Time up") must not report into the next one:
// the next play gets its own start, finish and time-up display, once each.
TEST_F(CountDownFixture, StopPlayingEndsTheCountdownAndTheTimeUpDisplayToo) {
    struct Case {
        const char* Name;
        std::vector<std::string> ReportsBeforeTheStop;
    } cases[] = {
        {"countdown", {}},
        {"time up",
         {"Countdown03", "Countdown02", "Countdown01", "CountdownStart", "started", "finished", "TimesUp"}},
    };
    // Both cases use the same controller, so the second also starts from what the first left
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        log.clear();
        controller->Setup(1);
        controller->PlayCountDownBeforeStart();
        // An empty expected list matches at once, so the countdown case runs no frame here. The
        // other case stops on the frame that logs TimesUp, before the display has ended.
        for (float t = 0; t < 20 && log != c.ReportsBeforeTheStop; t += DT) engine.Update(DT);
        if (c.ReportsBeforeTheStop.empty()) engine.Update(0.7f);  // the play-time item is up
        ASSERT_EQ(log, c.ReportsBeforeTheStop);
        controller->StopPlaying();
        for (int i = 0; i < 330; ++i) engine.Update(DT);  // past the end of a whole countdown
        EXPECT_EQ(log, c.ReportsBeforeTheStop);

        ParamTable::Instance().SkipCountDown = true;
        log.clear();
        controller->Setup(1);
        controller->PlayCountDownBeforeStart();
        // 240 frames are four seconds, room for the start item, one second of play and the time-up
        // display.
        for (int i = 0; i < 240; ++i) engine.Update(DT);
        EXPECT_EQ(log, (std::vector<std::string>{"CountdownStart", "started", "finished", "TimesUp",
                                                 "time-up displayed"}));
        // The next case expects the full countdown again.
        ParamTable::Instance().SkipCountDown = false;
    }
}

TEST_F(CountDownFixture, ShortPlaysWarnOnTheirFirstFrame) {
    ParamTable::Instance().SkipCountDown = true;
    controller->Setup(3);
    controller->PlayCountDownBeforeStart();
    runUntilPlaying();
    engine.Update(DT);
    // Thresholds 2, 1 and 0: only the one at 0 is passed after one frame.
    EXPECT_EQ(controller->TintCount(), 1);
}

}  // namespace
}  // namespace hm
