/*
 * Runs one timed play as a state machine: reports from the panel change the phase and the
 * counters, and events go back out through OnEvent. StartPlay, OnPanelShown and OnPlayStarted come
 * in that order; then answers, circles, shakes and plate changes repeat until OnPlayEnded. From
 * there the time-up display, the balls still owed and a hatching monster hold the result back in
 * turn. Events are delivered synchronously, so the handler can call the session again before the
 * emitting method has finished, and phase guards turn away reports that come too late.
 */
#include "play/PlaySession.h"

#include <cmath>

#include "play/PlayFlowHost.h"
#include "play/PlayRecordStore.h"
#include "progress/ParamTable.h"

namespace hm {

const char* PlayPhaseName(PlayPhase phase) {
    switch (phase) {
        case PlayPhase::Idle:
            return "Idle";
        case PlayPhase::Countdown:
            return "Countdown";
        case PlayPhase::QuestionAppearing:
            return "QuestionAppearing";
        case PlayPhase::Answering:
            return "Answering";
        case PlayPhase::Circle:
            return "Circle";
        case PlayPhase::Shaking:
            return "Shaking";
        case PlayPhase::LeavingQuestion:
            return "LeavingQuestion";
        case PlayPhase::TimeUp:
            return "TimeUp";
        case PlayPhase::WaitingForBalls:
            return "WaitingForBalls";
        case PlayPhase::WaitingForHatch:
            return "WaitingForHatch";
        case PlayPhase::Result:
            return "Result";
        case PlayPhase::Ended:
            return "Ended";
        case PlayPhase::Leaving:
            return "Leaving";
    }
    return "?";
}

// Members are built in declaration order, so Loader and Monster come before store and must take
// the constructor's parameters, not the members. The host may be null, and each use below checks
// for that.
PlaySession::PlaySession(Random& rng, PlayRecordStore& recordStore, PlayFlowHost* flowHost)
    : Loader(rng), Monster(recordStore), store(recordStore), host(flowHost) {}

// With no handler installed the event is dropped, but the state still changes. The set helpers
// write their field before they emit, so a handler that reads the getters sees the new value.
void PlaySession::emit(PlayEvent event) {
    if (OnEvent) OnEvent(event);
}

void PlaySession::setBack(bool interactable) {
    backInteractable = interactable;
    emitFlag(PlayEventType::BackButton, interactable);
}

void PlaySession::setKeys(bool enabled) {
    keysEnabled = enabled;
    emitFlag(PlayEventType::KeysEnabled, enabled);
}

void PlaySession::setDrawing(bool enabled) {
    drawing = enabled;
    emitFlag(PlayEventType::Drawing, enabled);
}

void PlaySession::setEraseUsable(bool usable) {
    eraseUsable = usable;
    emitFlag(PlayEventType::EraseButtonUsable, usable);
}

void PlaySession::showHintButton() {
    hintShown = true;
    hintInteractable = true;
    emit(PlayEventType::HintButtonShow);
}

void PlaySession::hideHintButton() {
    hintShown = false;
    emit(PlayEventType::HintButtonHide);
}

void PlaySession::setHintInteractable(bool interactable) {
    hintInteractable = interactable;
    emitFlag(PlayEventType::HintButtonInteractable, interactable);
}

bool PlaySession::IsPlaying() const {
    switch (phase) {
        case PlayPhase::Countdown:
        case PlayPhase::QuestionAppearing:
        case PlayPhase::Answering:
        case PlayPhase::Circle:
        case PlayPhase::Shaking:
        case PlayPhase::LeavingQuestion:
            return true;
        default:
            return false;
    }
}

// [SECTION] Play lifecycle

void PlaySession::StartPlay() {
    phase = PlayPhase::Idle;
    current = nullptr;
    // A dialog of the last play (its quit confirmation) must not stay over this one.
    emit(PlayEventType::CloseDialogs);
    quitDialogOpen = false;
    quitConfirmed = false;
    hideHintButton();
    setEraseUsable(false);
    setBack(false);
    if (host) host->ClearNextCourseIndex();
    Monster.Setup(courseParam.CourseEntry.Monster, courseParam);
    judge.StartPlay();
    questionsAnswered = 0;
    wrongAnswers = 0;
    tally.clear();
    lastSolved.reset();
    tallyStored = false;
    playStartedAt = -1;
    playEndedAt = -1;
    numEnergyBalls = 0;
    monsterBoundBalls = 0;
    pendingCogVolleys = 0;
    pendingComboMessages = 0;
    isShootingAnyEnergyball = false;
    isWaitingForEnergyBallToDisappear = false;
    isWaitingForMonsterToAppear = false;
    hasPlayEnded = false;
    isShowingHint = false;
    isReadyToGoBack = false;
    recorded = false;
    keysEnabled = false;
    drawing = false;
}

int PlaySession::PlayTime() const {
    const ParamTable& params = ParamTable::Instance();
    return params.IsForceChangePlayTime ? params.ForcedPlayTime : courseParam.CourseEntry.PlayTime;
}

void PlaySession::OnPanelShown() {
    // A forced go-back is ignored until the first keypad has appeared.
    isReadyToGoBack = false;
    Loader.LoadSingleQuestionList(courseParam);
    // Set before the event goes out, because OnPlayStarted is ignored in any other phase.
    phase = PlayPhase::Countdown;
    emit(PlayEvent::Of(PlayEventType::StartCountdown, false, PlayTime()));
}

void PlaySession::OnPlayStarted() {
    if (phase != PlayPhase::Countdown) return;  // left during the countdown
    phase = PlayPhase::QuestionAppearing;
    // The countdown is not part of the play time: storeTally measures from here.
    playStartedAt = clock;
    emit(PlayEventType::AddQuestion);
    emit(PlayEventType::StartBgm);
}

void PlaySession::OnPlayEnded() {
    if (!IsPlaying()) return;
    // Stays set until the next StartPlay. An answer's circle or shake may still be running now,
    // and this flag lets its late report finish without moving the phase back into play.
    hasPlayEnded = true;
    playEndedAt = clock;
    phase = PlayPhase::TimeUp;
    setEraseUsable(false);
    setBack(false);
    emit(PlayEventType::CloseDialogs);
    quitDialogOpen = false;
    hideHintButton();
    if (current) setDrawing(false);
    emit(PlayEventType::StopBgm);
    if (current) setKeys(false);
}

// Counts the clear once per play, whether the time-up display or leave() gets here first. The flag
// also tells OnPanelHidden that the time ran out, so that the best score is kept.
void PlaySession::recordClear() {
    if (recorded) return;
    store.IncrementCourseClearedCount(courseParam);
    recorded = true;
}

// Picks what the result still waits for: balls first, then a hatching monster, else nothing. The
// clear is recorded before the host is asked, so a play the shell is already leaving still counts.
// If the last answer owes 5 balls, the phase is WaitingForBalls until the fifth has landed.
void PlaySession::OnTimeUpDisplayed() {
    if (phase != PlayPhase::TimeUp) return;
    recordClear();
    if (host && host->IsGoingBackToMainPanel()) return;
    emit(PlayEventType::CloseQuestion);
    if (isShootingAnyEnergyball) {
        // Must be set before the check below, since onAllEnergyBallHitMonster returns early
        // without it and the result would not follow.
        isWaitingForEnergyBallToDisappear = true;
        phase = PlayPhase::WaitingForBalls;
        // A solved question whose balls have all landed already (or never left) leaves the flag set.
        checkAllEnergyBallsArrived();
    } else if (Monster.IsHatching()) {
        isWaitingForMonsterToAppear = true;
        phase = PlayPhase::WaitingForHatch;
    } else {
        startResult();
    }
}

void PlaySession::startResult() {
    phase = PlayPhase::Result;
    emit(PlayEventType::ShowResult);
}

// A hatch reported while nothing waits for it changes nothing here. Clearing the flag keeps a
// second report from starting the result twice.
void PlaySession::OnMonsterHatched() {
    if (!isWaitingForMonsterToAppear) return;
    isWaitingForMonsterToAppear = false;
    startResult();
}

void PlaySession::OnResultClosed() {
    if (phase != PlayPhase::Result) return;
    phase = PlayPhase::Ended;
    if (Monster.HasEggHatched() && host &&
        host->CheckAndOpenAskSatisfactionLevelOnCourseCleared([this] { OpenCourseClearedDialog(); }))
        return;
    OpenCourseClearedDialog();
}

void PlaySession::OpenCourseClearedDialog() {
    if (current) setDrawing(false);
    const bool opened = host && host->OpenCourseClearedDialog();
    if (host) host->SetActiveCourseIndexToNext();
    if (!opened) emitFlag(PlayEventType::PlayFinished, true);
}

// Finds the entry by a linear search or appends one, which keeps the types in the order first met.
// The reference points into the vector, so use it before another new type is added.
TypeStats& PlaySession::tallyOf(const std::string& type) {
    for (TypeStats& s : tally)
        if (s.Type == type) return s;
    tally.push_back(TypeStats{type, 0, 0, 0, {}});
    return tally.back();
}

void PlaySession::storeTally() {
    if (tallyStored) return;
    tallyStored = true;
    // Seconds of the play itself, as far as the play timer ran; a play quit early counts its part.
    int seconds = 0;
    // A start at 12.4 and an end at 72.6 give 60.2, stored as 60. Without an end time the present
    // clock stands in. A play left during its countdown has no start and keeps 0.
    if (playStartedAt >= 0)
        seconds = static_cast<int>(std::lround((playEndedAt >= 0 ? playEndedAt : clock) - playStartedAt));
    if (tally.empty() && seconds <= 0) return;
    store.AddPlayStats(tally, seconds);
}

// The tally and the best score are stored before the host may load the next course, because a new
// StartPlay clears both the tally and the recorded flag.
void PlaySession::OnPanelHidden() {
    storeTally();
    // Recorded means the time was up: its best score is kept even when the result was cut short.
    if (recorded) Monster.StoreBestScoreIfNew();
    phase = PlayPhase::Idle;
    emit(PlayEventType::DestroyQuestion);
    current = nullptr;
    if (host) {
        host->OnCourseEnded();
        host->LoadNextCourseIfAny();
    }
    emitFlag(PlayEventType::PlayFinished, false);
}

// [SECTION] Questions

bool PlaySession::HintConditionsHold() const {
    return store.IsHintDisplayOn() && current && current->IsHintAvailable();
}

void PlaySession::OnQuestionPlateShown() {
    if (!current) return;
    setDrawing(true);
    EnableHint();
}

void PlaySession::OnKeypadShown() {
    isReadyToGoBack = true;
    questionShownAt = clock;
    // The keypad may finish appearing after time up or while the panel leaves; input then stays
    // closed. Readiness for a forced go-back is set above this check, so it holds in those cases
    // too.
    if (hasPlayEnded || phase == PlayPhase::Leaving) return;
    phase = PlayPhase::Answering;
    setEraseUsable(true);
    setBack(true);
    emit(PlayEventType::PointInputAtBlank);
    emit(PlayEventType::PlaceFrameButtons);
    if (HintConditionsHold()) showHintButton();
    setDrawing(true);
}

void PlaySession::OnAnswerProvided(const std::string& typed) {
    setBack(false);
    setKeys(false);
    if (!current) return;
    if (AnswerJudge::IsCorrect(typed, current->CurrentBlankAnswer())) {
        const bool last = current->IsCurrentBlankTheLast();
        const CorrectOutcome outcome = judge.OnCorrectAnswer(last);
        if (outcome.ShowCombo) {
            ++pendingComboMessages;
            emit(PlayEvent::Of(PlayEventType::ShowCombo, false, outcome.Streak));
        }
        emit(PlayEvent::Of(PlayEventType::PlayCircle, last, outcome.Streak));
        // Right counts blanks and Answered counts whole questions: two blanks filled correctly add
        // 2 to Right and 1 to Answered.
        TypeStats& stats = tallyOf(CurrentQuestion().QuestionType);
        ++stats.Right;
        if (last) {
            ++stats.Answered;
            // Solve time in tenths of a second, rounded: 3.27 seconds are stored as 33.
            stats.RecentTenths.push_back(static_cast<int>(std::lround((clock - questionShownAt) * 10.0)));
            lastSolved = CurrentQuestion();
            isShootingAnyEnergyball = true;
            // Owed from now on, though the balls leave only once the circle has shown: time
            // running out under the circle must still wait for them.
            ++pendingCogVolleys;
            ++questionsAnswered;
        }
        emit(PlayEventType::RevealBlank);
        hideHintButton();
        if (!hasPlayEnded) phase = PlayPhase::Circle;
        return;
    }
    ++wrongAnswers;
    ++tallyOf(CurrentQuestion().QuestionType).Wrong;
    const WrongOutcome outcome = judge.OnWrongAnswer();
    // Set before ShakePlate goes out, since the end of that shake is what returns the phase to
    // Answering.
    if (!hasPlayEnded) phase = PlayPhase::Shaking;
    emit(PlayEvent::WithSeconds(PlayEventType::ShakePlate, outcome.ShakeCompletionDelay));
    emit(PlayEvent::WithText(PlayEventType::PlaySound, outcome.Sound));
    if (outcome.AskForHint) ShowHint();
}

void PlaySession::OnShakeCompleted() {
    if (hasPlayEnded || phase == PlayPhase::Leaving) return;
    phase = PlayPhase::Answering;
    emit(PlayEventType::ClearInput);
    setKeys(true);
    setBack(true);
}

// After the last blank the balls are sent even when the time is up, because OnAnswerProvided has
// already counted their volley and the result waits for it. Otherwise the same plate goes on with
// its next blank.
void PlaySession::OnCorrectCircleShown() {
    if (!current || phase == PlayPhase::Leaving) return;
    const bool last = current->IsCurrentBlankTheLast();
    if (last) {
        numEnergyBalls = CurrentQuestion().CalcLoad;
        emit(PlayEvent::Of(PlayEventType::ShootBallsToCog, false, numEnergyBalls));
    }
    if (hasPlayEnded) return;
    if (last) {
        phase = PlayPhase::LeavingQuestion;
        setDrawing(false);
        emit(PlayEventType::LeaveQuestion);
        setEraseUsable(false);
        hideHintButton();
        return;
    }
    // The blank must advance first: the events below point the keypad at the plate's current blank
    // and pass on its key.
    current->ProceedToNextBlank();
    phase = PlayPhase::Answering;
    emit(PlayEventType::PointInputAtBlank);
    emit(PlayEventType::ClearInput);
    setKeys(true);
    setBack(true);
    if (HintConditionsHold()) showHintButton();
    emit(PlayEvent::WithText(PlayEventType::SetCurrentOut, current->CurrentBlankKey()));
}

void PlaySession::OnQuestionPlateHidden() {
    emit(PlayEventType::DestroyQuestion);
    current = nullptr;
    // The plates closed at time up (or on leaving) bring no next question.
    if (hasPlayEnded || !IsPlaying()) return;
    // The list moves on only now, so CurrentQuestion still names the solved question while its
    // plate leaves. It must move before AddQuestion, whose handler reads the new entry.
    Loader.ProceedToNextQuestion();
    phase = PlayPhase::QuestionAppearing;
    emit(PlayEventType::AddQuestion);
}

void PlaySession::ShowHint() {
    if (!current || isShowingHint || !store.IsHintDisplayOn()) return;
    isShowingHint = true;
    setHintInteractable(false);
    emit(PlayEventType::ShowHint);
}

void PlaySession::EnableHint() {
    if (!HintConditionsHold()) return;
    setHintInteractable(true);
    isShowingHint = false;
}

void PlaySession::OnPenStrokeStarted() {
    setHintInteractable(false);
    emitFlag(PlayEventType::EraseButtonInteractable, false);
}

void PlaySession::OnPenStrokeEnded() {
    if (hasPlayEnded) return;
    // A balloon still up keeps its hold on the hint button: a stroke must not hand it back early.
    if (!isShowingHint) EnableHint();
    emitFlag(PlayEventType::EraseButtonInteractable, true);
}

// [SECTION] Energy balls

void PlaySession::OnCogVolleyArrived() {
    if (pendingCogVolleys > 0) --pendingCogVolleys;
    MonsterVolley(numEnergyBalls);
}

void PlaySession::CancelCogVolley() {
    if (pendingCogVolleys > 0) --pendingCogVolleys;
    checkAllEnergyBallsArrived();
}

void PlaySession::OnComboReleased(int extraBalls) {
    if (pendingComboMessages > 0) --pendingComboMessages;
    MonsterVolley(extraBalls);
}

// A count of zero or less launches nothing, so no landing will report later and the check has to
// run here. Otherwise the balls are counted before the event launches them.
void PlaySession::MonsterVolley(int count) {
    if (count <= 0) {
        checkAllEnergyBallsArrived();
        return;
    }
    monsterBoundBalls += count;
    emit(PlayEvent::Of(PlayEventType::ShootBallsToMonster, false, count));
}

// Three counters must reach zero together. If 4 balls have landed while a combo message is still
// pending, the wait goes on until that message releases its own balls and they land.
void PlaySession::OnMonsterBallArrived() {
    if (monsterBoundBalls > 0) --monsterBoundBalls;
    if (monsterBoundBalls == 0 && pendingComboMessages == 0 && pendingCogVolleys == 0)
        onAllEnergyBallHitMonster();
}

void PlaySession::checkAllEnergyBallsArrived() {
    if (isShootingAnyEnergyball && monsterBoundBalls == 0 && pendingCogVolleys == 0 &&
        pendingComboMessages == 0)
        onAllEnergyBallHitMonster();
}

// During play this only clears the shooting flag. After time up it ends the wait once and moves on
// to the hatch or straight to the result.
void PlaySession::onAllEnergyBallHitMonster() {
    isShootingAnyEnergyball = false;
    if (!isWaitingForEnergyBallToDisappear) return;
    isWaitingForEnergyBallToDisappear = false;
    if (Monster.IsHatching()) {
        isWaitingForMonsterToAppear = true;
        phase = PlayPhase::WaitingForHatch;
    } else {
        startResult();
    }
}

// [SECTION] Going back

void PlaySession::GoBack(bool forced) {
    if (forced) {
        if (!isReadyToGoBack || phase == PlayPhase::Leaving) return;
        if (quitDialogOpen) {
            emit(PlayEventType::CloseTopDialog);
            return;
        }
        leave();
        return;
    }
    if (quitDialogOpen) {
        emit(PlayEventType::CloseTopDialog);
        return;
    }
    // The dialog that ends the play offers no way back of its own; without this a back would do
    // nothing there, and the game would wait for a tap on one of its buttons.
    if (host && host->ExitCourseClearedDialogIfOpen()) return;
    // Once the time is up the play is over and recorded: there is nothing left to quit, and
    // the result closes as a tap closes it, once its best score is kept.
    if (IsPlaying()) {
        openQuitConfirmDialog();
    } else if (phase == PlayPhase::Result && Monster.IsClosable()) {
        emit(PlayEventType::CloseResult);
    }
}

void PlaySession::HidePanel() {
    if (host) host->RefreshAllButtons();
    GoBack(true);
}

// The timer is not stopped here, so time can run out behind the dialog; OnPlayEnded then closes
// it. The message depends on whether the egg has already hatched.
void PlaySession::openQuitConfirmDialog() {
    if (current) setDrawing(false);
    quitDialogOpen = true;
    quitConfirmed = false;
    emit(PlayEvent::WithText(PlayEventType::OpenQuitConfirm, Monster.HasEggHatched()
                                                                 ? "LEAVE_QUESTION_CONFIRMATION2"
                                                                 : "LEAVE_QUESTION_CONFIRMATION1"));
}

// A yes stops the timer and the music, but the panel leaves later, in OnQuitDialogClosed, once the
// dialog has gone.
void PlaySession::OnQuitConfirmed() {
    if (!quitDialogOpen) return;
    quitConfirmed = true;
    emit(PlayEventType::StopTimer);
    emit(PlayEventType::StopBgm);
    setEraseUsable(false);
    if (host) {
        host->ActivateAllButtons();
        host->ClearNextCourseIndex();
        host->CloseCourseClearedDialogIfActive();
    }
}

void PlaySession::OnQuitDialogClosed() {
    quitDialogOpen = false;
    if (!quitConfirmed) return;
    quitConfirmed = false;
    if (host) host->RefreshAllButtons();
    // A confirmed quit leaves in every phase it can be asked in, the countdown included (where a
    // forced go-back still waits).
    leave();
}

// The Leaving phase is set before the events, so reports they set off are turned away by the
// guards. The tally is stored later, when the hidden panel reports OnPanelHidden.
void PlaySession::leave() {
    // The time was up: the play counts, though its time-up display will not report any more.
    if (phase == PlayPhase::TimeUp) recordClear();
    phase = PlayPhase::Leaving;
    // A forced leave from the course-cleared dialog (the shell going back to the main menu) must not
    // leave it open for the next play to show.
    if (host) host->CloseCourseClearedDialogIfActive();
    setBack(false);
    if (current) setKeys(false);
    emit(PlayEventType::StopTimer);
    emit(PlayEventType::HidePanel);
}

}  // namespace hm
