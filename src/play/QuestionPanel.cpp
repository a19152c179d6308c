/*
 * Builds the play screen and connects it to a PlaySession, which holds the rules. Plates, keypad,
 * circle, timer, monster and balls report to the session, and apply() turns the events it sends
 * back into changes on these views. The plate and keypad are made anew for each question and held
 * through handles, because they can destroy themselves. Balls and combo messages are launched here
 * but counted in the session, so a volley that cannot leave must be cancelled there.
 * onPanelShowing clears the last play before it starts the next.
 */
#include "play/QuestionPanel.h"

#include <algorithm>

#include "art/Palette.h"
#include "art/SquaredPaper.h"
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
#include "plate/PlateFrameGeometry.h"
#include "plate/PlateLayout.h"
#include "plate/PlayScreenLayout.h"
#include "plate/QuestionPlate.h"
#include "plate/QuestionPlateBase.h"
#include "play/CountDownController.h"
#include "play/MonsterDisplay.h"
#include "play/PlayFlowHost.h"
#include "play/PlayRecordStore.h"
#include "progress/ParamTable.h"
#include "shell/ConfirmDialog.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

// A round raised button with a painted face.
Button& roundButton(View& parent, const char* name,
                    std::function<void(ShapeBuilder&, const Rect&, const Color&)> glyph) {
    Button& b = parent.AddChild<Button>(name);
    b.RaycastTarget = true;
    ShapeView& face = b.AddChild<ShapeView>("Face");
    face.Stretch();
    face.Fill = false;
    // The painter runs long after this function has returned, so it keeps its own copy of the
    // glyph.
    face.Painter = [glyph](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const float radius = std::min(r.W, r.H) * 0.5f;
        const Vec2 c = r.Center();
        // The edge disc sits 8 % of the radius lower than the face, which leaves a darker lip
        // below it. A 110 wide button has a radius of 55, an edge 4.4 lower and a face radius of
        // 52.8.
        sb.FillCircle({c.X, c.Y + radius * 0.08f}, radius, KEY_EDGE * tint);
        sb.FillCircle(c, radius * 0.96f, KEY_FACE * tint);
        // The glyph gets the square around the centre, so a button that is not square does not
        // distort it.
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
    : Panel("QuestionPanel"), random(rng), session(rng, recordStore, flowHost) {
    // Installed before any play starts, so no event is lost. The handlers in this constructor
    // capture the panel's address, so the panel must stay where it was built.
    session.OnEvent = [this](const PlayEvent& event) { apply(event); };
    Stretch();
    RaycastTarget = true;  // a play panel takes the touches that miss its buttons

    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.HidesBelow = true;
    paper.FillColor = PAPER;
    paper.Painter = SquaredPaper::Paint;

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
    // Starting values: arrange() replaces these anchors, and those of the circle, message band and
    // keypad, to suit the canvas before a question is added.
    plateCard->AnchorMin = play_screen::CARD_MIN;
    plateCard->AnchorMax = play_screen::CARD_MAX;
    auto& frame = AddChild<hm::QuestionPlateBase>();
    frame.IsTablet = ParamTable::Instance().IsTabletLayout();
    questionPlateBase = &frame;
    questionPlateBase->AnchorMin = play_screen::CARD_MIN;
    questionPlateBase->AnchorMax = play_screen::CARD_MAX;
    plateCard->FillColor = Color::White();
    plateCard->Radii = CornerRadii::All(40);
    plateCard->ShadowSize = 10;
    correctCircle = &AddChild<CorrectCircle>();
    correctCircle->AnchorMin = play_screen::CIRCLE_MIN;
    correctCircle->AnchorMax = play_screen::CIRCLE_MAX;
    correctCircle->OnCircleShownHandler = [this] { session.OnCorrectCircleShown(); };
    correctCircle->PlaySound = [](const std::string& name) {
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffectFromName(name));
    };

    messageBand = &AddChild<View>("MessageBand");
    messageBand->AnchorMin = play_screen::MESSAGE_BAND_MIN;
    messageBand->AnchorMax = play_screen::MESSAGE_BAND_MAX;
    // The band is split in half, combo messages on the left and the monster's caption on the
    // right, so the two cannot cover each other.
    comboSpace = &messageBand->AddChild<View>("ComboSpace");
    comboSpace->AnchorMin = {0, 0};
    comboSpace->AnchorMax = {0.5f, 1};
    monsterCaptionSpace = &messageBand->AddChild<View>("MonsterCaptionSpace");
    monsterCaptionSpace->AnchorMin = {0.5f, 0};
    monsterCaptionSpace->AnchorMax = {1, 1};

    answerInputPlateBase = &AddChild<View>("AnswerInputPlateBase");
    // The keys stay still under the balls for most of a question and stack several layers each: kept
    // as a texture they cost the frame one quad. (The paper and the card cover more of the screen in
    // fewer layers; sampling a texture that large costs more than drawing them.)
    answerInputPlateBase->CacheDrawing = true;
    answerInputPlateBase->AnchorMin = play_screen::KEYPAD_MIN;
    answerInputPlateBase->AnchorMax = play_screen::KEYPAD_MAX;

    hintButton = &roundButton(*this, "HintButton", [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // A light bulb: the idea of a hint without any words.
        const Vec2 c = r.Center();
        // Drawing in tenths of the width lets the picture scale with the button, which
        // placeButtonsOnFrame resizes.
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
                           PINK * tint);
        sb.FillRoundedRect(c.X - u * 2.6f, c.Y - u * 1.3f, u * 2.0f, u * 2.6f, CornerRadii::All(u * 0.7f),
                           SKY * tint);
        sb.StrokeRoundedRect(c.X - u * 2.6f, c.Y - u * 1.3f, u * 5.2f, u * 2.6f, CornerRadii::All(u * 0.7f),
                             u * 0.4f, BROWN * tint);
    });
    eraseButton->OnClick.Connect([this] { EraseDrawnPaths(); });
    eraseButton->SetActive(false);

    countDownController = &AddChild<CountDownController>();
    countDownController->Stretch();
    countDownController->SetDrawLayer("DrawContents", 60);
    countDownController->SetActive(false);

    // The two directions, -1.2 and -1.94, add up to about -3.14, so the bursts from the two lower
    // corners mirror each other about the vertical.
    confettiParticleLeft = &AddChild<ParticleSystem>("ConfettiParticleLeft", confettiConfig(-1.2f), random);
    confettiParticleLeft->Place({0, 1}, {0.5f, 0.5f}, {40, -40}, {10, 10});
    confettiParticleLeft->SetDrawLayer("Dialogs", 20);
    confettiParticleRight =
        &AddChild<ParticleSystem>("ConfettiParticleRight", confettiConfig(-1.94f), random);
    confettiParticleRight->Place({1, 1}, {0.5f, 0.5f}, {-40, -40}, {10, 10});
    confettiParticleRight->SetDrawLayer("Dialogs", 20);

    // Tools and tests run a play without the shell; the panel then brings the one dialog itself.
    if (!ConfirmDialogManager::Instance().GetConfirmDialog()) ownConfirmDialog = &AddChild<ConfirmDialog>();
    // The timer drives the session through these three reports, in this order: the countdown is
    // over, the time has run out, the time-up display has been shown.
    countDownController->OnPlayStartedHandler = [this] { session.OnPlayStarted(); };
    countDownController->OnPlayFinishedHandler = [this] { session.OnPlayEnded(); };
    countDownController->OnTimeUpDisplayedHandler = [this] { session.OnTimeUpDisplayed(); };

    // A play fades in and out in place: the plate's own motions carry the movement.
    Animator& animator = GetAnimator();
    animator.AddState(Clips::FadeIn("Appear", 0.25f));
    animator.AddState(Clips::FadeOut("Disappear", 0.25f));
}

// Prefers the shell's shared dialog. The panel's own one exists when the constructor found no
// shared dialog.
ConfirmDialog& QuestionPanel::GetQuitConfirmDialog() {
    ConfirmDialog* shared = ConfirmDialogManager::Instance().GetConfirmDialog();
    return shared ? *shared : *ownConfirmDialog;
}

QuestionPanel::~QuestionPanel() = default;

// The plate as the session asks about it. The plate may go first (it destroys itself once it has
// disappeared), so every answer goes through a handle.
class QuestionPanel::PlateQuestion final : public PlayQuestion {
public:
    // Keeps a handle, not a reference, so a destroyed plate can be noticed. Its key and answer
    // then read as empty, it has no last blank and no hint, and moving to the next blank does
    // nothing.
    explicit PlateQuestion(QuestionPlate& shown) : plate(shown) {}
    std::string CurrentBlankKey() const override { return plate ? plate->GetCurrentBlankKey() : ""; }
    std::string CurrentBlankAnswer() const override {
        return plate ? plate->GetCurrentBlankCorrectAnswer() : "";
    }
    bool IsCurrentBlankTheLast() const override { return plate && plate->IsCurrentBlankTheLast(); }
    bool IsHintAvailable() const override { return plate && plate->IsHintAvailable(); }
    void ProceedToNextBlank() override {
        if (plate) plate->ProceedToNextBlank();
    }

private:
    Handle<QuestionPlate> plate;
};

// Null between questions and after the plate has destroyed itself, so callers check the result
// before they use it.
QuestionPlate* QuestionPanel::CurrentQuestionPlate() const {
    return currentQuestionPlate.Get();
}
AnswerInputPlate* QuestionPanel::CurrentAnswerInputPlate() const {
    return currentAnswerInputPlate.Get();
}
AnswerInputGroup* QuestionPanel::keypadGroup() const {
    return CurrentAnswerInputPlate() ? CurrentAnswerInputPlate()->Group() : nullptr;
}

// Without an engine a default camera converts the point, so balls still get positions when the
// panel runs outside one.
Vec2 QuestionPanel::canvasToWorld(Vec2 canvas) const {
    if (Engine* engine = GetEngine()) return engine->CanvasToWorld(canvas);
    Camera camera;
    return camera.CanvasToWorld(canvas);
}

// Turns one session event into view changes. The plate and keypad are looked up anew for each
// event and may be null, which is why the cases test them. Some cases report back to the session
// at once, so apply() can be entered again from inside itself.
void QuestionPanel::apply(const PlayEvent& event) {
    QuestionPlate* plate = CurrentQuestionPlate();
    AnswerInputGroup* group = keypadGroup();
    switch (event.Type) {
        case PlayEventType::BackButton:
            setBackButtonInteractable(event.Flag);
            break;
        case PlayEventType::HintButtonShow:
            showHintButton();
            break;
        case PlayEventType::HintButtonHide:
            hideHintButton();
            break;
        case PlayEventType::HintButtonInteractable:
            // SetInteractable and the fade go together here, while showHintButton sets both back
            // to their full state.
            hintButton->SetInteractable(event.Flag);
            // A pressed-in look while a hint shows (or a stroke holds it): presses are ignored then.
            hintButton->Alpha = event.Flag ? 1.0f : DISABLED_FRAME_BUTTON_ALPHA;
            break;
        case PlayEventType::EraseButtonUsable:
            break;  // read each frame by updateEraseButton
        case PlayEventType::EraseButtonInteractable:
            eraseButton->SetInteractable(event.Flag);
            eraseButton->Alpha = event.Flag ? 1.0f : DISABLED_FRAME_BUTTON_ALPHA;
            break;
        case PlayEventType::PlaceFrameButtons:
            placeButtonsOnFrame();
            break;
        case PlayEventType::KeysEnabled:
            if (group) event.Flag ? group->EnableAllButtons() : group->DisableAllButtons();
            break;
        case PlayEventType::ClearInput:
            if (group) group->ClearInputs();
            break;
        case PlayEventType::PointInputAtBlank:
            if (group && plate) group->SetInputText(plate->GetAnswerInputTextOfCurrentBlank());
            break;
        case PlayEventType::SetCurrentOut:
            if (group) group->SetCurrentOut(event.Text);
            break;
        case PlayEventType::Drawing:
            if (plate) plate->IsDrawingEnabled = event.Flag;
            break;
        case PlayEventType::PlayCircle:
            // When the circle has been shown, its handler calls OnCorrectCircleShown, which leads
            // to the next blank or sends the plate away.
            correctCircle->Play(event.Flag, event.Count);
            break;
        case PlayEventType::RevealBlank:
            if (plate) {
                // The current blank is still the one just answered, because the session advances
                // it only after the circle has been shown.
                plate->TriggerCurrentBlank();
                plate->PlaySymbolParticles();
            }
            break;
        case PlayEventType::ShakePlate:
            // The keypad stays locked until this callback runs: OnShakeCompleted empties the input
            // and enables the keys again.
            if (plate) plate->Shake([this] { session.OnShakeCompleted(); }, event.Seconds);
            break;
        case PlayEventType::ShowHint:
            if (plate) plate->ShowHint();
            break;
        case PlayEventType::AddQuestion:
            AddNextQuestion();
            break;
        case PlayEventType::LeaveQuestion:
            if (plate) {
                plate->EraseDrawnPaths();
                plate->Disappear();
            }
            // Both leave together, but the plate's hidden report alone brings the next question;
            // the keypad's handler for this is empty.
            if (CurrentAnswerInputPlate()) CurrentAnswerInputPlate()->Disappear();
            break;
        case PlayEventType::CloseQuestion:
            closeQuestionForGood();
            break;
        case PlayEventType::DestroyQuestion:
            destroyPlates();
            break;
        case PlayEventType::ShowCombo:
            ShowComboMessage(event.Count);
            break;
        case PlayEventType::ShootBallsToCog:
            shootEnergyBallsToBlankCog(event.Count);
            break;
        case PlayEventType::ShootBallsToMonster:
            launchMonsterVolley(event.Count);
            break;
        case PlayEventType::PlaySound:
            SoundEffectManager::Instance().PlaySoundEffect(SoundEffectFromName(event.Text));
            break;
        case PlayEventType::StartCountdown:
            startCountdown(event.Count);
            break;
        case PlayEventType::StopTimer:
            countDownController->StopPlaying();
            break;
        case PlayEventType::StartBgm:
            BgmManager::Instance().PlayBgm(Bgm::GamePlaying);
            break;
        case PlayEventType::StopBgm:
            BgmManager::Instance().StopBgm();
            break;
        case PlayEventType::CloseDialogs:
            // Closed without an answer: nothing of the asker's follows (each close only starts
            // the next).
            CloseAllDialogs();
            break;
        case PlayEventType::OpenQuitConfirm:
            openQuitConfirmDialog(event.Text);
            break;
        case PlayEventType::CloseTopDialog:
            // A dialog already on its way out is left alone, so its closing does not start twice.
            if (Dialog* top = TopDialog(); top && !top->IsClosing) top->Close();
            break;
        case PlayEventType::ShowResult:
            if (monsterDisplay) monsterDisplay->MoveToCenterForDisplay();
            break;
        case PlayEventType::CloseResult:
            if (monsterDisplay) monsterDisplay->Close();
            break;
        case PlayEventType::HidePanel:
            hide();
            break;
        case PlayEventType::PlayFinished:
            // A true flag means the result closed with no dialog after it, a false one that the
            // panel has hidden. Listeners of OnPlayFinished are told in both cases.
            if (event.Flag) resultClosed = true;
            OnPlayFinished.Emit();
            break;
    }
}

// [SECTION] Course and panel hooks

void QuestionPanel::SetCourseParam(const CourseParam& param) {
    session.SetCourseParam(param);
    MenuStringManager& strings = MenuStringManager::Instance();
    if (param.Category == "NORMAL")
        panelTitle->Text = strings.GetString(param.CourseEntry.CourseTitleKey);
    else if (param.Category == "RANDOM")
        panelTitle->Text = strings.GetString("RANDOM");
    else if (param.Category == "WEAK_LETTERS")
        panelTitle->Text = strings.GetString("WEAK_LETTERS");
}

void QuestionPanel::Show() {
    shown = false;
    if (!IsShowingOrShown()) {
        Appear();
        return;
    }
    // Started again while up: whatever the last play had open goes without its answer.
    while (Dialog* top = TopDialog()) {
        // Taking the dialog off the active list is what ends this loop: TopDialog then gives the
        // one below it.
        RemoveActiveDialog(*top);
        // Cleared before the close, so the session is not told that its quit dialog has closed and
        // does not act on an earlier yes.
        top->OnDialogClosedHandler = nullptr;
        top->Close();
        top->OnDialogClosed();  // gone at once, not after its transition
    }
    GetAnimator().Play("Appear", true);
}

// Clears the last play's views, starts the session, then builds the monster display. The order
// matters: plates go before StartPlay so that nothing old answers the new play, and the display
// comes after it because StartPlay sets up the monster it shows.
void QuestionPanel::onPanelShowing() {
    Panel::onPanelShowing();
    eraseButton->SetActive(false);
    eraseButtonShown = false;
    confettiParticleLeft->Stop(true);
    confettiParticleRight->Stop(true);
    // Loops over a copy, so a ball that takes itself off the list while being destroyed cannot
    // upset the iteration. The messages below are treated the same way.
    for (EnergyBall* ball : std::vector<EnergyBall*>(ActiveEnergyBalls)) ball->Destroy();
    for (ComboMessage* message : std::vector<ComboMessage*>(ActiveComboMessages)) message->Destroy();
    ActiveEnergyBalls.clear();
    ActiveComboMessages.clear();
    // A replay can start before the last play's plates have finished leaving.
    destroyPlates();
    resultClosed = false;
    session.StartPlay();
    // The display is made anew for each play, so its handlers have to be connected again below.
    if (monsterDisplay) monsterDisplay->Destroy();
    monsterDisplay = &AddChild<MonsterDisplay>(session.Monster, random);
    monsterDisplay->SetSiblingIndex(countDownController->SiblingIndex());
    monsterDisplay->OnMonsterHatchedHandler = [this] { session.OnMonsterHatched(); };
    monsterDisplay->OnAcquiredMonsterDisplayedHandler = [this] { session.OnResultClosed(); };
    monsterDisplay->PlayConfettiParticles = [this] { PlayConfettiParticles(); };
    monsterDisplay->CaptionSpace = monsterCaptionSpace;
    monsterDisplay->ResultCardBounds = [this] { return plateCard->CanvasBounds(); };
    monsterDisplay->ShowSetup();
}

void QuestionPanel::onPanelShown() {
    Panel::onPanelShown();
    shown = true;
    // The countdown begins here, once the panel has finished appearing, so the fade takes nothing
    // from it.
    session.OnPanelShown();
}

void QuestionPanel::startCountdown(int playTime) {
    countDownController->Setup(playTime);
    countDownController->PlayCountDownBeforeStart();
}

void QuestionPanel::onPanelHidden() {
    Panel::onPanelHidden();
    shown = false;
    // The session stores the play's results here and may have the host load another course, so
    // this comes after the panel has marked itself as hidden.
    session.OnPanelHidden();
}

void QuestionPanel::hide() {
    Hide();
}

void QuestionPanel::GoBack(bool forced) {
    // Back closes whatever dialog is on top before it acts on the play below: the review question
    // or the share card over the course-cleared dialog, as the quit confirmation over a play. The
    // confirmation is the session's own, so it closes it.
    if (!session.IsQuitDialogOpen()) {
        if (Dialog* top = TopDialog()) {
            if (!top->IsClosing) top->Close();
            // Returns even when the dialog is already closing, so a second back during its
            // transition does not reach the play underneath.
            return;
        }
    }
    session.GoBack(forced);
}

void QuestionPanel::openQuitConfirmDialog(const std::string& messageKey) {
    ConfirmDialog& dialog = GetQuitConfirmDialog();
    // The dialog may be the shell's shared one, still holding another asker's handlers, so these
    // are dropped before the session's are set.
    dialog.ClearHandlers();
    dialog.OnYesSelectedHandler = [this] { session.OnQuitConfirmed(); };
    // Whichever way it closes: the session leaves only after a yes.
    dialog.OnDialogClosedHandler = [this] { session.OnQuitDialogClosed(); };
    dialog.SetDialogType(ConfirmDialog::Type::Yes_No);
    dialog.SetMessageText(MenuStringManager::Instance().GetString(messageKey));
    // The panel's own dialog is opened directly: it exists because the manager had no dialog to
    // open.
    if (ownConfirmDialog)
        dialog.Open();
    else
        ConfirmDialogManager::Instance().OpenConfirmDialog();
}

// [SECTION] Questions

void QuestionPanel::arrange() {
    const play_screen::Arrangement a = play_screen::Arrange(
        GetEngine() ? GetEngine()->CanvasSize() : Vec2{Engine::DESIGN_WIDTH, Engine::DESIGN_HEIGHT});
    // The card and the plate base are siblings, not parent and child, so both need the same
    // anchors to stay aligned.
    for (View* v : {static_cast<View*>(plateCard), questionPlateBase}) {
        v->AnchorMin = a.CardMin;
        v->AnchorMax = a.CardMax;
    }
    answerInputPlateBase->AnchorMin = a.KeypadMin;
    answerInputPlateBase->AnchorMax = a.KeypadMax;
    correctCircle->AnchorMin = a.CircleMin;
    correctCircle->AnchorMax = a.CircleMax;
    messageBand->AnchorMin = a.MessageBandMin;
    messageBand->AnchorMax = a.MessageBandMax;
}

View& QuestionPanel::PlateCard() {
    return *plateCard;
}

// Builds the plate and keypad for the session's current question. The plate is placed, connected,
// set up and shown before the session learns of it; the keypad comes second because it needs the
// key of the plate's current blank. Answers are accepted once the keypad reports that it has
// appeared.
void QuestionPanel::AddNextQuestion() {
    // Comes first, because the plate's side is worked out from the base's size below.
    arrange();
    const QuestionEntry& entry = session.CurrentQuestion();
    QuestionPlate& plate = questionPlateBase->AddChild<QuestionPlate>(random);
    // The plate lays itself out in its rectangle at Setup, so it is placed first; its appear
    // animation brings it in where it stands. Its grid is a square as wide as the plate, so the
    // plate is the largest square the frame holds: a wider plate would run off the card.
    const Vec2 frame = questionPlateBase->Size();
    const float side = PlateLayout::PlateSideInFrame(entry, frame.X, frame.Y, play_screen::PLATE_MARGIN);
    plate.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {side, side});
    plate.OnPlateShownHandler.Connect(plate, [this] { session.OnQuestionPlateShown(); });
    // The connection is kept so that closeQuestionForGood can cut it when no further question may
    // follow.
    plateHiddenConnection =
        plate.OnPlateHiddenHandler.Connect(plate, [this] { session.OnQuestionPlateHidden(); });
    plate.OnHintMessageShown = [this] { session.EnableHint(); };
    // While the pen is down the hint and erase buttons are disabled, and they are handed back when
    // the stroke ends.
    plate.OnDrawingChanged = [this](bool drawing) {
        drawing ? DisableButtonsOnQuestionPlate() : EnableButtonsOnQuestionPlate();
    };
    // Carries over the button size found for an earlier question; a value of 0.5 or more is passed
    // as 0. placeButtonsOnFrame writes the fresh size once the keypad is shown.
    plate.RelativeButtonSize = RelativeSizeOfbuttonsOnFrame < 0.5f ? RelativeSizeOfbuttonsOnFrame : 0;
    plate.ShootEnergyBall = [this](View&, Vec2 from, Vec2 to, float duration, bool ccw, float ratio,
                                   std::function<void()> onReached) {
        // The plate gives canvas positions, but balls fly in world coordinates, so both ends are
        // converted.
        shootEnergyBall(canvasToWorld(from), canvasToWorld(to), duration, std::move(onReached), ccw, ratio);
    };
    // Comes after the handlers are connected, so nothing reported during setup or appearing is
    // missed.
    plate.Setup(entry);
    plate.Appear();
    currentQuestionPlate = Handle<QuestionPlate>(plate);
    // The panel owns this object and the session holds a bare pointer to it, so the two are
    // replaced together here and cleared together in destroyPlates.
    plateQuestion = std::make_unique<PlateQuestion>(plate);
    session.SetQuestion(plateQuestion.get());

    AnswerInputPlate& keypad = answerInputPlateBase->AddChild<AnswerInputPlate>(random);
    keypad.Stretch();
    keypad.Setup(entry, plate.GetCurrentBlankKey());
    keypad.OnAppearedHandler.Connect(keypad, [this] { session.OnKeypadShown(); });
    keypadHiddenConnection = keypad.OnDisappearedHandler.Connect(keypad, [] {});
    if (AnswerInputGroup* group = keypad.Group())
        group->OnAnswerProvided = [this](const std::string& answer) { session.OnAnswerProvided(answer); };
    keypad.Appear();
    currentAnswerInputPlate = Handle<AnswerInputPlate>(keypad);
}

// Sizes the two buttons from the frame and puts them on opposite corners, the hint at the top
// right and the eraser at the bottom left. The plate is told the size too, so that its touch
// handling matches.
void QuestionPanel::placeButtonsOnFrame() {
    const Rect frame = questionPlateBase->CanvasBounds();
    const Vec2 canvas =
        GetEngine() ? GetEngine()->CanvasSize() : Vec2{Engine::DESIGN_WIDTH, Engine::DESIGN_HEIGHT};
    // Kept as a share of the canvas width: a frame 900 wide on a canvas of 1080 gives about 0.117,
    // which makes a button of 126.
    RelativeSizeOfbuttonsOnFrame = 0.14f * frame.W / canvas.X;
    // A square button: the same size in both directions on screen.
    const float size = RelativeSizeOfbuttonsOnFrame * canvas.X;
    // Centred 90 % of the way from the frame's centre to its corners, where the plate's touch
    // routing keeps the pen away from them; a frame that reaches the screen edge keeps them whole.
    const float insetX = frame.W * (0.5f - PlateFrameGeometry::CORNER_RATIO);
    const float insetY = frame.H * (0.5f - PlateFrameGeometry::CORNER_RATIO);
    if (QuestionPlate* plate = CurrentQuestionPlate())
        plate->RelativeButtonSize = RelativeSizeOfbuttonsOnFrame;
    for (auto [button, corner] :
         {std::pair{hintButton, Vec2{frame.X + frame.W - insetX, frame.Y + insetY}},
          std::pair{eraseButton, Vec2{frame.X + insetX, frame.Y + frame.H - insetY}}}) {
        // Scale and position are reset so that the anchors alone decide where the button stands,
        // even after its appear animation.
        button->LocalScale = {1, 1};
        button->LocalPosition = {};
        // The anchors carry both place and size, with the offsets at zero. A centre at 945 and a
        // size of 126 on a canvas of 1080 run from about 0.817 to 0.933. These are shares of the
        // canvas, so the panel has to fill it.
        button->AnchorMin = {(corner.X - size * 0.5f) / canvas.X, (corner.Y - size * 0.5f) / canvas.Y};
        button->AnchorMax = {(corner.X + size * 0.5f) / canvas.X, (corner.Y + size * 0.5f) / canvas.Y};
        button->OffsetMin = {};
        button->OffsetMax = {};
    }
}

void QuestionPanel::showHintButton() {
    hintButton->SetActive(true);
    hintButton->SetInteractable(true);
    hintButton->Alpha = 1.0f;
    // The session offers the hint again at each new blank, so the animation plays only if the
    // button was hidden; otherwise it would pop whenever a button already on screen is offered
    // again.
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

void QuestionPanel::EraseDrawnPaths() {
    if (QuestionPlate* plate = CurrentQuestionPlate()) plate->EraseDrawnPaths();
}

int QuestionPanel::NumDrawnPaths() const {
    const QuestionPlate* plate = CurrentQuestionPlate();
    return plate ? plate->GetNumDrawnPaths() : 0;
}

// Can be called with nothing on screen, and more than once. The session lets go of its pointer
// first, because the object behind it is deleted on the next line.
void QuestionPanel::destroyPlates() {
    session.SetQuestion(nullptr);
    plateQuestion.reset();
    if (CurrentQuestionPlate()) CurrentQuestionPlate()->Destroy();
    if (CurrentAnswerInputPlate()) CurrentAnswerInputPlate()->Destroy();
    currentQuestionPlate.Reset();
    currentAnswerInputPlate.Reset();
}

void QuestionPanel::closeQuestionForGood() {
    // Their hidden handlers go first, so a late disappear cannot bring another question.
    if (CurrentQuestionPlate()) {
        // Without this the hidden plate would report to the session as after a solved question.
        // The handle stays set, so destroyPlates can still remove a plate that has not finished
        // leaving.
        CurrentQuestionPlate()->OnPlateHiddenHandler.Disconnect(plateHiddenConnection);
        CurrentQuestionPlate()->Disappear();
    }
    if (AnswerInputPlate* keypad = CurrentAnswerInputPlate()) {
        keypad->OnDisappearedHandler.Disconnect(keypadHiddenConnection);
        // A question plate removes itself once it has gone; the keypad does not, and no later
        // question replaces it, so without this every play would leave its last keypad behind.
        keypad->OnDisappearedHandler.Connect(*keypad, [keypad] { keypad->Destroy(); });
        keypad->Disappear();
    }
}

void QuestionPanel::Update(float dt) {
    // Advances in each update, whatever the phase; the session uses differences between clock
    // readings, so time before the play does no harm.
    session.AdvanceClock(dt);
    updateEraseButton();
}

// Polled per frame, since the stroke count lives in the plate. The button appears with the first
// stroke and stays until the session withdraws it: erasing the strokes does not hide it.
void QuestionPanel::updateEraseButton() {
    if (!session.EraseButtonUsable()) {
        if (eraseButtonShown) {
            eraseButton->SetActive(false);
            eraseButtonShown = false;
        }
        return;
    }
    const int strokes = NumDrawnPaths();
    if (CurrentQuestionPlate() && strokes > 0 && !eraseButtonShown) {
        eraseButton->SetActive(true);
        eraseButton->SetInteractable(true);
        eraseButton->Alpha = 1.0f;
        eraseButtonShown = true;
    }
}

// [SECTION] Energy balls and combos

void QuestionPanel::ShowComboMessage(int streak) {
    // Brings the band up to date before its size is read for the message below.
    arrange();
    // In the band's left half rather than over the blank: the sum and the circle stay in view.
    ComboMessage& message = comboSpace->AddChild<ComboMessage>();
    message.LocalScale = {1, 1};
    message.FitInBand(comboSpace->Size());
    // The list lets onPanelShowing remove a message that is still up when a new play begins.
    message.RegisterToActiveComboMessageList(ActiveComboMessages);
    message.ShootEnergyBallsToMonster = [this](Vec2 world, int count) {
        // Must be set before the session is called: OnComboReleased sends ShootBallsToMonster at
        // once, and launchMonsterVolley reads this start point inside that call.
        volleyStart = world;
        session.OnComboReleased(count);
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
    // Registered so that a new play can destroy balls still in flight. The handler is set before
    // the motion starts, so the landing cannot be missed.
    ball.RegisterToActiveEnergyBallList(ActiveEnergyBalls);
    ball.OnReachedTargetHandler = std::move(onReached);
    ball.MoveArcToTargetWithFixedParam(duration, counterClockwise, centerDistanceRatio);
    return ball;
}

// Sends one ball from each blank to a shared meeting point. The count is not needed here: the
// session keeps it and sends it with ShootBallsToMonster when the first ball arrives.
void QuestionPanel::shootEnergyBallsToBlankCog(int /*count*/) {
    std::vector<Vec2> blanks;
    if (CurrentQuestionPlate())
        for (Vec2 canvas : CurrentQuestionPlate()->GetGlobalBlankPositions())
            blanks.push_back(canvasToWorld(canvas));
    if (blanks.empty()) {
        // Nothing leaves, so nothing will land: the end of the play must not wait for it.
        session.CancelCogVolley();
        return;
    }
    Vec2 sum;
    for (Vec2 p : blanks) sum += p;
    // The meeting point is the average of the blanks: (1, 2) and (3, 4) meet at (2, 3). A single
    // blank is its own meeting point, and its ball uses a duration of its own.
    energyBallCog = sum / static_cast<float>(blanks.size());
    const float duration = blanks.size() == 1 ? BALL_TO_COG_DURATION_ONE_BLANK : BALL_TO_COG_DURATION;
    for (size_t i = 0; i < blanks.size(); ++i) {
        // Only the first ball gets a handler. The balls share one duration, and the session counts
        // volleys here, not balls, so a report from each would release the monster's balls several
        // times.
        std::function<void()> handler;
        if (i == 0)
            handler = [this] {
                volleyStart = energyBallCog;
                session.OnCogVolleyArrived();
            };
        shootEnergyBall(blanks[i], energyBallCog, duration, std::move(handler), true,
                        BALL_TO_COG_CENTER_RATIO);
    }
}

// Goes through the session instead of launching directly, so the balls are counted before they fly
// and the end of the play waits for them.
void QuestionPanel::ShootEnergyBallsToMonster(Vec2 start, int count) {
    volleyStart = start;
    session.MonsterVolley(count);
}

void QuestionPanel::launchMonsterVolley(int count) {
    // One draw serves the whole volley: 6 to 14 becomes an arc ratio of 0.6 to 1.4, and the balls
    // take alternate sides.
    const int r = random.Range(6, 14);
    // Without a monster display the balls end where they began, but they still land and report, so
    // the session's count comes down.
    const Vec2 target = monsterDisplay ? monsterDisplay->WorldPosition() : volleyStart;
    // The balls leave together and each flies a little longer than the one before, so they land
    // one after another. One landing is reported per ball, which matches the count the session
    // added.
    for (int i = 0; i < count; ++i)
        shootEnergyBall(
            volleyStart, target, BALL_TO_MONSTER_DURATION + BALL_TO_MONSTER_SPACING * static_cast<float>(i),
            [this] { onEnergyBallHitMonster(); }, i % 2 == 0, static_cast<float>(r) / 10.0f);
}

void QuestionPanel::onEnergyBallHitMonster() {
    if (monsterDisplay) {
        monsterDisplay->Wiggle();
        monsterDisplay->ScoredParticle().Play();
        // The hit is scored before the session hears of the landing, because the last ball's
        // report may ask at once whether the monster is hatching.
        monsterDisplay->IncrementScore();
    }
    session.OnMonsterBallArrived();
}

void QuestionPanel::PlayConfettiParticles() {
    confettiParticleLeft->Play();
    confettiParticleRight->Play();
}

}  // namespace hm
