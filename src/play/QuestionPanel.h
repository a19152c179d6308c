#pragma once
// The panel one timed play runs on: countdown, questions answered blank by blank on the keypad,
// streaks, the energy balls that carry each solved question to the monster, the end of the play and
// the monster's result. Its rules are PlaySession's: the panel reports what its views did and
// animates the events the session sends back.
//
// Index
//   [SECTION] Course and panel hooks      SetCourseParam, showing / shown / hidden, going back
//   [SECTION] Questions                   adding plates, answers, shakes, circles, hints
//   [SECTION] Energy balls and combos     volleys to the collection point and to the monster
//   [SECTION] End of the play             time up, waiting for balls and hatching, the result
//
// A screen of the shell: its "Appear" and "Disappear" transitions drive the showing / shown /
// hidden hooks, and the quit question is the game's one confirmation dialog, on this panel's stack.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/View.h"
#include "play/ComboMessage.h"
#include "play/EnergyBall.h"
#include "play/PlaySession.h"
#include "progress/CourseParam.h"
#include "shell/Panel.h"

namespace hm {

class AnswerInputGroup;
class AnswerInputPlate;
class CorrectCircle;
class CountDownController;
class Label;
class MonsterDisplay;
class ParticleSystem;
class PlayFlowHost;
class PlayRecordStore;
class QuestionPlate;
class ConfirmDialog;
class ShapeView;

class QuestionPanel final : public Panel {
public:
    static constexpr float BALL_TO_COG_DURATION_ONE_BLANK = 0.01f;
    static constexpr float BALL_TO_COG_DURATION = 0.2f;
    static constexpr float BALL_TO_COG_CENTER_RATIO = 1.2f;
    static constexpr float BALL_TO_MONSTER_DURATION = 0.35f;
    static constexpr float BALL_TO_MONSTER_SPACING = 0.2f;
    static constexpr float DISABLED_FRAME_BUTTON_ALPHA = 0.4f;

    QuestionPanel(Random& random, PlayRecordStore& store, PlayFlowHost* host = nullptr);
    ~QuestionPanel() override;

    // The play's rules; the panel animates what it reports.
    PlaySession& Session() { return session; }
    const PlaySession& Session() const { return session; }

    // [SECTION] Course and panel hooks
    void SetCourseParam(const CourseParam& param);
    const CourseParam& GetCourseParam() const { return session.GetCourseParam(); }
    // Shows the panel and starts a play of the course set last (appear → showing → shown); on a
    // panel already up it starts the play afresh, closing what was open over the last one.
    void Show();
    void onPanelShowing() override;
    void onPanelShown() override;
    void onPanelHidden() override;
    void GoBack(bool forced) override;
    void HidePanel() { session.HidePanel(); }
    bool IsShown() const { return shown; }

    // [SECTION] Questions
    void ShowHint() { session.ShowHint(); }
    void EnableHint() { session.EnableHint(); }
    void EraseDrawnPaths();
    void DisableButtonsOnQuestionPlate() { session.OnPenStrokeStarted(); }
    void EnableButtonsOnQuestionPlate() { session.OnPenStrokeEnded(); }
    // The plates of the current question; none between questions (a plate destroys itself once it
    // has disappeared, so the panel only ever holds handles to them).
    QuestionPlate* CurrentQuestionPlate() const;
    AnswerInputPlate* CurrentAnswerInputPlate() const;
    View& QuestionPlateBase() { return *questionPlateBase; }
    View& AnswerInputPlateBase() { return *answerInputPlateBase; }
    CorrectCircle& GetCorrectCircle() { return *correctCircle; }
    // The band between the card and the keys where captions show: streak messages in its left
    // half, the monster's crack and level-up captions in its right half.
    View& MessageBand() { return *messageBand; }
    View& PlateCard();
    Button& BackButton() { return *backButton; }
    Button& HintButton() { return *hintButton; }
    Button& EraseButton() { return *eraseButton; }
    Label& PanelTitle() { return *panelTitle; }
    bool IsEraseButtonUsable() const { return session.EraseButtonUsable(); }
    float RelativeSizeOfbuttonsOnFrame = 0.5f;
    // Strokes the current plate's pen holds (0 between questions).
    int NumDrawnPaths() const;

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

    // [SECTION] End of the play
    MonsterDisplay* GetMonsterDisplay() const { return monsterDisplay; }
    CountDownController& GetCountDownController() { return *countDownController; }
    // The game's one confirmation dialog: the shell's, or the panel's own where no shell made one.
    ConfirmDialog& GetQuitConfirmDialog();
    bool hasPlayEnded() const { return session.HasPlayEnded(); }
    // The play is over: the result has closed and no course-cleared dialog follows, or the panel
    // has gone (quit or dialog choice).
    Signal<> OnPlayFinished;
    bool HasResultClosed() const { return resultClosed; }

    void Update(float dt) override;

private:
    class PlateQuestion;

    void apply(const PlayEvent& event);
    // [SECTION] Questions
    void AddNextQuestion();
    // The card, keypad and circle for the canvas's shape (a wide window keeps the keys narrow).
    void arrange();
    void placeButtonsOnFrame();
    void showHintButton();
    void hideHintButton();
    void setBackButtonInteractable(bool interactable);
    AnswerInputGroup* keypadGroup() const;
    void destroyPlates();
    void closeQuestionForGood();
    void updateEraseButton();
    // [SECTION] Energy balls and combos
    void launchMonsterVolley(int count);
    void onEnergyBallHitMonster();
    // [SECTION] End of the play
    void startCountdown(int playTime);
    void openQuitConfirmDialog(const std::string& messageKey);
    void hide();
    Vec2 canvasToWorld(Vec2 canvas) const;

    Random& random;
    PlaySession session;
    std::unique_ptr<PlateQuestion> plateQuestion;
    Handle<QuestionPlate> currentQuestionPlate;
    Handle<AnswerInputPlate> currentAnswerInputPlate;
    View* questionPlateBase = nullptr;
    ShapeView* plateCard = nullptr;
    View* messageBand = nullptr;
    View* comboSpace = nullptr;
    View* monsterCaptionSpace = nullptr;
    View* answerInputPlateBase = nullptr;
    MonsterDisplay* monsterDisplay = nullptr;
    CountDownController* countDownController = nullptr;
    CorrectCircle* correctCircle = nullptr;
    ConfirmDialog* ownConfirmDialog = nullptr;
    Button* backButton = nullptr;
    Button* hintButton = nullptr;
    Button* eraseButton = nullptr;
    Label* panelTitle = nullptr;
    ParticleSystem* confettiParticleLeft = nullptr;
    ParticleSystem* confettiParticleRight = nullptr;
    ConnectionId plateHiddenConnection = 0;
    ConnectionId keypadHiddenConnection = 0;
    Vec2 energyBallCog;
    // Where the next monster volley leaves from: the collection point or a combo message.
    Vec2 volleyStart;
    bool shown = false;
    bool resultClosed = false;
    bool hintButtonShown = false;
    bool eraseButtonShown = false;
};

}  // namespace hm
