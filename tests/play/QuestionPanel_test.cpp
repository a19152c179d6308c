// A few plays end to end through the real views: a bot taps the drawn keys, balls fly, the egg
// hatches, dialogs open and close. The rules themselves are checked on PlaySession and
// MonsterProgress; these check that the panel animates what they say.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "plate/AnswerInputButton.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/CorrectCircle.h"
#include "plate/HintMessage.h"
#include "plate/QuestionPlate.h"
#include "play/ComboMessage.h"
#include "play/CountDownController.h"
#include "play/MonsterDisplay.h"
#include "play/PlayBot.h"
#include "play/PlayRecordStore.h"
#include "play/PlayTimeDisplayBar.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"
#include "shell/ConfirmDialog.h"
#include "shell/RoundedButton.h"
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
    const PlaySession& session() const { return panel->Session(); }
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
            while (static_cast<int>(hits.size()) < display().Score()) hits.push_back(time - launched);
            return hits.size() == 5;
        },
        3));
    for (size_t i = 0; i < hits.size(); ++i)
        EXPECT_NEAR(hits[i], 0.35 + 0.2 * static_cast<double>(i) + 1.5 * dt, 1.5 * dt) << i;
    EXPECT_EQ(session().MonsterBoundBalls(), 0);
}

TEST_F(PanelFixture, APlateBallStillFlyingDoesNotHoldUpTheEndOfAQuestion) {
    start({"AdditionLessThan5"}, 60);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    panel->shootEnergyBall({-3, 0}, {3, 0}, 8.0f, nullptr, true, 1.0f);  // like a blank's reveal ball
    useBot(1.0, 0.0);
    ASSERT_TRUE(runUntil([&] { return session().QuestionsAnswered() == 1; }, 5));
    bot->Enabled = false;
    ASSERT_TRUE(runUntil([&] { return !session().IsShootingAnyEnergyball(); }, 4));
    EXPECT_EQ(display().Score(), session().CurrentQuestion().CalcLoad);
    EXPECT_EQ(panel->ActiveEnergyBalls.size(), 1u);
}

// [SECTION] Streaks through the real keypad

TEST_F(PanelFixture, StreakRaisesTheCircleSoundAndAddsComboBalls) {
    start({"AdditionLessThan5"}, 120);  // one ball a question
    useBot(1.0, 0.2);
    ASSERT_TRUE(runUntil([&] { return session().QuestionsAnswered() == 4; }, 40));
    bot->Enabled = false;
    run(3.0);
    EXPECT_EQ(sound(SoundEffect::Correct1), 1);
    EXPECT_EQ(sound(SoundEffect::Correct2), 1);
    EXPECT_EQ(sound(SoundEffect::Correct3), 1);
    EXPECT_EQ(sound(SoundEffect::Correct4), 1);
    // Four load balls, and Good, Great and Amazing add 1, 2 and 3.
    EXPECT_EQ(display().Score(), 4 + 1 + 2 + 3);
    EXPECT_EQ(session().NumContinuousCorrect(), 5);
    EXPECT_FALSE(session().IsShootingAnyEnergyball());
    EXPECT_TRUE(panel->ActiveComboMessages.empty());
}

// Two misses on the first blank of a column subtraction: the plate shakes, the keypad comes back
// cleared, the second miss opens the hint; then every blank is answered in turn on its keypad.
TEST_F(PanelFixture, MissesShakeAndOpenTheHintAndTheBlanksStillFollowInTurn) {
    start({"Column3DigitMinus3DigitWCarryDown"}, 120);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    const QuestionPlate* plate = panel->CurrentQuestionPlate();
    ASSERT_TRUE(plate->IsHintAvailable());
    const std::string firstBlank = plate->GetCurrentBlankKey();
    auto hintBalloons = [&] {
        int n = 0;
        for (const auto& child : panel->CurrentQuestionPlate()->Children())
            n += dynamic_cast<const HintMessage*>(child.get()) ? 1 : 0;
        return n;
    };
    useBot(0.0, 0.1);
    ASSERT_TRUE(runUntil([&] { return session().WrongAnswers() == 1; }, 5));
    EXPECT_EQ(hintBalloons(), 0);
    ASSERT_TRUE(runUntil([&] { return session().WrongAnswers() == 2; }, 5));
    EXPECT_EQ(hintBalloons(), 1);
    EXPECT_EQ(sound(SoundEffect::Missed), 2);
    EXPECT_EQ(plate->GetCurrentBlankKey(), firstBlank);
    useBot(1.0, 0.1);
    ASSERT_TRUE(runUntil([&] { return session().QuestionsAnswered() == 1; }, 30));
    EXPECT_EQ(session().WrongAnswers(), 2);
    EXPECT_GT(sound(SoundEffect::Correct1), 1);  // the misses restarted the streak
    EXPECT_EQ(session().NumContinuousCorrect(), 2);
}

// The pen on the play screen: a stroke brings the erase button (which does not react, nor does the
// hint button, while the stroke is drawn), erasing wipes the pad, and a key press is no stroke.
TEST_F(PanelFixture, AStrokeBringsTheEraseButtonAndAKeyPressDrawsNothing) {
    start({"Column3DigitMinus3DigitWCarryDown"}, 120);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    QuestionPlate* plate = panel->CurrentQuestionPlate();
    ASSERT_TRUE(panel->HintButton().IsInteractable());
    EXPECT_FALSE(panel->EraseButton().IsActiveSelf());
    const Rect r = plate->CanvasBounds();
    const Vec2 from{r.X + r.W * 0.3f, r.Y + r.H * 0.85f};
    engine.PushInput(InputEvent::Down(from));
    step();
    engine.PushInput(InputEvent::Move(from + Vec2{80, 10}));
    step();
    EXPECT_FALSE(panel->HintButton().IsInteractable());
    EXPECT_LT(panel->HintButton().Alpha, 1.0f);  // it looks as idle as it is
    engine.PushInput(InputEvent::Up(from + Vec2{80, 10}));
    step();
    step();
    EXPECT_EQ(plate->GetNumDrawnPaths(), 1);
    EXPECT_TRUE(panel->HintButton().IsInteractable());
    EXPECT_EQ(panel->HintButton().Alpha, 1.0f);
    ASSERT_TRUE(panel->EraseButton().IsActiveSelf());
    EXPECT_TRUE(panel->EraseButton().IsInteractable());
    tap(panel->EraseButton());
    EXPECT_EQ(plate->GetNumDrawnPaths(), 0);
    EXPECT_TRUE(panel->EraseButton().IsActiveSelf());  // erasing does not hide it again

    AnswerInputButton* key = panel->CurrentAnswerInputPlate()->Group()->NumberInputButtons.front();
    const Vec2 at = key->CanvasBounds().Center();
    engine.PushInput(InputEvent::Down(at));
    step();
    engine.PushInput(InputEvent::Move(Vec2{at.X, r.Y + r.H * 0.5f}));  // dragged up onto the plate
    step();
    engine.PushInput(InputEvent::Up(Vec2{at.X, r.Y + r.H * 0.5f}));
    step();
    EXPECT_EQ(plate->GetNumDrawnPaths(), 0);
}

// A metre-and-centimetre question asks for a one-digit blank and then a three-digit one: the keypad
// must take the next blank's length, or the second answer would be cut short and judged wrong.
TEST_F(PanelFixture, EachBlankIsTypedOnTheKeypadOfItsOwnLength) {
    start({"LengthCalculationMKmWoCarry"}, 120);
    useBot(1.0, 0.1);
    bool sawTwoBlanks = false;
    ASSERT_TRUE(runUntil(
        [&] {
            if (const QuestionPlate* plate = panel->CurrentQuestionPlate())
                sawTwoBlanks = sawTwoBlanks || plate->QuestionBlanks.size() > 1;
            return session().QuestionsAnswered() == 6;
        },
        40));
    EXPECT_TRUE(sawTwoBlanks);
    EXPECT_EQ(session().WrongAnswers(), 0);
}

// [SECTION] End of the play

TEST_F(PanelFixture, ABotPlayWithNoMistakesHatchesTheMonsterAndKeepsItsBest) {
    ParamTable::Instance().OverwriteHatchThreshold = true;
    ParamTable::Instance().HatchThresholdToOverwrite = 10;
    MonsterManager::Reload();
    dt = 1.0f / 30.0f;
    start({"AdditionLessThan5", "SubtractionLessThan5"}, 30);
    useBot(1.0, 0.3);
    ASSERT_TRUE(runUntil([&] { return finished; }, 60));
    EXPECT_TRUE(panel->HasResultClosed());
    EXPECT_GE(display().Score(), 10);
    EXPECT_GT(session().QuestionsAnswered(), 4);
    EXPECT_EQ(session().WrongAnswers(), 0);
    EXPECT_EQ(store.GetHighScore(course), display().Score());
    EXPECT_EQ(store.ClearedCountWrites, 1);
    EXPECT_EQ(sound(SoundEffect::Hatch), 1);
    EXPECT_EQ(sound(SoundEffect::TimesUp), 1);
}

TEST_F(PanelFixture, TimeUpDuringTheLastCircleStillScoresAndAsksNothingMore) {
    start({"AdditionLessThan5"}, 5);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    CountDownController& timer = panel->GetCountDownController();
    ASSERT_TRUE(runUntil([&] { return timer.PlayedTime() > 4.75f; }, 6));
    useBot(1.0, 0.0);
    ASSERT_TRUE(runUntil([&] { return session().QuestionsAnswered() == 1; }, 1));
    bot->Enabled = false;
    const QuestionPlate* plate = panel->CurrentQuestionPlate();
    ASSERT_TRUE(runUntil([&] { return panel->hasPlayEnded(); }, 1));
    // The circle is still up when the time runs out.
    EXPECT_EQ(display().Score(), 0);
    int scoreAtResult = -1;
    ASSERT_TRUE(runUntil(
        [&] {
            if (scoreAtResult < 0 && session().Phase() == PlayPhase::Result)
                scoreAtResult = display().Score();
            EXPECT_TRUE(!panel->CurrentQuestionPlate() || panel->CurrentQuestionPlate() == plate);
            return finished;
        },
        20));
    const int load = session().CurrentQuestion().CalcLoad;
    EXPECT_EQ(scoreAtResult, load);
    EXPECT_EQ(display().Score(), load);
    EXPECT_EQ(session().Loader.CurrentQuestionIndex, 0);
    EXPECT_EQ(store.GetHighScore(course), load);
}

// [SECTION] Going back

TEST_F(PanelFixture, QuitRecordsNothing) {
    start({"AdditionLessThan5"}, 6);
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    tap(panel->BackButton());
    ConfirmDialog& dialog = panel->GetQuitConfirmDialog();
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.DialogMessage->Text,
              MenuStringManager::Instance().GetString("LEAVE_QUESTION_CONFIRMATION1"));
    tap(*dialog.YesButton);
    ASSERT_TRUE(runUntil([&] { return finished; }, 3));
    run(10);
    EXPECT_TRUE(store.Records.empty());
    EXPECT_EQ(store.ClearedCountWrites, 0);
    EXPECT_EQ(store.HighScoreWrites, 0);
    EXPECT_EQ(sound(SoundEffect::TimesUp), 0);
}

// A quit confirmed during the countdown leaves at once (it used to be ignored, and the play went on
// under the closed dialog); the next play starts whole, with no dialog left over it.
TEST_F(PanelFixture, QuitDuringTheCountdownLeavesAndTheNextPlayIsWhole) {
    ParamTable::Instance().SkipCountDown = false;
    start({"AdditionLessThan5"}, 6);
    ASSERT_TRUE(runUntil([&] { return session().Phase() == PlayPhase::Countdown; }, 2));
    run(0.5);
    panel->GoBack(false);  // Escape
    ConfirmDialog& dialog = panel->GetQuitConfirmDialog();
    ASSERT_TRUE(dialog.IsOpen());
    tap(*dialog.YesButton);
    ASSERT_TRUE(runUntil([&] { return finished; }, 2));
    EXPECT_FALSE(panel->IsActiveSelf());
    run(6);  // the countdown would have ended by now
    EXPECT_EQ(panel->CurrentQuestionPlate(), nullptr);
    EXPECT_EQ(sound(SoundEffect::CountdownStart), 0);

    // A dialog left open by the last play goes with it.
    panel->Show();
    ASSERT_TRUE(runUntil([&] { return session().Phase() == PlayPhase::Countdown; }, 2));
    panel->GoBack(false);
    ASSERT_TRUE(dialog.IsOpen());
    panel->Show();
    EXPECT_FALSE(dialog.IsOpen());
    ParamTable::Instance().SkipCountDown = true;
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 10));
    EXPECT_TRUE(panel->GetCountDownController().IsPlaying());
}

// Leaving while "Time's up" shows: the old time-up display must not end the next play at once.
TEST_F(PanelFixture, LeavingDuringTimeUpLeavesTheNextPlayWhole) {
    start({"AdditionLessThan5"}, 3);
    ASSERT_TRUE(runUntil([&] { return session().Phase() == PlayPhase::TimeUp; }, 8));
    panel->GoBack(false);  // Escape: the play is over, nothing to confirm
    EXPECT_FALSE(panel->GetQuitConfirmDialog().IsOpen());
    panel->GoBack(true);  // the panel manager going back
    ASSERT_TRUE(runUntil([&] { return finished; }, 2));
    EXPECT_EQ(store.ClearedCountWrites, 1);  // the time was up: the play counts
    finished = false;
    panel->Show();
    ASSERT_TRUE(runUntil([&] { return keypadUp(); }, 5));
    run(1.5);
    EXPECT_TRUE(panel->GetCountDownController().IsPlaying());
    EXPECT_FALSE(panel->hasPlayEnded());
    EXPECT_NE(panel->CurrentQuestionPlate(), nullptr);
    EXPECT_FALSE(finished);
}

// Plays replayed on one panel, as the course-cleared dialog replays them, leave nothing of theirs:
// the last question's keypad once left a whole pad of views behind after every play.
TEST_F(PanelFixture, ReplaysLeaveNoViewOfTheLastPlayBehind) {
    auto views = [](const View& root) {
        std::function<size_t(const View&)> count = [&](const View& v) {
            size_t n = 1;
            for (const auto& child : v.Children()) n += count(*child);
            return n;
        };
        return count(root);
    };
    start({"AdditionLessThan5"}, 3);
    useBot(1.0, 0.2);
    std::vector<size_t> afterEach;
    for (int play = 0; play < 3; ++play) {
        ASSERT_TRUE(runUntil([&] { return finished; }, 30)) << "play " << play;
        run(1.0);
        afterEach.push_back(views(engine.Root()));
        finished = false;
        panel->Show();
    }
    EXPECT_EQ(afterEach[1], afterEach[0]);
    EXPECT_EQ(afterEach[2], afterEach[0]);
}

// [SECTION] Captions

// Streak, crack and level-up captions on phone- and tablet-shaped screens in both languages:
// every frame of every caption stays in its band, off the card (the sum and the circle), the
// timer bar and the monster's strip.
struct CaptionSpace : PanelFixture, ::testing::WithParamInterface<std::tuple<bool, Language>> {};

TEST_P(CaptionSpace, CaptionsNeverCoverTheSumTheCircleTheTimerOrTheMonster) {
    const auto [tablet, language] = GetParam();
    if (tablet) engine.SetTargetSize(1536, 2048);
    MenuStringManager::Instance().SetMenuLanguage(language);
    ParamTable::Instance().OverwriteHatchThreshold = true;
    ParamTable::Instance().HatchThresholdToOverwrite = 8;
    start({"AdditionLessThan5"}, 40);
    useBot(1.0, 0.2);
    auto overlaps = [](const Rect& a, const Rect& b) {
        const Rect i = a.Intersect(b);
        return i.W > 0.5f && i.H > 0.5f;
    };
    int combosSeen = 0, frames = 0;
    while (!finished && time < 60) {
        step();
        for (const auto& space : panel->MessageBand().Children()) {
            for (const auto& child : space->Children()) {
                auto* message = dynamic_cast<ComboMessage*>(child.get());
                if (!message || message->Alpha <= 0) continue;
                ++frames;
                if (message->Type() <= ComboMessage::MessageType::Amazing) ++combosSeen;
                const Rect r = message->CanvasBounds();
                const std::string what = message->MessageText().Text + " at t=" + std::to_string(time);
                ASSERT_TRUE(panel->MessageBand().CanvasBounds().Contains(r.Min()) &&
                            panel->MessageBand().CanvasBounds().Contains(r.Max()))
                    << what;
                ASSERT_FALSE(overlaps(r, panel->PlateCard().CanvasBounds())) << what;
                ASSERT_FALSE(overlaps(r, panel->GetCorrectCircle().CanvasBounds())) << what;
                ASSERT_FALSE(overlaps(r, panel->GetCountDownController().Bar().CanvasBounds())) << what;
                ASSERT_FALSE(overlaps(r, display().CanvasBounds())) << what;
                // The text itself keeps to the message's box.
                Label& text = message->MessageText();
                ASSERT_LE(text.Layout().Width, text.Size().X + 0.01f) << what;
            }
        }
        if (display().CrackMessagesShown() > 0 && display().LevelUpMessagesShown() > 0 && combosSeen > 0 &&
            time > 30)
            break;
    }
    MenuStringManager::Instance().SetMenuLanguage(Language::En);
    EXPECT_GT(combosSeen, 0);
    EXPECT_GT(display().CrackMessagesShown(), 0);
    EXPECT_GT(display().LevelUpMessagesShown(), 0);
    EXPECT_GT(frames, 100);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, CaptionSpace,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(Language::En, Language::Jp)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Tablet" : "Phone") +
                                    (std::get<1>(info.param) == Language::En ? "En" : "Jp");
                         });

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
