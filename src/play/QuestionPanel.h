#pragma once
// The panel one timed play runs on: countdown, questions answered blank by blank on the keypad,
// streaks, the energy balls that carry each solved question to the monster, the end of the play and
// the monster's result. Every step reports back through handlers the panel installs first.
//
// Index
//   [SECTION] Course and panel hooks      SetCourseParam, showing / shown / hidden, going back
//   [SECTION] Questions                   adding plates, answers, shakes, circles, hints
//   [SECTION] Energy balls and combos     volleys to the collection point and to the monster
//   [SECTION] End of the play             time up, waiting for balls and hatching, the result
//
// Until the shell's panel base exists the panel runs its own show/hide animations and keeps its
// one dialog (the quit confirmation) itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Button.h"
#include "engine/Signal.h"
#include "engine/View.h"
#include "play/ComboMessage.h"
#include "play/EnergyBall.h"
#include "progress/CourseParam.h"
#include "questions/QuestionLoader.h"

namespace hm {

class AnswerInputPlate;
class CorrectCircle;
class CountDownController;
class Label;
class MonsterDisplay;
class ParticleSystem;
class PlayFlowHost;
class PlayRecordStore;
class QuestionPlate;
class QuitConfirmDialog;
class ShapeView;

class QuestionPanel final : public View {
public:
    static constexpr float BALL_TO_COG_DURATION_ONE_BLANK = 0.01f;
    static constexpr float BALL_TO_COG_DURATION = 0.2f;
    static constexpr float BALL_TO_COG_CENTER_RATIO = 1.2f;
    static constexpr float BALL_TO_MONSTER_DURATION = 0.35f;
    static constexpr float BALL_TO_MONSTER_SPACING = 0.2f;
    static constexpr float SHAKE_COMPLETION_DELAY = 1.0f;

    QuestionPanel(Random& random, PlayRecordStore& store, PlayFlowHost* host = nullptr);
    ~QuestionPanel() override;

    // [SECTION] Course and panel hooks
    void SetCourseParam(const CourseParam& param);
    const CourseParam& GetCourseParam() const { return courseParam; }
    // Shows the panel and starts a play of the course set last (appear → showing → shown).
    void Show();
    void onPanelShowing();
    void onPanelShown();
    void onPanelHidden();
    void GoBack(bool forced);
    void HidePanel();
    bool IsReadyToGoBack = false;
    bool IsShown() const { return shown; }

    // [SECTION] Questions
    void ShowHint();
    void EnableHint();
    void EraseDrawnPaths();
    void DisableButtonsOnQuestionPlate();
    void EnableButtonsOnQuestionPlate();
    QuestionLoader Loader;
    QuestionPlate* CurrentQuestionPlate = nullptr;
    AnswerInputPlate* CurrentAnswerInputPlate = nullptr;
    View& QuestionPlateBase() { return *questionPlateBase; }
    View& AnswerInputPlateBase() { return *answerInputPlateBase; }
    CorrectCircle& GetCorrectCircle() { return *correctCircle; }
    Button& BackButton() { return *backButton; }
    Button& HintButton() { return *hintButton; }
    Button& EraseButton() { return *eraseButton; }
    Label& PanelTitle() { return *panelTitle; }
    bool IsEraseButtonUsable = false;
    float RelativeSizeOfbuttonsOnFrame = 0.5f;
    // Strokes the current plate's pen holds; the scratch pad installs it (none until then).
    std::function<int()> NumDrawnPaths;
    std::function<void()> ResetAllDraw;

    // [SECTION] Energy balls and combos
    void ShowComboMessage(int streak);
    EnergyBall& shootEnergyBall(Vec2 start, Vec2 end, float duration, std::function<void()> onReached,
                                bool counterClockwise, float centerDistanceRatio);
    void shootEnergyBallsToBlankCog(int count);
    void ShootEnergyBallsToMonster(Vec2 start, int count);
    void PlayConfettiParticles();
    EnergyBallList ActiveEnergyBalls;
    ComboMessage::ComboMessageList ActiveComboMessages;
    Vec2 EnergyBallCog() const { return energyBallCog; }
    int NumEnergyBalls() const { return numEnergyBalls; }

    // [SECTION] End of the play
    MonsterDisplay* GetMonsterDisplay() const { return monsterDisplay; }
    CountDownController& GetCountDownController() { return *countDownController; }
    QuitConfirmDialog& GetQuitConfirmDialog() { return *quitDialog; }
    bool isShootingAnyEnergyball = false;
    bool isWaitingForEnergyBallToDisappear = false;
    bool isWaitingForMonsterToAppear = false;
    bool hasPlayEnded = false;
    bool isShowingHint = false;
    int NumContinuousCorrect() const { return numContinuousCorrect; }
    int NumContinuousWrong() const { return numContinuousWrong; }
    // Counters a tool reads at the end: questions completed and wrong answers given this play.
    int QuestionsAnswered = 0;
    int WrongAnswers = 0;
    // The play is over: the result has closed and no course-cleared dialog follows, or the panel
    // has gone (quit or dialog choice).
    Signal<> OnPlayFinished;
    bool HasResultClosed() const { return resultClosed; }

    void Update(float dt) override;

private:
    // [SECTION] Questions
    void AddNextQuestion();
    void onQuestionPlateShown();
    void onQuestionPlateHidden();
    void onAnswerInputFrameShown();
    void onAnswerProvided(const std::string& answer);
    void onShakeCompleted();
    void onCorrectCircleShown();
    void placeButtonsOnFrame();
    bool hintConditionsHold() const;
    void showHintButton();
    void hideHintButton();
    void setBackButtonInteractable(bool interactable);
    void destroyPlates();
    void updateEraseButton();
    // [SECTION] Energy balls and combos
    void shootEnergyBallsFromEnergyBallCogToMonster();
    void onEnergyBallHitMonster();
    void checkAllEnergyBallsArrived();
    void onAllEnergyBallHitMonster();
    // [SECTION] End of the play
    void OnPlayStarted();
    void onPlayEnded();
    void onTimeUpDisplayed();
    void onMonsterEggHatched();
    void onAcquiredMonsterDisplayed();
    void OpenCourseClearedDialog();
    void OpenQuitConfirmDialog();
    void quitCourse();
    void hide();
    Vec2 canvasToWorld(Vec2 canvas) const;

    Random& random;
    PlayRecordStore& store;
    PlayFlowHost* host;
    CourseParam courseParam;
    View* questionPlateBase = nullptr;
    ShapeView* plateCard = nullptr;
    View* answerInputPlateBase = nullptr;
    MonsterDisplay* monsterDisplay = nullptr;
    CountDownController* countDownController = nullptr;
    CorrectCircle* correctCircle = nullptr;
    QuitConfirmDialog* quitDialog = nullptr;
    Button* backButton = nullptr;
    Button* hintButton = nullptr;
    Button* eraseButton = nullptr;
    Label* panelTitle = nullptr;
    ParticleSystem* confettiParticleLeft = nullptr;
    ParticleSystem* confettiParticleRight = nullptr;
    ConnectionId plateHiddenConnection = 0;
    ConnectionId keypadHiddenConnection = 0;
    Vec2 energyBallCog;
    int numEnergyBalls = 0;
    int numContinuousCorrect = 1;
    int numContinuousWrong = 1;
    // Balls that will still hit the monster: monster-bound balls in flight and collection volleys
    // whose monster volley has not left yet. The plate's own reveal balls are not counted, so they
    // cannot hold up the end of a play.
    int monsterBoundBalls = 0;
    int pendingCogVolleys = 0;
    bool shown = false;
    bool resultClosed = false;
    bool hintButtonShown = false;
    bool eraseButtonShown = false;
};

}  // namespace hm
