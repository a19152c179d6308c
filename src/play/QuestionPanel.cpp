#include "play/QuestionPanel.h"

#include <algorithm>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "plate/AnswerInputGroup.h"
#include "plate/AnswerInputPlate.h"
#include "plate/CorrectCircle.h"
#include "plate/QuestionPlate.h"
#include "play/CountDownController.h"
#include "play/MonsterDisplay.h"
#include "play/PlayFlowHost.h"
#include "play/PlayRecordStore.h"
#include "play/QuitConfirmDialog.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

// Frame and keypad areas as fractions of the panel (y down), below the monster display.
constexpr float PLATE_TOP = 0.265f;
constexpr float PLATE_BOTTOM = 0.625f;
constexpr float KEYPAD_TOP = 0.64f;
constexpr float KEYPAD_BOTTOM = 0.985f;

// A round raised button with a painted face.
Button& roundButton(View& parent, const char* name,
                    std::function<void(ShapeBuilder&, const Rect&, const Color&)> glyph) {
    Button& b = parent.AddChild<Button>(name);
    b.RaycastTarget = true;
    ShapeView& face = b.AddChild<ShapeView>("Face");
    face.Stretch();
    face.Fill = false;
    face.Painter = [glyph](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const float radius = std::min(r.W, r.H) * 0.5f;
        const Vec2 c = r.Center();
        sb.FillCircle({c.X, c.Y + radius * 0.08f}, radius, KEY_EDGE * tint);
        sb.FillCircle(c, radius * 0.96f, KEY_FACE * tint);
        glyph(sb, Rect{c.X - radius, c.Y - radius, radius * 2, radius * 2}, tint);
    };
    b.GetAnimator().AddState(Clips::PopIn("Appear", 0.25f));
    return b;
}

ParticleConfig confettiConfig(float direction) {
    return {
        .BurstCount = 60,
        .Lifetime = {1.4f, 2.2f},
        .Speed = {900, 1500},
        .Direction = direction,
        .Spread = 0.7f,
        .Gravity = {0, 1300},
        .Drag = 1.2f,
        .Spin = {-6, 6},
        .Size = {12, 20},
        .ColorOverLife = {{0, CORAL}, {0.3f, KEY_FACE}, {0.6f, SKY}, {0.85f, LEAF}, {1, GRAPE.WithAlpha(0)}},
        .Shape = ParticleShape::Star,
    };
}

}  // namespace

QuestionPanel::QuestionPanel(Random& rng, PlayRecordStore& recordStore, PlayFlowHost* flowHost)
    : View("QuestionPanel"), Loader(rng), random(rng), store(recordStore), host(flowHost) {
    Stretch();
    RaycastTarget = true;  // a play panel takes the touches that miss its buttons

    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = PAPER;
    paper.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // The faint square grid of squared paper.
        const Color line = Color::Hex(0x68331C, 0.05f) * tint;
        for (float x = 0; x <= r.W; x += 60) sb.FillRect(r.X + x, r.Y, 2, r.H, line);
        for (float y = 0; y <= r.H; y += 60) sb.FillRect(r.X, r.Y + y, r.W, 2, line);
    };

    panelTitle = &AddChild<Label>("PanelTitle");
    panelTitle->AnchorMin = {0.15f, 0};
    panelTitle->AnchorMax = {0.85f, 0};
    panelTitle->OffsetMin = {0, 30};
    panelTitle->OffsetMax = {0, 130};
    panelTitle->BestFit = true;
    panelTitle->MaxSize = 60;
    panelTitle->TextColor = BROWN;

    backButton = &roundButton(*this, "BackButton", [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const Vec2 c = r.Center();
        const float s = r.W * 0.18f;
        sb.StrokePolyline({{c.X + s * 0.6f, c.Y - s}, {c.X - s * 0.6f, c.Y}, {c.X + s * 0.6f, c.Y + s}},
                          {r.W * 0.09f, r.W * 0.09f, r.W * 0.09f}, BROWN * tint);
    });
    backButton->Place({0, 0}, {0.5f, 0.5f}, {90, 80}, {110, 110});
    backButton->OnClick.Connect([this] { GoBack(false); });

    // The card sits behind the plate base rather than in it: a plate puts itself first among its
    // siblings.
    plateCard = &AddChild<ShapeView>("PlateCard");
    plateCard->AnchorMin = {0.04f, PLATE_TOP};
    plateCard->AnchorMax = {0.96f, PLATE_BOTTOM};
    questionPlateBase = &AddChild<View>("QuestionPlateBase");
    questionPlateBase->AnchorMin = {0.04f, PLATE_TOP};
    questionPlateBase->AnchorMax = {0.96f, PLATE_BOTTOM};
    plateCard->FillColor = Color::White();
    plateCard->Radii = CornerRadii::All(40);
    plateCard->ShadowSize = 10;
    correctCircle = &AddChild<CorrectCircle>();
    correctCircle->AnchorMin = {0.2f, PLATE_TOP + 0.02f};
    correctCircle->AnchorMax = {0.8f, PLATE_BOTTOM - 0.02f};
    correctCircle->PlaySound = [](const std::string& name) {
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectFromName(name));
    };

    answerInputPlateBase = &AddChild<View>("AnswerInputPlateBase");
    answerInputPlateBase->AnchorMin = {0.06f, KEYPAD_TOP};
    answerInputPlateBase->AnchorMax = {0.94f, KEYPAD_BOTTOM};

    hintButton = &roundButton(*this, "HintButton", [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // A light bulb: the idea of a hint without any words.
        const Vec2 c = r.Center();
        const float u = r.W / 10;
        sb.FillCircle({c.X, c.Y - u * 0.8f}, u * 2.3f, Color::White() * tint);
        sb.StrokeCircle({c.X, c.Y - u * 0.8f}, u * 2.3f, u * 0.5f, BROWN * tint);
        sb.FillRoundedRect(c.X - u * 1.1f, c.Y + u * 1.3f, u * 2.2f, u * 1.6f, CornerRadii::All(u * 0.5f),
                           BROWN * tint);
    });
    hintButton->OnClick.Connect([this] { ShowHint(); });
    hintButton->SetActive(false);
    eraseButton = &roundButton(*this, "EraseButton", [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const Vec2 c = r.Center();
        const float u = r.W / 10;
        sb.FillRoundedRect(c.X - u * 2.6f, c.Y - u * 1.3f, u * 5.2f, u * 2.6f, CornerRadii::All(u * 0.7f),
                           Color::Hex(0xFF9AA8) * tint);
        sb.FillRoundedRect(c.X - u * 2.6f, c.Y - u * 1.3f, u * 2.0f, u * 2.6f, CornerRadii::All(u * 0.7f),
                           Color::Hex(0x5DB7E8) * tint);
        sb.StrokeRoundedRect(c.X - u * 2.6f, c.Y - u * 1.3f, u * 5.2f, u * 2.6f, CornerRadii::All(u * 0.7f),
                             u * 0.4f, BROWN * tint);
    });
    eraseButton->OnClick.Connect([this] { EraseDrawnPaths(); });
    eraseButton->SetActive(false);

    countDownController = &AddChild<CountDownController>();
    countDownController->Stretch();
    countDownController->SetDrawLayer("DrawContents", 60);
    countDownController->SetActive(false);

    confettiParticleLeft = &AddChild<ParticleSystem>("ConfettiParticleLeft", confettiConfig(-1.2f), random);
    confettiParticleLeft->Place({0, 1}, {0.5f, 0.5f}, {40, -40}, {10, 10});
    confettiParticleLeft->SetDrawLayer("Dialogs", 20);
    confettiParticleRight =
        &AddChild<ParticleSystem>("ConfettiParticleRight", confettiConfig(-1.94f), random);
    confettiParticleRight->Place({1, 1}, {0.5f, 0.5f}, {-40, -40}, {10, 10});
    confettiParticleRight->SetDrawLayer("Dialogs", 20);

    quitDialog = &AddChild<QuitConfirmDialog>();

    Animator& animator = GetAnimator();
    animator.AddState(Clips::FadeIn("Appear", 0.25f));
    animator.AddState(Clips::FadeOut("Disappear", 0.25f));
    animator.OnStateEnded.Connect([this](const std::string& state) {
        if (state == "Appear")
            onPanelShown();
        else if (state == "Disappear")
            onPanelHidden();
    });
}

QuestionPanel::~QuestionPanel() = default;

QuestionPlate* QuestionPanel::CurrentQuestionPlate() const {
    return currentQuestionPlate.Get();
}
AnswerInputPlate* QuestionPanel::CurrentAnswerInputPlate() const {
    return currentAnswerInputPlate.Get();
}

Vec2 QuestionPanel::canvasToWorld(Vec2 canvas) const {
    if (Engine* engine = GetEngine()) return engine->CanvasToWorld(canvas);
    Camera camera;
    return camera.CanvasToWorld(canvas);
}

// [SECTION] Course and panel hooks

void QuestionPanel::SetCourseParam(const CourseParam& param) {
    courseParam = param;
    MenuStringManager& strings = MenuStringManager::Instance();
    if (param.Category == "NORMAL")
        panelTitle->Text = strings.GetString(param.CourseEntry.CourseTitleKey);
    else if (param.Category == "RANDOM")
        panelTitle->Text = strings.GetString("RANDOM");
    else if (param.Category == "WEAK_LETTERS")
        panelTitle->Text = strings.GetString("WEAK_LETTERS");
}

void QuestionPanel::Show() {
    SetActive(true);
    shown = false;
    onPanelShowing();
    GetAnimator().Play("Appear", true);
}

void QuestionPanel::onPanelShowing() {
    hideHintButton();
    eraseButton->SetActive(false);
    eraseButtonShown = false;
    IsEraseButtonUsable = false;
    setBackButtonInteractable(false);
    if (host) host->ClearNextCourseIndex();
    confettiParticleLeft->Stop(true);
    confettiParticleRight->Stop(true);
    if (monsterDisplay) monsterDisplay->Destroy();
    monsterDisplay = &AddChild<MonsterDisplay>(store, random);
    monsterDisplay->SetSiblingIndex(countDownController->SiblingIndex());
    monsterDisplay->OnMonsterHatchedHandler = [this] { onMonsterEggHatched(); };
    monsterDisplay->OnAcquiredMonsterDisplayedHandler = [this] { onAcquiredMonsterDisplayed(); };
    monsterDisplay->PlayConfettiParticles = [this] { PlayConfettiParticles(); };
    monsterDisplay->Setup(courseParam.CourseEntry.Monster, courseParam);
    numContinuousCorrect = 1;
    numContinuousWrong = 1;
    for (EnergyBall* ball : std::vector<EnergyBall*>(ActiveEnergyBalls)) ball->Destroy();
    for (ComboMessage* message : std::vector<ComboMessage*>(ActiveComboMessages)) message->Destroy();
    ActiveEnergyBalls.clear();
    ActiveComboMessages.clear();
    monsterBoundBalls = 0;
    pendingCogVolleys = 0;
    isShootingAnyEnergyball = false;
    isWaitingForEnergyBallToDisappear = false;
    isWaitingForMonsterToAppear = false;
    hasPlayEnded = false;
    isShowingHint = false;
    QuestionsAnswered = 0;
    WrongAnswers = 0;
    resultClosed = false;
}

void QuestionPanel::onPanelShown() {
    shown = true;
    IsReadyToGoBack = false;
    correctCircle->OnCircleShownHandler = [this] { onCorrectCircleShown(); };
    Loader.LoadSingleQuestionList(courseParam);
    const ParamTable& params = ParamTable::Instance();
    const int playTime =
        params.IsForceChangePlayTime ? params.ForcedPlayTime : courseParam.CourseEntry.PlayTime;
    countDownController->Setup(playTime);
    countDownController->OnPlayStartedHandler = [this] { OnPlayStarted(); };
    countDownController->OnPlayFinishedHandler = [this] { onPlayEnded(); };
    countDownController->OnTimeUpDisplayedHandler = [this] { onTimeUpDisplayed(); };
    countDownController->PlayCountDownBeforeStart();
}

void QuestionPanel::onPanelHidden() {
    shown = false;
    destroyPlates();
    SetActive(false);
    if (host) {
        host->OnCourseEnded();
        host->LoadNextCourseIfAny();
    }
    OnPlayFinished.Emit();
}

void QuestionPanel::GoBack(bool forced) {
    if (!forced) {
        if (quitDialog->IsOpen())
            quitDialog->Close();
        else
            OpenQuitConfirmDialog();
        return;
    }
    if (!IsReadyToGoBack) return;
    if (quitDialog->IsOpen()) {
        quitDialog->Close();
        return;
    }
    hide();
}

void QuestionPanel::hide() {
    GetAnimator().Play("Disappear", true);
}

void QuestionPanel::HidePanel() {
    if (host) host->RefreshAllButtons();
    GoBack(true);
}

void QuestionPanel::OpenQuitConfirmDialog() {
    if (CurrentQuestionPlate()) CurrentQuestionPlate()->IsDrawingEnabled = false;
    quitDialog->OnClosed = nullptr;
    quitDialog->OnNo = nullptr;
    quitDialog->OnYes = [this] { quitCourse(); };
    const bool hatched = monsterDisplay && monsterDisplay->hasEggHatched();
    quitDialog->Open(MenuStringManager::Instance().GetString(hatched ? "LEAVE_QUESTION_CONFIRMATION2"
                                                                     : "LEAVE_QUESTION_CONFIRMATION1"));
}

void QuestionPanel::quitCourse() {
    countDownController->StopPlaying();
    BgmManager::Instance().StopBgm();
    IsEraseButtonUsable = false;
    if (host) {
        host->ActivateAllButtons();
        host->ClearNextCourseIndex();
        host->CloseCourseClearedDialogIfActive();
    }
    quitDialog->OnClosed = [this] { HidePanel(); };
}

// [SECTION] Questions

namespace {
constexpr float PLATE_MARGIN = 30;
}  // namespace

void QuestionPanel::OnPlayStarted() {
    AddNextQuestion();
    BgmManager::Instance().PlayBgm(Bgm::GamePlaying);
}

void QuestionPanel::AddNextQuestion() {
    const QuestionEntry& entry = Loader.GetCurrentQuestion();
    QuestionPlate& plate = questionPlateBase->AddChild<QuestionPlate>(random);
    // The plate lays itself out in its rectangle at Setup, so it is placed first; its appear
    // animation brings it in where it stands. Its grid is a square as wide as the plate, so the
    // plate is the largest square the frame holds: a wider plate would run off the card.
    const Vec2 frame = questionPlateBase->Size();
    const float side = std::min(frame.X, frame.Y) - 2 * PLATE_MARGIN;
    plate.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    plate.OnPlateShownHandler.Connect(plate, [this] { onQuestionPlateShown(); });
    plateHiddenConnection = plate.OnPlateHiddenHandler.Connect(plate, [this] { onQuestionPlateHidden(); });
    plate.OnHintMessageShown = [this] { EnableHint(); };
    plate.ShootEnergyBall = [this](View&, Vec2 from, Vec2 to, float duration, bool ccw, float ratio,
                                   std::function<void()> onReached) {
        shootEnergyBall(canvasToWorld(from), canvasToWorld(to), duration, std::move(onReached), ccw, ratio);
    };
    plate.Setup(entry);
    plate.Appear();
    currentQuestionPlate = Handle<QuestionPlate>(plate);

    AnswerInputPlate& keypad = answerInputPlateBase->AddChild<AnswerInputPlate>(random);
    keypad.Stretch();
    keypad.Setup(entry, plate.GetCurrentBlankKey());
    keypad.OnAppearedHandler.Connect(keypad, [this] { onAnswerInputFrameShown(); });
    keypadHiddenConnection = keypad.OnDisappearedHandler.Connect(keypad, [] {});
    if (AnswerInputGroup* group = keypad.Group())
        group->OnAnswerProvided = [this](const std::string& answer) { onAnswerProvided(answer); };
    keypad.Appear();
    currentAnswerInputPlate = Handle<AnswerInputPlate>(keypad);
}

void QuestionPanel::onQuestionPlateShown() {
    if (!CurrentQuestionPlate()) return;
    CurrentQuestionPlate()->IsDrawingEnabled = true;
    EnableHint();
}

void QuestionPanel::onAnswerInputFrameShown() {
    IsReadyToGoBack = true;
    if (hasPlayEnded) return;
    IsEraseButtonUsable = true;
    setBackButtonInteractable(true);
    AnswerInputGroup* group = CurrentAnswerInputPlate() ? CurrentAnswerInputPlate()->Group() : nullptr;
    if (group && CurrentQuestionPlate())
        group->SetInputText(CurrentQuestionPlate()->GetAnswerInputTextOfCurrentBlank());
    placeButtonsOnFrame();
    if (hintConditionsHold()) showHintButton();
    if (CurrentQuestionPlate()) CurrentQuestionPlate()->IsDrawingEnabled = true;
}

void QuestionPanel::placeButtonsOnFrame() {
    const Rect frame = questionPlateBase->CanvasBounds();
    const Vec2 canvas =
        GetEngine() ? GetEngine()->CanvasSize() : Vec2{Engine::DESIGN_WIDTH, Engine::DESIGN_HEIGHT};
    RelativeSizeOfbuttonsOnFrame = 0.14f * frame.W / canvas.X;
    // A square button: the same size in both directions on screen.
    const float size = RelativeSizeOfbuttonsOnFrame * canvas.X;
    // Centred a little inside the corners, so a frame that reaches the screen edge keeps them whole.
    const float inset = size * 0.3f;
    for (auto [button, corner] : {std::pair{hintButton, Vec2{frame.X + frame.W - inset, frame.Y + inset}},
                                  std::pair{eraseButton, Vec2{frame.X + inset, frame.Y + frame.H - inset}}}) {
        button->LocalScale = {1, 1};
        button->LocalPosition = {};
        button->AnchorMin = {(corner.X - size * 0.5f) / canvas.X, (corner.Y - size * 0.5f) / canvas.Y};
        button->AnchorMax = {(corner.X + size * 0.5f) / canvas.X, (corner.Y + size * 0.5f) / canvas.Y};
        button->OffsetMin = {};
        button->OffsetMax = {};
    }
}

bool QuestionPanel::hintConditionsHold() const {
    return store.IsHintDisplayOn() && CurrentQuestionPlate() && CurrentQuestionPlate()->IsHintAvailable();
}

void QuestionPanel::showHintButton() {
    hintButton->SetActive(true);
    hintButton->SetInteractable(true);
    if (!hintButtonShown) hintButton->GetAnimator().Play("Appear", true);
    hintButtonShown = true;
}

void QuestionPanel::hideHintButton() {
    hintButton->SetActive(false);
    hintButtonShown = false;
}

void QuestionPanel::setBackButtonInteractable(bool interactable) {
    backButton->SetInteractable(interactable);
    backButton->Alpha = interactable ? 1.0f : 0.5f;
}

void QuestionPanel::EnableHint() {
    if (!hintConditionsHold()) return;
    hintButton->SetInteractable(true);
    isShowingHint = false;
}

void QuestionPanel::ShowHint() {
    if (!CurrentQuestionPlate() || isShowingHint || !store.IsHintDisplayOn()) return;
    isShowingHint = true;
    hintButton->SetInteractable(false);
    CurrentQuestionPlate()->ShowHint();
}

void QuestionPanel::EraseDrawnPaths() {
    if (ResetAllDraw) ResetAllDraw();
}

void QuestionPanel::DisableButtonsOnQuestionPlate() {
    hintButton->SetInteractable(false);
    eraseButton->SetInteractable(false);
}

void QuestionPanel::EnableButtonsOnQuestionPlate() {
    if (hasPlayEnded) return;
    if (hintConditionsHold()) {
        hintButton->SetInteractable(true);
        isShowingHint = false;
    }
    eraseButton->SetInteractable(true);
}

void QuestionPanel::onAnswerProvided(const std::string& answer) {
    setBackButtonInteractable(false);
    AnswerInputGroup* group = CurrentAnswerInputPlate() ? CurrentAnswerInputPlate()->Group() : nullptr;
    if (group) group->DisableAllButtons();
    if (!CurrentQuestionPlate()) return;
    QuestionPlate& plate = *CurrentQuestionPlate();
    if (answer == plate.GetCurrentBlankCorrectAnswer()) {
        if (plate.IsCurrentBlankTheLast()) {
            if (numContinuousCorrect > 1) ShowComboMessage(numContinuousCorrect);
            correctCircle->Play(true, numContinuousCorrect);
            numContinuousWrong = 1;
            isShootingAnyEnergyball = true;
            numContinuousCorrect += 1;
            ++QuestionsAnswered;
        } else {
            correctCircle->Play(false, numContinuousCorrect);
        }
        plate.TriggerCurrentBlank();
        plate.PlaySymbolParticles();
        hideHintButton();
        return;
    }
    ++WrongAnswers;
    plate.Shake([this] { onShakeCompleted(); }, SHAKE_COMPLETION_DELAY);
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Missed);
    numContinuousCorrect = 1;
    if (numContinuousWrong % 2 == 0) ShowHint();
    numContinuousWrong += 1;
}

void QuestionPanel::onShakeCompleted() {
    if (hasPlayEnded) return;
    if (AnswerInputGroup* group = CurrentAnswerInputPlate() ? CurrentAnswerInputPlate()->Group() : nullptr) {
        group->ClearInputs();
        group->EnableAllButtons();
    }
    setBackButtonInteractable(true);
}

void QuestionPanel::onCorrectCircleShown() {
    if (!CurrentQuestionPlate()) return;
    QuestionPlate& plate = *CurrentQuestionPlate();
    const bool last = plate.IsCurrentBlankTheLast();
    if (last) shootEnergyBallsToBlankCog(Loader.GetCurrentQuestion().CalcLoad);
    if (hasPlayEnded) return;
    if (last) {
        plate.IsDrawingEnabled = false;
        plate.Disappear();
        if (CurrentAnswerInputPlate()) CurrentAnswerInputPlate()->Disappear();
        IsEraseButtonUsable = false;
        hideHintButton();
        return;
    }
    plate.ProceedToNextBlank();
    if (AnswerInputGroup* group = CurrentAnswerInputPlate() ? CurrentAnswerInputPlate()->Group() : nullptr) {
        group->SetInputText(plate.GetAnswerInputTextOfCurrentBlank());
        group->ClearInputs();
        group->EnableAllButtons();
        group->SetCurrentOut(plate.GetCurrentBlankKey());
    }
    setBackButtonInteractable(true);
    if (hintConditionsHold()) showHintButton();
}

void QuestionPanel::onQuestionPlateHidden() {
    destroyPlates();
    Loader.ProceedToNextQuestion();
    AddNextQuestion();
}

void QuestionPanel::destroyPlates() {
    if (CurrentQuestionPlate()) CurrentQuestionPlate()->Destroy();
    if (CurrentAnswerInputPlate()) CurrentAnswerInputPlate()->Destroy();
    currentQuestionPlate.Reset();
    currentAnswerInputPlate.Reset();
}

void QuestionPanel::Update(float /*dt*/) {
    updateEraseButton();
}

void QuestionPanel::updateEraseButton() {
    if (!IsEraseButtonUsable) {
        if (eraseButtonShown) {
            eraseButton->SetActive(false);
            eraseButtonShown = false;
        }
        return;
    }
    const int strokes = NumDrawnPaths ? NumDrawnPaths() : 0;
    if (CurrentQuestionPlate() && strokes > 0 && !eraseButtonShown) {
        eraseButton->SetActive(true);
        eraseButton->SetInteractable(true);
        eraseButtonShown = true;
    }
}

// [SECTION] Energy balls and combos

void QuestionPanel::ShowComboMessage(int streak) {
    ComboMessage& message = AddChild<ComboMessage>();
    message.LocalScale = {1, 1};
    if (QuestionPlate* plate = CurrentQuestionPlate()) {
        // Over the blank, but never past the screen's edge: a blank at the end of a row is common.
        Vec2 at = plate->GetCurrentQuestionBlankPosition();
        const float half = message.Size().X * 0.5f + 10;
        const float width = GetEngine() ? GetEngine()->CanvasSize().X : Engine::DESIGN_WIDTH;
        at.X = std::clamp(at.X, half, std::max(half, width - half));
        message.SetCanvasPosition(at);
    }
    message.RegisterToActiveComboMessageList(ActiveComboMessages);
    message.ShootEnergyBallsToMonster = [this](Vec2 world, int count) {
        ShootEnergyBallsToMonster(world, count);
    };
    message.Show(ComboMessage::TypeForStreak(streak));
}

EnergyBall& QuestionPanel::shootEnergyBall(Vec2 start, Vec2 end, float duration,
                                           std::function<void()> onReached, bool counterClockwise,
                                           float centerDistanceRatio) {
    EnergyBall& ball = AddChild<EnergyBall>();
    ball.SetDrawLayer("DrawContents", 50);
    ball.SetPosition(start.X, start.Y, 0);
    ball.TargetPosition = end;
    ball.RegisterToActiveEnergyBallList(ActiveEnergyBalls);
    ball.OnReachedTargetHandler = std::move(onReached);
    ball.MoveArcToTargetWithFixedParam(duration, counterClockwise, centerDistanceRatio);
    return ball;
}

void QuestionPanel::shootEnergyBallsToBlankCog(int count) {
    numEnergyBalls = count;
    std::vector<Vec2> blanks;
    if (CurrentQuestionPlate())
        for (Vec2 canvas : CurrentQuestionPlate()->GetGlobalBlankPositions())
            blanks.push_back(canvasToWorld(canvas));
    if (blanks.empty()) {
        // Nothing leaves, so nothing will land: the end of the play must not wait for it.
        checkAllEnergyBallsArrived();
        return;
    }
    Vec2 sum;
    for (Vec2 p : blanks) sum += p;
    energyBallCog = sum / static_cast<float>(blanks.size());
    const float duration = blanks.size() == 1 ? BALL_TO_COG_DURATION_ONE_BLANK : BALL_TO_COG_DURATION;
    ++pendingCogVolleys;
    for (size_t i = 0; i < blanks.size(); ++i) {
        std::function<void()> handler;
        if (i == 0) handler = [this] { shootEnergyBallsFromEnergyBallCogToMonster(); };
        shootEnergyBall(blanks[i], energyBallCog, duration, std::move(handler), true,
                        BALL_TO_COG_CENTER_RATIO);
    }
}

void QuestionPanel::shootEnergyBallsFromEnergyBallCogToMonster() {
    --pendingCogVolleys;
    ShootEnergyBallsToMonster(energyBallCog, numEnergyBalls);
}

void QuestionPanel::ShootEnergyBallsToMonster(Vec2 start, int count) {
    if (count <= 0 || !monsterDisplay) {
        checkAllEnergyBallsArrived();
        return;
    }
    const int r = random.Range(6, 14);
    const Vec2 target = monsterDisplay->WorldPosition();
    for (int i = 0; i < count; ++i) {
        ++monsterBoundBalls;
        shootEnergyBall(
            start, target, BALL_TO_MONSTER_DURATION + BALL_TO_MONSTER_SPACING * static_cast<float>(i),
            [this] { onEnergyBallHitMonster(); }, i % 2 == 0, static_cast<float>(r) / 10.0f);
    }
}

void QuestionPanel::onEnergyBallHitMonster() {
    if (monsterDisplay) {
        monsterDisplay->Wiggle();
        monsterDisplay->ScoredParticle().Play();
        monsterDisplay->IncrementScore();
    }
    // The arriving ball still counts until its handler has run.
    const bool lastOne = monsterBoundBalls == 1;
    --monsterBoundBalls;
    if (lastOne && ActiveComboMessages.empty() && pendingCogVolleys == 0) onAllEnergyBallHitMonster();
}

void QuestionPanel::checkAllEnergyBallsArrived() {
    if (isShootingAnyEnergyball && monsterBoundBalls == 0 && pendingCogVolleys == 0 &&
        ActiveComboMessages.empty())
        onAllEnergyBallHitMonster();
}

void QuestionPanel::onAllEnergyBallHitMonster() {
    isShootingAnyEnergyball = false;
    if (!isWaitingForEnergyBallToDisappear) return;
    isWaitingForEnergyBallToDisappear = false;
    if (monsterDisplay && monsterDisplay->isHatching())
        isWaitingForMonsterToAppear = true;
    else if (monsterDisplay)
        monsterDisplay->MoveToCenterForDisplay();
}

void QuestionPanel::PlayConfettiParticles() {
    confettiParticleLeft->Play();
    confettiParticleRight->Play();
}

// [SECTION] End of the play

void QuestionPanel::onPlayEnded() {
    hasPlayEnded = true;
    IsEraseButtonUsable = false;
    setBackButtonInteractable(false);
    quitDialog->OnClosed = nullptr;
    quitDialog->Close();
    hideHintButton();
    if (CurrentQuestionPlate()) CurrentQuestionPlate()->IsDrawingEnabled = false;
    BgmManager::Instance().StopBgm();
    if (CurrentAnswerInputPlate() && CurrentAnswerInputPlate()->Group())
        CurrentAnswerInputPlate()->Group()->DisableAllButtons();
}

void QuestionPanel::onTimeUpDisplayed() {
    store.IncrementCourseClearedCount(courseParam);
    if (host && host->IsGoingBackToMainPanel()) return;
    // Their hidden handlers go first, so a late disappear cannot bring another question.
    if (CurrentQuestionPlate()) {
        CurrentQuestionPlate()->OnPlateHiddenHandler.Disconnect(plateHiddenConnection);
        CurrentQuestionPlate()->Disappear();
    }
    if (CurrentAnswerInputPlate()) {
        CurrentAnswerInputPlate()->OnDisappearedHandler.Disconnect(keypadHiddenConnection);
        CurrentAnswerInputPlate()->Disappear();
    }
    if (isShootingAnyEnergyball) {
        isWaitingForEnergyBallToDisappear = true;
        // A solved question whose balls have all landed already (or never left) leaves the flag set.
        checkAllEnergyBallsArrived();
    } else if (monsterDisplay && monsterDisplay->isHatching()) {
        isWaitingForMonsterToAppear = true;
    } else if (monsterDisplay) {
        monsterDisplay->MoveToCenterForDisplay();
    }
}

void QuestionPanel::onMonsterEggHatched() {
    if (!isWaitingForMonsterToAppear) return;
    isWaitingForMonsterToAppear = false;
    monsterDisplay->MoveToCenterForDisplay();
}

void QuestionPanel::onAcquiredMonsterDisplayed() {
    if (monsterDisplay && monsterDisplay->hasEggHatched() && host &&
        host->CheckAndOpenAskSatisfactionLevelOnCourseCleared([this] { OpenCourseClearedDialog(); }))
        return;
    OpenCourseClearedDialog();
}

void QuestionPanel::OpenCourseClearedDialog() {
    if (CurrentQuestionPlate()) CurrentQuestionPlate()->IsDrawingEnabled = false;
    const bool opened = host && host->OpenCourseClearedDialog();
    if (host) host->SetActiveCourseIndexToNext();
    if (!opened) {
        resultClosed = true;
        OnPlayFinished.Emit();
    }
}

}  // namespace hm
