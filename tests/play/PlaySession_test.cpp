// The play's rules without a view: a fake plate with a table of blanks stands in for the question
// on screen, and the events the session sends are what the panel would animate.
#include <gtest/gtest.h>

#include "play/PinnedMonsterTable.h"

#include <algorithm>
#include <functional>

#include "monsters/MonsterManager.h"
#include "play/PlayFlowHost.h"
#include "play/PlayRecordStore.h"
#include "play/PlaySession.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

using T = PlayEventType;

// The hint defaults to true, so a blank written with just a key and an answer has one.
struct FakeBlank {
    std::string Key;
    std::string Answer;
    bool Hint = true;
};

// The blanks are read by index without a check, so the list must hold at least one, and the index
// must go back to 0 when the list is replaced.
struct FakeQuestion final : PlayQuestion {
    std::vector<FakeBlank> Blanks{{"OUT1", "3"}};
    size_t At = 0;
    std::string CurrentBlankKey() const override { return Blanks[At].Key; }
    std::string CurrentBlankAnswer() const override { return Blanks[At].Answer; }
    bool IsCurrentBlankTheLast() const override { return At + 1 == Blanks.size(); }
    bool IsHintAvailable() const override { return Blanks[At].Hint; }
    void ProceedToNextBlank() override {
        // At the last blank the call changes nothing, so the index stays inside the list.
        if (At + 1 < Blanks.size()) ++At;
    }
};

struct RecordingHost final : PlayFlowHost {
    bool GoingBackToMain = false;
    int CourseClearedDialogs = 0;
    bool IsGoingBackToMainPanel() override { return GoingBackToMain; }
    // Returning true tells the session that a dialog has taken over the end of the play.
    bool OpenCourseClearedDialog() override {
        ++CourseClearedDialogs;
        DialogOpen = true;
        return true;
    }
    bool DialogOpen = false;
    int DialogExits = 0;
    // Counts an exit just when a dialog was open. The plain close below leaves the counter alone,
    // which lets a test tell a player's exit from a forced close.
    bool ExitCourseClearedDialogIfOpen() override {
        if (!DialogOpen) return false;
        DialogOpen = false;
        ++DialogExits;
        return true;
    }
    void CloseCourseClearedDialogIfActive() override { DialogOpen = false; }
};

// Plays the part of the panel: each helper sends the reports that a finished animation would send,
// and the session's events collect in one list. The random source, store and host come before the
// session because it is constructed from them. One question object serves the whole test and gets
// new blanks for each question.
struct SessionFixture : ::testing::Test {
    Random random{5};
    MemoryPlayRecordStore store;
    RecordingHost host;
    PlaySession session{random, store, &host};
    FakeQuestion question;
    std::vector<PlayEvent> events;
    CourseParam course;

    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        PinSlimeThresholds();
        // The listener goes in before the course is set, so the list holds whatever the session
        // sends from then on.
        session.OnEvent = [this](const PlayEvent& e) { events.push_back(e); };
        course.CourseEntry.Types = {{"AdditionLessThan5"}};
        course.CourseEntry.Monster = "SLIME";  // hatches at 20
        course.CourseEntry.PlayTime = 60;
        session.SetCourseParam(course);
    }
    void TearDown() override {
        ParamTable::Instance().ResetOverrides();
        MonsterManager::Reload();
    }

    // [SECTION] Driving a play
    void toCountdown() {
        session.StartPlay();
        session.OnPanelShown();
    }
    // The first question's keypad is up.
    void toAnswering(std::vector<FakeBlank> blanks = {{"OUT1", "3"}}) {
        toCountdown();
        session.OnPlayStarted();
        nextQuestion(std::move(blanks));
    }
    void nextQuestion(std::vector<FakeBlank> blanks) {
        question.Blanks = std::move(blanks);
        // The index is reset before the session gets the question, so it starts at the first of
        // the new blanks.
        question.At = 0;
        session.SetQuestion(&question);
        session.OnQuestionPlateShown();
        session.OnKeypadShown();
        // The events of the appearing question are dropped, so a test sees just what follows.
        // Tests about those events make the same calls themselves.
        events.clear();
    }
    void right() { session.OnAnswerProvided(question.CurrentBlankAnswer()); }
    // Adding a digit makes a miss from the current answer, so "3" becomes "30".
    void wrong() { session.OnAnswerProvided(question.CurrentBlankAnswer() + "0"); }
    // A right answer through its circle; a question's last blank also lands its load balls and
    // lets its combo message release its own.
    void solveBlank(bool releaseCombo = true) {
        // Read before the answer, because the end of the circle moves to the next blank. With two
        // blanks, asking afterwards would take the first for the last.
        const bool last = question.IsCurrentBlankTheLast();
        // The search for a combo starts here, so one left in the list by an earlier question is
        // not released twice.
        const size_t before = events.size();
        right();
        const bool combo = std::any_of(events.begin() + static_cast<long>(before), events.end(),
                                       [](const PlayEvent& e) { return e.Type == T::ShowCombo; });
        session.OnCorrectCircleShown();
        if (!last) return;
        session.OnCogVolleyArrived();
        if (combo && releaseCombo) session.OnComboReleased(1);
        landAll();
    }
    void landAll() {
        // The loop ends because each arrival lowers the number of balls on their way. The hit
        // comes before the arrival report, so a hatch begun by the last ball is already under way
        // when the session hears of that ball.
        while (session.MonsterBoundBalls() > 0) {
            session.Monster.Hit();
            session.OnMonsterBallArrived();
        }
    }
    // Works for any number of blanks, but the question that follows has a single one with the
    // answer "3". Tests that need more blanks set up the next question themselves.
    void solveQuestion() {
        while (!question.IsCurrentBlankTheLast()) solveBlank();
        solveBlank();
        session.OnQuestionPlateHidden();
        nextQuestion({{"OUT1", "3"}});
    }
    void timeUp() {
        session.OnPlayEnded();
        session.OnTimeUpDisplayed();
    }

    // [SECTION] Reading events
    int count(T type) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [type](const PlayEvent& e) { return e.Type == type; }));
    }
    bool has(T type) const { return count(type) > 0; }
    // The latest event of the type; a missing one fails the test.
    const PlayEvent& last(T type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->Type == type) return *it;
        // This marks the test as failed without stopping it, so a default event is returned to
        // keep the reference valid.
        ADD_FAILURE() << "no event of type " << static_cast<int>(type);
        static const PlayEvent none;
        return none;
    }
    std::vector<T> types() const {
        std::vector<T> out;
        for (const PlayEvent& e : events) out.push_back(e.Type);
        return out;
    }
};

// [SECTION] Hints and the keypad

// W: a wrong answer and its shake; R: a right answer to a blank and its circle. Two blanks, each
// with a hint; the count of misses runs across the blanks and restarts when the question is done.
TEST_F(SessionFixture, AHintOpensOnEverySecondMissSinceTheLastFinishedQuestion) {
    toAnswering({{"OUT1", "3"}, {"OUT2", "7"}});
    const std::string script = "WWWWRWWRWW";
    // One entry per step. The misses count 1 to 4 and open hints at 2 and 4; the right answer to
    // OUT1 leaves the count alone, so the next two are 5 and 6, with a hint at 6. The second R
    // finishes the question, and the last two misses count 1 and 2.
    const std::vector<bool> hintAfter = {false, true, false, true, false, false, true, false, false, true};
    std::vector<bool> shown;
    for (char step : script) {
        events.clear();
        if (step == 'W') {
            wrong();
            // Read straight after the miss, so the hint is known to come with the miss and not
            // with the end of the shake.
            shown.push_back(has(T::ShowHint));
            session.OnShakeCompleted();
            // Without this the balloon would still count as showing, and the next hint would be
            // refused.
            session.EnableHint();  // the balloon has gone
        } else {
            solveBlank();
            shown.push_back(has(T::ShowHint));
            if (has(T::LeaveQuestion)) {  // the question is done: on to the next one
                session.OnQuestionPlateHidden();
                nextQuestion({{"OUT1", "3"}, {"OUT2", "7"}});
            }
        }
    }
    EXPECT_EQ(shown, hintAfter);
    // The total over the play is not restarted with the question: it counts all eight W steps.
    EXPECT_EQ(session.WrongAnswers(), 8);
}

TEST_F(SessionFixture, TheHintButtonIsOfferedOnlyWhenAHintCanShow) {
    struct Case {
        const char* Name;
        bool HintsOn;
        bool BlankHasHint;
        bool Offered;          // shown when the keypad is up
        bool SecondMissShows;  // the automatic hint
    } cases[] = {
        {"on, with a hint", true, true, true, true},
        {"hints off", false, true, false, false},
        {"no hint for the blank", true, false, false, true},  // asked for; the plate has nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        store.HintDisplayOn = c.HintsOn;
        // The steps of nextQuestion are written out here because that helper clears the events
        // after the keypad is up, and the button's event is what this test looks for.
        toCountdown();
        session.OnPlayStarted();
        question.Blanks = {{"OUT1", "3", c.BlankHasHint}};
        question.At = 0;
        session.SetQuestion(&question);
        session.OnQuestionPlateShown();
        events.clear();
        session.OnKeypadShown();
        EXPECT_EQ(has(T::HintButtonShow), c.Offered);
        EXPECT_EQ(session.HintButtonShown(), c.Offered);
        // The first miss and its shake bring the count to one, so the miss after them is the
        // second, which asks for the hint.
        wrong();
        session.OnShakeCompleted();
        events.clear();
        wrong();
        EXPECT_EQ(has(T::ShowHint), c.SecondMissShows);
    }
}

TEST_F(SessionFixture, AHintRequestIsRefusedWhileOneShowsAndWithoutAPlate) {
    toAnswering();
    session.ShowHint();
    EXPECT_EQ(count(T::ShowHint), 1);
    EXPECT_TRUE(session.IsShowingHint());
    EXPECT_FALSE(session.HintButtonInteractable());
    // The button again, and a second miss, while the balloon is up: nothing more.
    session.ShowHint();
    // These are the first two misses of the question, so the second would open a hint by itself if
    // none were showing.
    wrong();
    session.OnShakeCompleted();
    wrong();
    EXPECT_EQ(count(T::ShowHint), 1);
    // The balloon has gone: the button is live and a request shows the next hint.
    session.EnableHint();
    EXPECT_TRUE(session.HintButtonInteractable());
    session.ShowHint();
    EXPECT_EQ(count(T::ShowHint), 2);
    // A pen stroke ending while the balloon is up leaves the button off: a press then would open
    // a second balloon over the first.
    session.OnPenStrokeStarted();
    EXPECT_FALSE(session.HintButtonInteractable());
    session.OnPenStrokeEnded();
    EXPECT_FALSE(session.HintButtonInteractable());
    EXPECT_TRUE(session.IsShowingHint());
    session.ShowHint();
    EXPECT_EQ(count(T::ShowHint), 2);
    // Once the balloon has gone a stroke hands the button back as it found it.
    session.EnableHint();
    session.OnPenStrokeStarted();
    session.OnPenStrokeEnded();
    EXPECT_TRUE(session.HintButtonInteractable());
    EXPECT_FALSE(session.IsShowingHint());
    // With no question there is no plate to show a hint on. The balloon has already gone here, so
    // the refusal cannot come from one still showing.
    session.SetQuestion(nullptr);
    session.ShowHint();
    EXPECT_EQ(count(T::ShowHint), 2);
}

TEST_F(SessionFixture, TheKeypadFollowsTheBlanksAndOnlyTheLastPlaysTheFullCircle) {
    // The last blank has no hint, so the button must stay away when the keypad reaches it.
    toAnswering({{"OUT1", "1"}, {"OUT2", "2.5"}, {"OUT3", "<", false}});
    struct Step {
        bool FullCircle;
        std::string NextOut;  // "" when the question leaves
        bool HintOffered;
    } steps[] = {{false, "OUT2", true}, {false, "OUT3", false}, {true, "", false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(question.CurrentBlankKey());
        events.clear();
        right();
        // The flag marks the full circle, due for the last blank alone; the earlier ones get the
        // quiet one.
        EXPECT_EQ(last(T::PlayCircle).Flag, s.FullCircle);
        EXPECT_TRUE(has(T::RevealBlank));
        EXPECT_TRUE(has(T::HintButtonHide));
        EXPECT_FALSE(session.KeysEnabled());
        EXPECT_FALSE(session.BackButtonInteractable());
        EXPECT_EQ(session.Phase(), PlayPhase::Circle);
        // Cleared between the answer and the end of the circle, so the exact lists below hold just
        // what the end of the circle sends.
        events.clear();
        session.OnCorrectCircleShown();
        if (s.NextOut.empty()) {
            EXPECT_EQ(types(), (std::vector<T>{T::ShootBallsToCog, T::Drawing, T::LeaveQuestion,
                                               T::EraseButtonUsable, T::HintButtonHide}));
            // The question's load decides how many balls fly to the cog.
            EXPECT_EQ(last(T::ShootBallsToCog).Count, session.CurrentQuestion().CalcLoad);
            EXPECT_EQ(session.Phase(), PlayPhase::LeavingQuestion);
            continue;
        }
        EXPECT_EQ(question.CurrentBlankKey(), s.NextOut);
        // The list is compared in order. The hint button sits between the back button and the
        // current blank, so it has to be added before the last entry.
        std::vector<T> expected{T::PointInputAtBlank, T::ClearInput, T::KeysEnabled, T::BackButton};
        if (s.HintOffered) expected.push_back(T::HintButtonShow);
        expected.push_back(T::SetCurrentOut);
        EXPECT_EQ(types(), expected);
        EXPECT_EQ(last(T::SetCurrentOut).Text, s.NextOut);
        EXPECT_TRUE(session.KeysEnabled());
        EXPECT_TRUE(session.BackButtonInteractable());
        EXPECT_EQ(session.Phase(), PlayPhase::Answering);
    }
    // The plates have left: the next question of the list comes.
    events.clear();
    // Noted before the report, because the hidden plates are what moves the list on by one.
    const int index = session.Loader.CurrentQuestionIndex;
    session.OnQuestionPlateHidden();
    EXPECT_EQ(types(), (std::vector<T>{T::DestroyQuestion, T::AddQuestion}));
    EXPECT_EQ(session.Loader.CurrentQuestionIndex, index + 1);
}

TEST_F(SessionFixture, AMissLocksTheKeypadUntilTheShakeIsOverAndThenClearsIt) {
    toAnswering({{"OUT1", "12"}, {"OUT2", "3"}});
    // The streak starts at 1, and one finished question makes it 2. Without this a miss would
    // leave the number as it was and the reset could not be seen.
    solveQuestion();  // a streak of 2
    wrong();
    EXPECT_EQ(types(), (std::vector<T>{T::BackButton, T::KeysEnabled, T::ShakePlate, T::PlaySound}));
    EXPECT_FLOAT_EQ(last(T::ShakePlate).Seconds, 1.0f);
    EXPECT_EQ(last(T::PlaySound).Text, "Missed");
    EXPECT_EQ(session.NumContinuousCorrect(), 1);
    EXPECT_EQ(session.Phase(), PlayPhase::Shaking);
    events.clear();
    session.OnShakeCompleted();
    EXPECT_EQ(types(), (std::vector<T>{T::ClearInput, T::KeysEnabled, T::BackButton}));
    EXPECT_TRUE(session.KeysEnabled());
    EXPECT_EQ(question.CurrentBlankKey(), "OUT1");  // the same blank again
    EXPECT_EQ(session.Phase(), PlayPhase::Answering);
}

TEST_F(SessionFixture, StreaksRaiseTheCircleAndBringCombosOnlyOnFinishedQuestions) {
    toAnswering({{"OUT1", "1"}, {"OUT2", "2"}});
    // Per finished question: the circle's level and the combo shown (0 for none).
    struct Step {
        // A miss puts the streak back to 1 before the question is finished, so the sixth question
        // drops from the level 6 it would have had to 1, without a combo.
        bool MissFirst;
        int Level;
        int Combo;
    } steps[] = {{false, 1, 0}, {false, 2, 2}, {false, 3, 3}, {false, 4, 4},
                 {false, 5, 5}, {true, 1, 0},  {false, 2, 2}};
    for (const Step& s : steps) {
        if (s.MissFirst) {
            wrong();
            session.OnShakeCompleted();
        }
        events.clear();
        solveBlank();  // OUT1: the quiet circle at the current streak, which does not move
        EXPECT_EQ(last(T::PlayCircle).Count, s.Level);
        EXPECT_FALSE(has(T::ShowCombo));
        events.clear();
        // From here the helper's steps are written out, because the events between the answer and
        // the end of the circle are checked, and because the helper releases one ball for any
        // combo.
        right();
        EXPECT_EQ(last(T::PlayCircle).Count, s.Level);
        EXPECT_EQ(has(T::ShowCombo), s.Combo > 0);
        if (s.Combo > 0) {
            EXPECT_EQ(last(T::ShowCombo).Count, s.Combo);
            // The combo comes before the circle.
            EXPECT_EQ(types().front(), T::BackButton);
            EXPECT_EQ(events[2].Type, T::ShowCombo);
            EXPECT_EQ(events[3].Type, T::PlayCircle);
        }
        session.OnCorrectCircleShown();
        session.OnCogVolleyArrived();
        // The number of balls grows with the combo up to three: combo 2 releases one, 3 two, and
        // both 4 and 5 three.
        if (s.Combo > 0) session.OnComboReleased(std::min(s.Combo - 1, 3));
        landAll();
        session.OnQuestionPlateHidden();
        nextQuestion({{"OUT1", "1"}, {"OUT2", "2"}});
    }
    // The question with a miss counts as well, so all seven are answered.
    EXPECT_EQ(session.QuestionsAnswered(), 7);
}

// [SECTION] Energy balls and the end of the play

TEST_F(SessionFixture, AllBallsArrivedWaitsForAPendingComboMessage) {
    toAnswering();
    // The streak goes from 1 to 4 over these three questions.
    for (int i = 0; i < 3; ++i) solveQuestion();  // streak 4: the next one brings "Amazing"
    right();
    ASSERT_EQ(last(T::ShowCombo).Count, 4);
    session.OnCorrectCircleShown();
    session.OnCogVolleyArrived();
    landAll();
    EXPECT_TRUE(session.IsShootingAnyEnergyball());  // the message still holds three balls
    events.clear();
    session.OnComboReleased(3);
    // The combo's balls are a shot of their own, separate from the question's load that landed
    // above.
    EXPECT_EQ(last(T::ShootBallsToMonster).Count, 3);
    landAll();
    EXPECT_FALSE(session.IsShootingAnyEnergyball());
}

TEST_F(SessionFixture, TheResultWaitsForTheBallsStillFlyingAndForTheHatch) {
    // Each case leaves something unfinished, lets the time run out, then finishes it. The waiting
    // phase shows what holds the result back; with nothing left the result starts at once.
    struct Case {
        const char* Name;
        // Before the time runs out; returns the load of the question left flying.
        std::function<void(SessionFixture&)> BeforeTimeUp;
        std::function<void(SessionFixture&)> AfterTimeUp;  // until the result may start
        PlayPhase Waiting;                                 // at the time-up display's end
    } cases[] = {
        {"nothing in flight", [](SessionFixture&) {}, [](SessionFixture&) {}, PlayPhase::Result},
        {"time up during the last circle", [](SessionFixture& f) { f.right(); },
         [](SessionFixture& f) {
             f.session.OnCorrectCircleShown();
             EXPECT_TRUE(f.has(T::ShootBallsToCog));
             EXPECT_FALSE(f.has(T::LeaveQuestion));  // no next question follows
             f.session.OnCogVolleyArrived();
             f.landAll();
         },
         PlayPhase::WaitingForBalls},
        {"a zero-load question",
         [](SessionFixture& f) {
             // Changed after the question is up and before the answer, so the load of the current
             // question is zero when its balls are counted. The volley then sends nothing to the
             // monster.
             f.session.Loader.ActiveEntries[0].CalcLoad = 0;
             f.right();
             f.session.OnCorrectCircleShown();
             f.session.OnCogVolleyArrived();
         },
         [](SessionFixture&) {}, PlayPhase::Result},
        {"a plate without blanks",
         [](SessionFixture& f) {
             f.right();
             f.session.OnCorrectCircleShown();
             // Stands in for the arrival when no volley can fly. Without it the result would go on
             // waiting for balls.
             f.session.CancelCogVolley();
         },
         [](SessionFixture&) {}, PlayPhase::Result},
        {"the egg hatching",
         [](SessionFixture& f) {
             // Twenty hits reach the pinned threshold and start the hatch, which is left
             // unfinished.
             for (int i = 0; i < 20; ++i) f.session.Monster.Hit();
         },
         [](SessionFixture& f) { f.session.OnMonsterHatched(); }, PlayPhase::WaitingForHatch},
        {"balls, then the hatch they start",
         [](SessionFixture& f) {
             // 18 hits and a load of 2 make exactly 20, so the last ball to land starts the hatch.
             // The wait for balls must then turn into a wait for the hatch, not into the result.
             for (int i = 0; i < 18; ++i) f.session.Monster.Hit();
             f.session.Loader.ActiveEntries[0].CalcLoad = 2;
             f.right();
         },
         [](SessionFixture& f) {
             f.session.OnCorrectCircleShown();
             f.session.OnCogVolleyArrived();
             f.landAll();
             EXPECT_EQ(f.session.Phase(), PlayPhase::WaitingForHatch);
             EXPECT_FALSE(f.has(T::ShowResult));
             f.session.OnMonsterHatched();
         },
         PlayPhase::WaitingForBalls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        toAnswering();
        c.BeforeTimeUp(*this);
        events.clear();
        timeUp();
        EXPECT_EQ(session.Phase(), c.Waiting);
        // The question closes when the time-up display ends, even if the result still has to wait.
        EXPECT_TRUE(has(T::CloseQuestion));
        EXPECT_EQ(has(T::ShowResult), c.Waiting == PlayPhase::Result);
        events.clear();
        c.AfterTimeUp(*this);
        EXPECT_EQ(session.Phase(), PlayPhase::Result);
        // In the other cases the result was already announced before the list was cleared, so it
        // is counted here just for those that waited.
        if (c.Waiting != PlayPhase::Result) {
            EXPECT_EQ(count(T::ShowResult), 1);
        }
        EXPECT_EQ(store.ClearedCountWrites, 1);
        // Puts the write counter back to zero for the next case.
        store = MemoryPlayRecordStore();
    }
}

TEST_F(SessionFixture, TimeUpStopsTheQuestionAndRecordsTheClearOnce) {
    toAnswering();
    // This report stops the play, but the clear is recorded when the time-up display ends, as the
    // count of 0 below shows.
    session.OnPlayEnded();
    EXPECT_EQ(types(), (std::vector<T>{T::EraseButtonUsable, T::BackButton, T::CloseDialogs,
                                       T::HintButtonHide, T::Drawing, T::StopBgm, T::KeysEnabled}));
    EXPECT_EQ(session.Phase(), PlayPhase::TimeUp);
    EXPECT_EQ(store.ClearedCountWrites, 0);
    // A shake finishing now does not give the keypad back.
    events.clear();
    session.OnShakeCompleted();
    EXPECT_TRUE(events.empty());
    session.OnTimeUpDisplayed();
    // A repeated report must not count the course as cleared twice.
    session.OnTimeUpDisplayed();
    EXPECT_EQ(store.ClearedCountWrites, 1);
    // The late hidden report of the plates brings no question.
    events.clear();
    session.OnQuestionPlateHidden();
    EXPECT_FALSE(has(T::AddQuestion));
}

TEST_F(SessionFixture, GoingBackToTheMainPanelRecordsTheClearButShowsNoResult) {
    // Read by the session through the host. The course still counts as cleared, but the question
    // is not closed and no result comes, since the panel is on its way out.
    host.GoingBackToMain = true;
    toAnswering();
    timeUp();
    EXPECT_EQ(store.ClearedCountWrites, 1);
    EXPECT_FALSE(has(T::CloseQuestion));
    EXPECT_FALSE(has(T::ShowResult));
}

TEST_F(SessionFixture, TheClosedResultOpensTheCourseClearedDialog) {
    toAnswering();
    timeUp();
    session.Monster.OnResultShown();
    events.clear();
    session.OnResultClosed();
    EXPECT_EQ(host.CourseClearedDialogs, 1);
    EXPECT_EQ(session.Phase(), PlayPhase::Ended);
    EXPECT_FALSE(has(T::PlayFinished));  // the dialog sends the player on
    // Without a dialog the play ends with its result.
    PlaySession alone(random, store);
    std::vector<PlayEvent> seen;
    alone.OnEvent = [&seen](const PlayEvent& e) { seen.push_back(e); };
    alone.SetCourseParam(course);
    alone.StartPlay();
    alone.OnPanelShown();
    alone.OnPlayStarted();
    alone.OnPlayEnded();
    alone.OnTimeUpDisplayed();
    alone.OnResultClosed();
    ASSERT_EQ(seen.back().Type, T::PlayFinished);
    // The flag tells a play that ran to its end from one that was left; a confirmed quit sends
    // false.
    EXPECT_TRUE(seen.back().Flag);
}

// [SECTION] Going back in every phase

struct PhaseCase {
    const char* Name;
    std::function<void(SessionFixture&)> Reach;
    PlayPhase Phase;
    T Back;          // what a back request (Escape, the back button) does; HidePanel for nothing
    bool Forced;     // a forced go-back leaves
    bool Quittable;  // the confirmation is offered and a confirmed quit leaves
};

const PhaseCase PHASES[] = {
    {"appearing", [](SessionFixture& f) { f.session.StartPlay(); }, PlayPhase::Idle, T::HidePanel, false,
     false},
    {"countdown", [](SessionFixture& f) { f.toCountdown(); }, PlayPhase::Countdown, T::OpenQuitConfirm, false,
     true},
    {"first question appearing",
     [](SessionFixture& f) {
         // No keypad has been up in this play yet, so a forced leave is refused, unlike in the row
         // for the next question, which is in the same phase.
         f.toCountdown();
         f.session.OnPlayStarted();
     },
     PlayPhase::QuestionAppearing, T::OpenQuitConfirm, false, true},
    {"answering", [](SessionFixture& f) { f.toAnswering(); }, PlayPhase::Answering, T::OpenQuitConfirm, true,
     true},
    {"circle",
     [](SessionFixture& f) {
         f.toAnswering();
         f.right();
     },
     PlayPhase::Circle, T::OpenQuitConfirm, true, true},
    {"shaking",
     [](SessionFixture& f) {
         f.toAnswering();
         f.wrong();
     },
     PlayPhase::Shaking, T::OpenQuitConfirm, true, true},
    {"leaving a question",
     [](SessionFixture& f) {
         f.toAnswering();
         f.right();
         f.session.OnCorrectCircleShown();
     },
     PlayPhase::LeavingQuestion, T::OpenQuitConfirm, true, true},
    {"next question appearing",
     [](SessionFixture& f) {
         // One question has been answered, so the first keypad has been up and a forced leave
         // works, though the phase is the same as for the first question.
         f.toAnswering();
         f.solveBlank();
         f.session.OnQuestionPlateHidden();
     },
     PlayPhase::QuestionAppearing, T::OpenQuitConfirm, true, true},
    {"time up",
     [](SessionFixture& f) {
         f.toAnswering();
         f.session.OnPlayEnded();
     },
     PlayPhase::TimeUp, T::HidePanel, true, false},
    {"waiting for balls",
     [](SessionFixture& f) {
         f.toAnswering();
         // The circle of this answer is left unfinished, so its balls are still owed when the time
         // runs out.
         f.right();
         f.timeUp();
     },
     PlayPhase::WaitingForBalls, T::HidePanel, true, false},
    {"waiting for the hatch",
     [](SessionFixture& f) {
         f.toAnswering();
         for (int i = 0; i < 20; ++i) f.session.Monster.Hit();
         f.timeUp();
     },
     PlayPhase::WaitingForHatch, T::HidePanel, true, false},
    {"result moving to the centre",
     [](SessionFixture& f) {
         f.toAnswering();
         f.timeUp();
     },
     PlayPhase::Result, T::HidePanel, true, false},
    {"result shown",
     [](SessionFixture& f) {
         f.toAnswering();
         f.timeUp();
         // The phase stays the same as in the row before, but the result can now be closed, so
         // back closes it.
         f.session.Monster.OnResultShown();
     },
     PlayPhase::Result, T::CloseResult, true, false},
    {"ended",
     [](SessionFixture& f) {
         f.toAnswering();
         f.timeUp();
         f.session.Monster.OnResultShown();
         f.session.OnResultClosed();
     },
     PlayPhase::Ended, T::HidePanel, true, false},
};

// The dialog that ends a play is left by back as by its exit button, and a forced leave (the
// shell going to the main menu) closes it, so it cannot show over the next play.
TEST_F(SessionFixture, BackOnTheCourseClearedDialogIsItsExitAndAForcedLeaveClosesIt) {
    // Both ways run on one session. The first ends with its exit counted, the second with the
    // panel hiding and no exit.
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "back");
        toAnswering();
        timeUp();
        session.Monster.OnResultShown();
        session.OnResultClosed();
        ASSERT_TRUE(host.DialogOpen);
        events.clear();
        session.GoBack(forced);
        EXPECT_FALSE(host.DialogOpen);
        // The exit counter tells the two ways apart, since both leave the dialog closed.
        EXPECT_EQ(host.DialogExits, forced ? 0 : 1);
        EXPECT_FALSE(session.IsQuitDialogOpen());
        EXPECT_FALSE(has(T::OpenQuitConfirm));
        EXPECT_EQ(has(T::HidePanel), forced);
        session.OnPanelHidden();
        // The host is shared by both rounds, so the count starts again.
        host.DialogExits = 0;
    }
}

TEST_F(SessionFixture, BackRequestsInEveryPhase) {
    for (const PhaseCase& c : PHASES) {
        SCOPED_TRACE(c.Name);
        c.Reach(*this);
        ASSERT_EQ(session.Phase(), c.Phase) << PlayPhaseName(session.Phase());
        // The scripted runs' watch asks the same question to tell a stray dialog from the quit one.
        EXPECT_EQ(session.IsPlaying(), c.Quittable);
        events.clear();
        session.GoBack(false);
        // HidePanel in the table means that back does nothing here, so no event at all may be
        // sent.
        if (c.Back == T::HidePanel) {
            EXPECT_TRUE(events.empty()) << static_cast<int>(events.front().Type);
        } else {
            EXPECT_TRUE(has(c.Back));
            EXPECT_EQ(session.Phase(), c.Phase);  // the play goes on under the confirmation
        }
        EXPECT_EQ(session.IsQuitDialogOpen(), c.Quittable);
        if (c.Quittable) {
            // Back again closes the confirmation and the play goes on.
            events.clear();
            session.GoBack(false);
            // The request just asks for the dialog to close. The quit state ends with the report
            // that follows, and since nobody confirmed, the panel stays.
            EXPECT_EQ(types(), (std::vector<T>{T::CloseTopDialog}));
            session.OnQuitDialogClosed();
            EXPECT_FALSE(has(T::HidePanel));
        }
        events.clear();
        session.GoBack(true);
        EXPECT_EQ(has(T::HidePanel), c.Forced);
        // A refused leave must not touch the phase, or the play could not go on.
        EXPECT_EQ(session.Phase(), c.Forced ? PlayPhase::Leaving : c.Phase);
        session.OnPanelHidden();
        store = MemoryPlayRecordStore();
    }
}

TEST_F(SessionFixture, AConfirmedQuitLeavesAndRecordsNothing) {
    for (const PhaseCase& c : PHASES) {
        if (!c.Quittable) continue;
        SCOPED_TRACE(c.Name);
        c.Reach(*this);
        // These 25 hits pass the threshold, but the hatch is not completed, so the confirmation
        // still uses the message for an unhatched egg.
        for (int i = 0; i < 25; ++i) session.Monster.Hit();  // a best score to lose
        session.GoBack(false);
        ASSERT_TRUE(session.IsQuitDialogOpen());
        EXPECT_EQ(last(T::OpenQuitConfirm).Text, "LEAVE_QUESTION_CONFIRMATION1");
        events.clear();
        session.OnQuitConfirmed();
        // The dialog reports its close after the confirmation too. The panel must be told to hide
        // once, not once for each report.
        session.OnQuitDialogClosed();
        EXPECT_TRUE(has(T::StopTimer));
        EXPECT_TRUE(has(T::StopBgm));
        EXPECT_EQ(count(T::HidePanel), 1);
        EXPECT_EQ(session.Phase(), PlayPhase::Leaving);
        // Reports still on their way change nothing: no question, no clear, no result.
        events.clear();
        // Each of these would move a running play forward. They arrive after the leave has begun,
        // as from animations that were already under way.
        session.OnPlayStarted();
        session.OnKeypadShown();
        session.OnCorrectCircleShown();
        session.OnQuestionPlateHidden();
        session.OnPlayEnded();
        session.OnTimeUpDisplayed();
        EXPECT_FALSE(has(T::AddQuestion));
        EXPECT_FALSE(has(T::ShowResult));
        EXPECT_FALSE(has(T::BackButton));
        session.OnPanelHidden();
        EXPECT_EQ(last(T::PlayFinished).Flag, false);
        // Neither the clear nor the 25 hits may leave a record.
        EXPECT_TRUE(store.Records.empty());
        // The next play is whole.
        events.clear();
        // The late reports and the quit must not linger, so a new play has to reach its first
        // question.
        toCountdown();
        session.OnPlayStarted();
        EXPECT_TRUE(has(T::AddQuestion));
    }
}

TEST_F(SessionFixture, TheQuitMessageTellsWhetherTheEggHatched) {
    toAnswering();
    // Reaches the threshold without completing the hatch, which is not yet enough for the second
    // message.
    for (int i = 0; i < 20; ++i) session.Monster.Hit();
    session.GoBack(false);
    EXPECT_EQ(last(T::OpenQuitConfirm).Text, "LEAVE_QUESTION_CONFIRMATION1");  // still hatching
    // With the confirmation open, this request closes it, so the next one can open it anew with
    // the current message.
    session.GoBack(false);
    session.OnQuitDialogClosed();
    session.Monster.OnHatched();
    session.GoBack(false);
    EXPECT_EQ(last(T::OpenQuitConfirm).Text, "LEAVE_QUESTION_CONFIRMATION2");
    // Drawing is off while the confirmation is open.
    EXPECT_FALSE(session.IsDrawingEnabled());
}

TEST_F(SessionFixture, TheTimeRunningOutClosesAnOpenConfirmationWithoutItsAnswer) {
    toAnswering();
    session.GoBack(false);
    events.clear();
    session.OnPlayEnded();
    EXPECT_TRUE(has(T::CloseDialogs));
    // The quit state is already cleared before the dialog reports its close, so that late report
    // cannot be taken for an answer.
    EXPECT_FALSE(session.IsQuitDialogOpen());
    session.OnQuitDialogClosed();  // the dialog reports its close
    EXPECT_FALSE(has(T::HidePanel));
    session.OnTimeUpDisplayed();
    EXPECT_EQ(store.ClearedCountWrites, 1);
}

TEST_F(SessionFixture, AForcedGoBackDuringTimeUpCountsThePlayOnce) {
    toAnswering();
    session.OnPlayEnded();
    session.GoBack(true);
    // The timer is stopped because the display is still running when the panel leaves.
    EXPECT_TRUE(has(T::StopTimer));
    session.OnTimeUpDisplayed();  // too late: the display was stopped
    session.OnPanelHidden();
    // Checked after the leave, the late display report and the hidden panel, so one clear is the
    // total for all three.
    EXPECT_EQ(store.ClearedCountWrites, 1);
}

TEST_F(SessionFixture, ANewBestIsKeptWhenTheResultIsCutShort) {
    struct Case {
        const char* Name;
        bool BallsOwed;
        bool ResultShown;
        PlayPhase Phase;
    } cases[] = {{"waiting for balls", true, false, PlayPhase::WaitingForBalls},
                 {"result moving", false, false, PlayPhase::Result},
                 {"result shown", false, true, PlayPhase::Result}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        store = MemoryPlayRecordStore();
        toAnswering();
        // Seven hits stay below the threshold of 20, so no hatch can hold the result back, and
        // with no stored record 7 is a new best.
        for (int i = 0; i < 7; ++i) session.Monster.Hit();
        // The circle is not finished, so the balls of this answer stay owed. They do not land, and
        // the best below remains 7.
        if (c.BallsOwed) right();
        timeUp();
        if (c.ResultShown) session.Monster.OnResultShown();
        ASSERT_EQ(session.Phase(), c.Phase);
        session.GoBack(true);
        session.OnPanelHidden();
        EXPECT_EQ(store.GetHighScore(course), 7);
        // In the last case the shown result has its chance to store the best before the leave
        // does. One write means that the two do not both store it.
        EXPECT_EQ(store.HighScoreWrites, 1);
        EXPECT_EQ(store.ClearedCountWrites, 1);
    }
}

TEST_F(SessionFixture, ANewPlayClosesADialogLeftOpen) {
    toAnswering();
    session.GoBack(false);
    ASSERT_TRUE(session.IsQuitDialogOpen());
    events.clear();
    session.StartPlay();
    // The old dialog is closed before anything else of the new play is sent.
    EXPECT_EQ(types().front(), T::CloseDialogs);
    EXPECT_FALSE(session.IsQuitDialogOpen());
    // Its late close does not end the new play.
    session.OnQuitDialogClosed();
    EXPECT_FALSE(has(T::HidePanel));
}

TEST_F(SessionFixture, AForcedGoBackWaitsForTheFirstKeypad) {
    toCountdown();
    session.OnPlayStarted();
    // Refused because the first question is still appearing. The request is not kept either, so it
    // is made again once the keypad is up.
    session.GoBack(true);
    EXPECT_FALSE(has(T::HidePanel));
    session.SetQuestion(&question);
    session.OnKeypadShown();
    session.GoBack(true);
    EXPECT_TRUE(has(T::HidePanel));
}

TEST_F(SessionFixture, PlayTimeComesFromTheCourseUnlessForced) {
    EXPECT_EQ(session.PlayTime(), 60);
    ParamTable::Instance().IsForceChangePlayTime = true;
    // Set after the course, so the forced time has to be looked up when the play starts. The
    // countdown then carries 15, not the course's 60.
    ParamTable::Instance().ForcedPlayTime = 15;
    toCountdown();
    EXPECT_EQ(last(T::StartCountdown).Count, 15);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

TEST_F(SessionFixture, APlayTalliesItsTypeAndStoresItOnceWhenThePanelHasGone) {
    toAnswering();
    // The miss does not restart the question's time, so the first question takes 1.5 s, or 15
    // tenths, and the second takes 2 s, or 20 tenths.
    session.AdvanceClock(1.5f);
    wrong();
    session.OnShakeCompleted();
    solveQuestion();
    session.AdvanceClock(2.0f);
    solveQuestion();
    ASSERT_TRUE(session.LastSolvedQuestion().has_value());
    EXPECT_EQ(session.LastSolvedQuestion()->QuestionType, "AdditionLessThan5");
    timeUp();
    session.AdvanceClock(5.0f);  // the result and the dialog do not count as play
    // The end of the time alone stores no tally. It is handed over when the panel has gone, and a
    // second report of that adds nothing.
    EXPECT_TRUE(store.Tallies.empty());
    session.OnPanelHidden();
    session.OnPanelHidden();
    ASSERT_EQ(store.Tallies.size(), 1u);
    ASSERT_EQ(store.Tallies[0].size(), 1u);
    const TypeStats& s = store.Tallies[0][0];
    EXPECT_EQ(s.Type, "AdditionLessThan5");
    EXPECT_EQ(s.Answered, 2);
    // The first question counts as right although it had a miss, which is counted separately.
    EXPECT_EQ(s.Right, 2);
    EXPECT_EQ(s.Wrong, 1);
    EXPECT_EQ(s.RecentTenths, (std::vector<int>{15, 20}));
    EXPECT_EQ(store.TallySeconds[0], 4);  // 3.5 s of play, rounded

    // The next play starts from nothing.
    toAnswering();
    // Both are read before anything is answered in the new play, so whatever they held would come
    // from the old one.
    EXPECT_TRUE(session.Tally().empty());
    EXPECT_FALSE(session.LastSolvedQuestion().has_value());
}

TEST_F(SessionFixture, AQuitPlayCountsTheTimeItRan) {
    toAnswering();
    session.AdvanceClock(10.0f);
    // The panel goes without a time-up and without an answer. The tally is still handed over, with
    // no types in it, so the ten seconds are kept.
    session.OnPanelHidden();
    ASSERT_EQ(store.TallySeconds.size(), 1u);
    EXPECT_EQ(store.TallySeconds[0], 10);
    EXPECT_TRUE(store.Tallies[0].empty());
}

}  // namespace
}  // namespace hm
