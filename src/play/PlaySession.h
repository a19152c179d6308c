#pragma once
// The rules of one timed play, from the countdown to the result, without a view: the phases, the
// question list, judging (through AnswerJudge), streaks and combos, the energy balls owed to the
// monster, hint offers, time up, the order of the end of a play, what a back request does in each
// phase, and the monster's progression (MonsterProgress). The play panel reports what happened
// (an answer, a circle shown, a ball landed, the timer ran out) and animates the events the
// session sends back, in order; a report may lead to further reports before it returns.
//
// Index
//   [SECTION] Events           what the panel animates
//   [SECTION] Play lifecycle   start, countdown, the end of the play
//   [SECTION] Questions        plates, answers, shakes, circles, hints
//   [SECTION] Energy balls     volleys owed and arrived
//   [SECTION] Going back       quit confirmation, forced go-back, leaving
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Random.h"
#include "plate/AnswerJudge.h"
#include "play/MonsterProgress.h"
#include "progress/CourseParam.h"
#include "progress/PlayStats.h"
#include "questions/QuestionLoader.h"

namespace hm {

class PlayFlowHost;
class PlayRecordStore;

// [SECTION] Events
enum class PlayEventType {
    // Panel buttons
    BackButton,               // Flag: interactable
    HintButtonShow,           // offered: shown (appearing if it was hidden) and interactable
    HintButtonHide,           // taken away; the hint suggestion guide closes with it
    HintButtonInteractable,   // Flag
    EraseButtonUsable,        // Flag: the erase button may show once the pen has drawn
    EraseButtonInteractable,  // Flag
    PlaceFrameButtons,        // the hint and erase buttons go to the frame's corners
    // Keypad
    KeysEnabled,        // Flag: every key of the keypad
    ClearInput,         // the typed text is emptied
    PointInputAtBlank,  // the keypad writes into the current blank's input text
    SetCurrentOut,      // Text: the blank key the keypad now answers (its length and kind)
    // Plate
    Drawing,        // Flag: the pen may draw on the plate
    PlayCircle,     // Flag: the full circle (last blank) or the quiet one; Count: streak level
    RevealBlank,    // the blank's correct-answer effects and the symbol particles
    ShakePlate,     // Seconds: the pause after the shake before the keypad returns
    ShowHint,       // the plate opens its next hint balloon
    AddQuestion,    // the list's current question on a new plate and keypad
    LeaveQuestion,  // plate and keypad leave; their hidden report brings the next question
    CloseQuestion,  // plate and keypad leave for good: no next question follows
    DestroyQuestion,
    // Combos and balls
    ShowCombo,            // Count: the streak the message is for
    ShootBallsToCog,      // Count: balls the collection point sends on once its balls meet
    ShootBallsToMonster,  // Count
    // Flow
    PlaySound,       // Text: a sound effect name
    StartCountdown,  // Count: play time in seconds
    StopTimer,       // the countdown and the play timer stop without a further report
    StartBgm,
    StopBgm,
    CloseDialogs,     // every dialog of the panel closes without its answer
    OpenQuitConfirm,  // Text: the menu-string key of its message
    CloseTopDialog,
    ShowResult,    // the monster display moves to the centre for its result
    CloseResult,   // the shown result closes, as a tap would
    HidePanel,     // the panel plays its disappear animation
    PlayFinished,  // Flag: the result closed with no dialog to follow (else the panel went)
};

struct PlayEvent {
    PlayEventType Type = PlayEventType::BackButton;
    bool Flag = false;
    int Count = 0;
    float Seconds = 0;
    std::string Text;

    static PlayEvent Of(PlayEventType type, bool flag = false, int count = 0) {
        PlayEvent e;
        e.Type = type;
        e.Flag = flag;
        e.Count = count;
        return e;
    }
    static PlayEvent WithText(PlayEventType type, std::string text) {
        PlayEvent e = Of(type);
        e.Text = std::move(text);
        return e;
    }
    static PlayEvent WithSeconds(PlayEventType type, float seconds) {
        PlayEvent e = Of(type);
        e.Seconds = seconds;
        return e;
    }
};

enum class PlayPhase {
    Idle,  // no play, or the panel is appearing
    Countdown,
    QuestionAppearing,  // plate and keypad coming in
    Answering,
    Circle,           // a right answer's circle is showing
    Shaking,          // a wrong answer's shake and pause
    LeavingQuestion,  // a solved question's plates are leaving
    TimeUp,           // the time-up display is showing
    WaitingForBalls,
    WaitingForHatch,
    Result,
    Ended,    // the result has closed
    Leaving,  // the panel is going away
};

const char* PlayPhaseName(PlayPhase phase);

// The question on screen as the session asks about it; the panel's plate answers.
class PlayQuestion {
public:
    virtual ~PlayQuestion() = default;
    virtual std::string CurrentBlankKey() const = 0;
    virtual std::string CurrentBlankAnswer() const = 0;
    virtual bool IsCurrentBlankTheLast() const = 0;
    virtual bool IsHintAvailable() const = 0;
    virtual void ProceedToNextBlank() = 0;
};

class PlaySession final {
public:
    PlaySession(Random& random, PlayRecordStore& store, PlayFlowHost* host = nullptr);

    // Every event, in order; the panel installs it once.
    std::function<void(const PlayEvent&)> OnEvent;

    // [SECTION] Play lifecycle
    void SetCourseParam(const CourseParam& course) { courseParam = course; }
    const CourseParam& GetCourseParam() const { return courseParam; }
    // The panel starts to appear: a fresh play of the course.
    void StartPlay();
    // The panel has appeared: the question list is built and the countdown starts.
    void OnPanelShown();
    void OnPlayStarted();
    void OnPlayEnded();
    void OnTimeUpDisplayed();
    void OnMonsterHatched();
    // The monster's result has closed.
    void OnResultClosed();
    void OpenCourseClearedDialog();
    void OnPanelHidden();
    int PlayTime() const;

    // [SECTION] Questions
    // The plate the session asks about; none between questions.
    void SetQuestion(PlayQuestion* question) { current = question; }
    bool HasQuestion() const { return current != nullptr; }
    const QuestionEntry& CurrentQuestion() const { return Loader.GetCurrentQuestion(); }
    void OnQuestionPlateShown();
    void OnKeypadShown();
    void OnAnswerProvided(const std::string& typed);
    void OnShakeCompleted();
    void OnCorrectCircleShown();
    void OnQuestionPlateHidden();
    // The hint button, or the session itself after a second miss.
    void ShowHint();
    // A hint balloon has gone, or a plate has appeared: the button is offered again if it may be.
    void EnableHint();
    void OnPenStrokeStarted();
    void OnPenStrokeEnded();
    bool HintConditionsHold() const;

    // [SECTION] Energy balls
    // The first ball of a solved question's volley has reached the collection point.
    void OnCogVolleyArrived();
    // The volley could not leave (a plate without blanks): nothing will land from it.
    void CancelCogVolley();
    // A combo message has faded and releases its extra balls.
    void OnComboReleased(int extraBalls);
    // Balls sent to the monster from anywhere; ShootBallsToMonster follows for a positive count.
    void MonsterVolley(int count);
    // A monster-bound ball has landed (after the monster counted the hit).
    void OnMonsterBallArrived();

    // [SECTION] Going back
    // Escape and the back button (not forced); the panel manager and HidePanel (forced).
    void GoBack(bool forced);
    void HidePanel();
    void OnQuitConfirmed();
    // The quit confirmation has closed, whichever way.
    void OnQuitDialogClosed();

    // [SECTION] Per-type tally
    // The panel's frame time: a question's solve time runs from its keypad showing to its last blank.
    void AdvanceClock(float dt) { clock += dt; }
    // This play's tally, by question type in the order first met.
    const std::vector<TypeStats>& Tally() const { return tally; }
    // The question solved last in this play, for the share card; none before the first.
    const std::optional<QuestionEntry>& LastSolvedQuestion() const { return lastSolved; }

    // State for the views, tools and tests.
    QuestionLoader Loader;
    MonsterProgress Monster;
    PlayPhase Phase() const { return phase; }
    // From the countdown until the time is up: the phases in which a dialog may only be the quit one.
    bool IsPlaying() const;
    int NumContinuousCorrect() const { return judge.Streak(); }
    int NumContinuousWrong() const { return judge.WrongAnswers() + 1; }
    int QuestionsAnswered() const { return questionsAnswered; }
    int WrongAnswers() const { return wrongAnswers; }
    bool HasPlayEnded() const { return hasPlayEnded; }
    bool IsShowingHint() const { return isShowingHint; }
    bool IsShootingAnyEnergyball() const { return isShootingAnyEnergyball; }
    bool IsWaitingForEnergyBallToDisappear() const { return isWaitingForEnergyBallToDisappear; }
    bool IsWaitingForMonsterToAppear() const { return isWaitingForMonsterToAppear; }
    bool IsReadyToGoBack() const { return isReadyToGoBack; }
    bool IsQuitDialogOpen() const { return quitDialogOpen; }
    bool IsRecorded() const { return recorded; }
    int MonsterBoundBalls() const { return monsterBoundBalls; }
    // The panel's buttons and keypad as the events left them.
    bool BackButtonInteractable() const { return backInteractable; }
    bool HintButtonShown() const { return hintShown; }
    bool HintButtonInteractable() const { return hintInteractable; }
    bool KeysEnabled() const { return keysEnabled; }
    bool EraseButtonUsable() const { return eraseUsable; }
    bool IsDrawingEnabled() const { return drawing; }

private:
    void emit(PlayEvent event);
    void emit(PlayEventType type) { emit(PlayEvent::Of(type)); }
    void emitFlag(PlayEventType type, bool flag) { emit(PlayEvent::Of(type, flag)); }
    void setBack(bool interactable);
    void setKeys(bool enabled);
    void setDrawing(bool enabled);
    void setEraseUsable(bool usable);
    void showHintButton();
    void hideHintButton();
    void setHintInteractable(bool interactable);
    void recordClear();
    void checkAllEnergyBallsArrived();
    void onAllEnergyBallHitMonster();
    void startResult();
    void openQuitConfirmDialog();
    void leave();

    TypeStats& tallyOf(const std::string& type);
    void storeTally();

    PlayRecordStore& store;
    PlayFlowHost* host;
    std::vector<TypeStats> tally;
    std::optional<QuestionEntry> lastSolved;
    double clock = 0;
    double questionShownAt = 0;
    double playStartedAt = -1;
    double playEndedAt = -1;
    bool tallyStored = false;
    CourseParam courseParam;
    AnswerJudge judge;
    PlayQuestion* current = nullptr;
    PlayPhase phase = PlayPhase::Idle;
    int questionsAnswered = 0;
    int wrongAnswers = 0;
    int numEnergyBalls = 0;
    // Balls that will still hit the monster: monster-bound balls in flight, collection volleys
    // whose monster volley has not left yet, and combo messages that have not released theirs. A
    // plate's own reveal balls are not counted, so they cannot hold up the end of a play.
    int monsterBoundBalls = 0;
    int pendingCogVolleys = 0;
    int pendingComboMessages = 0;
    bool isShootingAnyEnergyball = false;
    bool isWaitingForEnergyBallToDisappear = false;
    bool isWaitingForMonsterToAppear = false;
    bool hasPlayEnded = false;
    bool isShowingHint = false;
    bool isReadyToGoBack = false;
    bool quitDialogOpen = false;
    bool quitConfirmed = false;
    bool recorded = false;
    bool backInteractable = false;
    bool hintShown = false;
    bool hintInteractable = false;
    bool keysEnabled = false;
    bool eraseUsable = false;
    bool drawing = false;
};

}  // namespace hm
