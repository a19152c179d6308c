#include <gtest/gtest.h>

#include <functional>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "plate/AnswerInputPlate.h"
#include "plate/QuestionPlate.h"
#include "play/CountDownController.h"
#include "play/MonsterDisplay.h"
#include "play/PlayBot.h"
#include "play/PlayRecordStore.h"
#include "play/QuestionPanel.h"
#include "play/QuitConfirmDialog.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

struct PanelFixture : ::testing::Test {
    Engine engine;
    Random random{11};
    MemoryPlayRecordStore store;
    QuestionPanel* panel = nullptr;
    CourseParam course;
    bool finished = false;
    float dt = 1.0f / 60.0f;
    double time = 0;
    std::unique_ptr<PlayBot> bot;

    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        ParamTable::Instance().SkipCountDown = true;
        MonsterManager::Reload();
        SoundEffectManager::Instance().ResetCounts();
    }
    void TearDown() override {
        ParamTable::Instance().ResetOverrides();
        MonsterManager::Reload();
    }
    void start(std::vector<std::string> types, int playTime, const std::string& monster = "SLIME") {
        for (const std::string& t : types) course.CourseEntry.Types.push_back({t});
        course.CourseEntry.Monster = monster;
        course.CourseEntry.PlayTime = playTime;
        panel = &engine.Root().AddChild<QuestionPanel>(random, store);
        panel->SetCourseParam(course);
        panel->OnPlayFinished.Connect([this] { finished = true; });
        panel->Show();
    }
    void useBot(double accuracy, double delay) {
        bot = std::make_unique<PlayBot>(engine, *panel, random, accuracy, delay);
    }
    void step() {
        if (bot) bot->Step(dt);
        engine.Update(dt);  // nothing here looks at pixels
        time += dt;
    }
    // Steps until pred holds; false after `limit` seconds.
    bool runUntil(const std::function<bool()>& pred, double limit) {
        const double end = time + limit;
        while (!pred()) {
            if (time > end) return false;
            step();
        }
        return true;
    }
    void run(double seconds) {
        const double end = time + seconds;
        while (time < end) step();
    }
    bool keypadUp() { return panel->BackButton().IsInteractable() && panel->CurrentAnswerInputPlate(); }
    void tap(View& view) {
        const Vec2 at = view.CanvasPosition();
        engine.PushInput(InputEvent::Down(at));
        step();
        engine.PushInput(InputEvent::Up(at));
        step();
    }
    MonsterDisplay& display() { return *panel->GetMonsterDisplay(); }
    Vec2 somewhereBelow() { return {0.0f, -2.0f}; }
    static int sound(SoundEffect e) { return SoundEffectManager::Instance().PlayCount(e); }
};

// [SECTION] Volleys

TEST_F(PanelFixture, FiveBallVolleyArrivesOneFifthOfASecondApart) {
    start({"AdditionLessThan5"}, 60);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    const double launched = time;
    std::vector<double> hits;
    panel->ShootEnergyBallsToMonster(somewhereBelow(), 5);
    ASSERT_TRUE(runUntil(
        [&] {
            while (static_cast<int>(hits.size()) < display().Score) hits.push_back(time - launched);
            return hits.size() == 5;
        },
        3));
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_NEAR(hits[i], 0.35 + 0.2 * static_cast<double>(i) + 1.5 * dt, 1.5 * dt) << i;
}

TEST_F(PanelFixture, AllArrivedWaitsForAPendingAmazingMessage) {
    start({"AdditionLessThan5"}, 60);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    panel->isShootingAnyEnergyball = true;
    panel->ShowComboMessage(4);
    panel->ShootEnergyBallsToMonster(somewhereBelow(), 2);
    int scoreWhenCleared = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            if (!panel->isShootingAnyEnergyball && scoreWhenCleared < 0) scoreWhenCleared = display().Score;
            return display().Score == 5 && scoreWhenCleared >= 0;
        },
        4));
    // The two load balls land long before the message lets its three go: the step waits for them.
    EXPECT_EQ(scoreWhenCleared, 5);
    EXPECT_TRUE(panel->ActiveComboMessages.empty());
}

TEST_F(PanelFixture, APlateBallStillFlyingDoesNotHoldUpTheLastMonsterBall) {
    start({"AdditionLessThan5"}, 60);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    panel->isShootingAnyEnergyball = true;
    panel->shootEnergyBall({-3, 0}, {3, 0}, 3.0f, nullptr, true, 1.0f);  // like a blank's reveal ball
    panel->ShootEnergyBallsToMonster(somewhereBelow(), 1);
    ASSERT_TRUE(runUntil([&] { return display().Score == 1; }, 1));
    EXPECT_FALSE(panel->isShootingAnyEnergyball);
    EXPECT_EQ(panel->ActiveEnergyBalls.size(), 1u);
}

// [SECTION] Streaks through the real keypad

TEST_F(PanelFixture, StreakRaisesTheCircleSoundAndAddsComboBalls) {
    start({"AdditionLessThan5"}, 120);  // one ball a question
    useBot(1.0, 0.2);
    ASSERT_TRUE(runUntil([&] { return panel->QuestionsAnswered == 4; }, 40));
    bot->Enabled = false;
    run(3.0);
    EXPECT_EQ(sound(SoundEffect::Correct1), 1);
    EXPECT_EQ(sound(SoundEffect::Correct2), 1);
    EXPECT_EQ(sound(SoundEffect::Correct3), 1);
    EXPECT_EQ(sound(SoundEffect::Correct4), 1);
    // Four load balls, and Good, Great and Amazing add 1, 2 and 3.
    EXPECT_EQ(display().Score, 4 + 1 + 2 + 3);
    EXPECT_EQ(panel->NumContinuousCorrect(), 5);
    EXPECT_FALSE(panel->isShootingAnyEnergyball);
}

TEST_F(PanelFixture, AWrongAnswerShakesAndResetsTheStreak) {
    start({"AdditionLessThan5"}, 120);
    useBot(1.0, 0.2);
    ASSERT_TRUE(runUntil([&] { return panel->QuestionsAnswered == 2; }, 30));
    bot = std::make_unique<PlayBot>(engine, *panel, random, 0.0, 0.2);
    ASSERT_TRUE(runUntil([&] { return panel->WrongAnswers == 1; }, 10));
    EXPECT_EQ(panel->NumContinuousCorrect(), 1);
    EXPECT_EQ(sound(SoundEffect::Missed), 1);
    // The same blank is asked again once the shake and its pause are over.
    const QuestionPlate* plate = panel->CurrentQuestionPlate();
    bot->Enabled = false;
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 3));
    EXPECT_EQ(panel->CurrentQuestionPlate(), plate);
}

// [SECTION] End of the play

TEST_F(PanelFixture, ABotMinuteWithNoMistakesHatchesTheMonster) {
    dt = 1.0f / 30.0f;
    start({"AdditionLessThan5", "SubtractionLessThan5"}, 60);
    useBot(1.0, 0.3);
    ASSERT_TRUE(runUntil([&] { return finished; }, 90));
    EXPECT_TRUE(panel->HasResultClosed());
    EXPECT_GE(display().Score, MonsterManager::Instance().GetHatchThreshold("SLIME"));
    EXPECT_GT(panel->QuestionsAnswered, 10);
    EXPECT_EQ(panel->WrongAnswers, 0);
    EXPECT_EQ(store.GetHighScore(course), display().Score);
    EXPECT_EQ(store.ClearedCountWrites, 1);
    EXPECT_EQ(sound(SoundEffect::Hatch), 1);
    EXPECT_EQ(sound(SoundEffect::TimesUp), 1);
}

TEST_F(PanelFixture, AZeroLoadQuestionStillLetsThePlayEnd) {
    start({"AdditionLessThan5"}, 6);
    ASSERT_TRUE(runUntil([&] { return panel->IsShown(); }, 2));
    for (QuestionEntry& e : panel->Loader.ActiveEntries) e.CalcLoad = 0;
    useBot(1.0, 0.2);
    ASSERT_TRUE(runUntil([&] { return panel->QuestionsAnswered == 1; }, 5));
    bot->Enabled = false;  // one question, so no streak message sends balls either
    ASSERT_TRUE(runUntil([&] { return finished; }, 20));
    EXPECT_EQ(display().Score, 0);
}

TEST_F(PanelFixture, TimeUpDuringTheLastCircleStillScoresAndAsksNothingMore) {
    start({"AdditionLessThan5"}, 5);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    CountDownController& timer = panel->GetCountDownController();
    ASSERT_TRUE(runUntil([&] { return timer.PlayedTime() > 4.75f; }, 6));
    useBot(1.0, 0.0);
    ASSERT_TRUE(runUntil([&] { return panel->QuestionsAnswered == 1; }, 1));
    bot->Enabled = false;
    const QuestionPlate* plate = panel->CurrentQuestionPlate();
    ASSERT_TRUE(runUntil([&] { return panel->hasPlayEnded; }, 1));
    // The circle is still up when the time runs out.
    EXPECT_EQ(display().Score, 0);
    int scoreAtResult = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            if (scoreAtResult < 0 && display().FindAnimator() &&
                display().FindAnimator()->CurrentState() == "MoveToCenter")
                scoreAtResult = display().Score;
            EXPECT_TRUE(!panel->CurrentQuestionPlate() || panel->CurrentQuestionPlate() == plate);
            return finished;
        },
        20));
    EXPECT_EQ(scoreAtResult, 1);
    EXPECT_EQ(display().Score, 1);
    EXPECT_EQ(panel->Loader.CurrentQuestionIndex, 0);
    EXPECT_EQ(store.GetHighScore(course), 1);
}

TEST_F(PanelFixture, TimeUpWhileBallsFlyWaitsForTheLastOne) {
    start({"AdditionLessThan5"}, 3);
    ASSERT_TRUE(runUntil([&] { return panel->hasPlayEnded; }, 8));
    panel->isShootingAnyEnergyball = true;
    panel->ShootEnergyBallsToMonster(somewhereBelow(), 12);  // the last lands 2.55 s later
    bool waited = false;
    int scoreAtResult = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            waited = waited || panel->isWaitingForEnergyBallToDisappear;
            if (scoreAtResult < 0 && display().FindAnimator()->CurrentState() == "MoveToCenter")
                scoreAtResult = display().Score;
            return finished;
        },
        20));
    EXPECT_TRUE(waited);
    EXPECT_EQ(scoreAtResult, 12);
}

TEST_F(PanelFixture, TimeUpDuringAHatchShowsTheResultOnceHatched) {
    ParamTable::Instance().OverwriteHatchThreshold = true;
    ParamTable::Instance().HatchThresholdToOverwrite = 3;
    start({"AdditionLessThan5"}, 3);
    ASSERT_TRUE(runUntil([&] { return panel->hasPlayEnded; }, 8));
    run(1.2);  // the time-up display ends about 0.4 s later, the hatch 0.8 s after the hit
    for (int i = 0; i < 3; ++i) display().IncrementScore();
    ASSERT_TRUE(display().isHatching());
    bool waited = false;
    bool hatchedAtResult = false;
    bool resultSeen = false;
    ASSERT_TRUE(runUntil(
        [&] {
            waited = waited || panel->isWaitingForMonsterToAppear;
            if (!resultSeen && display().FindAnimator()->CurrentState() == "MoveToCenter") {
                resultSeen = true;
                hatchedAtResult = display().hasEggHatched() && !display().isHatching();
            }
            return finished;
        },
        20));
    EXPECT_TRUE(waited);
    EXPECT_TRUE(hatchedAtResult);
}

TEST_F(PanelFixture, QuitRecordsNothing) {
    start({"AdditionLessThan5"}, 6);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    tap(panel->BackButton());
    QuitConfirmDialog& dialog = panel->GetQuitConfirmDialog();
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.Message().Text, MenuStringManager::Instance().GetString("LEAVE_QUESTION_CONFIRMATION1"));
    tap(dialog.YesButton());
    ASSERT_TRUE(runUntil([&] { return finished; }, 3));
    run(10);
    EXPECT_TRUE(store.Records.empty());
    EXPECT_EQ(store.ClearedCountWrites, 0);
    EXPECT_EQ(store.HighScoreWrites, 0);
    EXPECT_EQ(sound(SoundEffect::TimesUp), 0);
}

TEST_F(PanelFixture, QuitMessageTellsWhetherTheEggHatchedAndBackClosesIt) {
    ParamTable::Instance().OverwriteHatchThreshold = true;
    ParamTable::Instance().HatchThresholdToOverwrite = 1;
    start({"AdditionLessThan5"}, 30);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    display().IncrementScore();
    ASSERT_TRUE(runUntil([&] { return display().hasEggHatched(); }, 2));
    panel->GoBack(false);
    QuitConfirmDialog& dialog = panel->GetQuitConfirmDialog();
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.Message().Text, MenuStringManager::Instance().GetString("LEAVE_QUESTION_CONFIRMATION2"));
    // Back again closes the confirmation; the play goes on.
    panel->GoBack(false);
    EXPECT_FALSE(dialog.IsOpen());
    run(0.5);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(panel->GetCountDownController().IsPlaying());
}

TEST_F(PanelFixture, ForcedGoBackWaitsForTheFirstKeypad) {
    start({"AdditionLessThan5"}, 30);
    step();
    panel->GoBack(true);
    run(0.5);
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_FALSE(finished);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    panel->GoBack(true);
    ASSERT_TRUE(runUntil([&] { return finished; }, 2));
    EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(PanelFixture, TitleFollowsTheCategory) {
    start({"AdditionLessThan5"}, 30);
    CourseParam p = course;
    p.Category = "RANDOM";
    panel->SetCourseParam(p);
    EXPECT_EQ(panel->PanelTitle().Text, MenuStringManager::Instance().GetString("RANDOM"));
    p.Category = "SOMETHING_ELSE";
    panel->SetCourseParam(p);
    EXPECT_EQ(panel->PanelTitle().Text, MenuStringManager::Instance().GetString("RANDOM"));
}

}  // namespace
}  // namespace hm
