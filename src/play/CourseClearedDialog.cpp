#include "play/CourseClearedDialog.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "play/PlayFlowHost.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

Button& choiceButton(View& parent, const char* name, const char* captionKey, Color face, Vec2 at) {
    Button& b = parent.AddChild<Button>(name);
    b.RaycastTarget = true;
    b.Place({0.5f, 1.0f}, {0.5f, 0.5f}, at, {250, 150});
    ShapeView& bg = b.AddChild<ShapeView>("Face");
    bg.Stretch();
    bg.FillColor = face;
    bg.Radii = CornerRadii::All(40);
    bg.ShadowSize = 6;
    Label& l = b.AddChild<Label>("Caption", MenuStringManager::Instance().GetString(captionKey));
    l.Stretch(10, 10, 10, 10);
    l.BestFit = true;
    l.MaxSize = 56;
    return b;
}

}  // namespace

CourseClearedDialog::CourseClearedDialog(PlayFlowHost& h) : View("CourseClearedDialog"), host(h) {
    Stretch();
    SetDrawLayer("Dialogs", 40);
    RaycastTarget = true;  // the shade takes every touch while open
    ShapeView& shade = AddChild<ShapeView>("Shade");
    shade.Stretch();
    shade.FillColor = palette::SHADE;
    ShapeView& card = AddChild<ShapeView>("Card");
    // Tall enough that the share pill under the record clears the row of choices; it grows
    // downwards so the middle banner above keeps its place.
    card.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {900, 780});
    card.FillColor = palette::PLATE;
    card.Radii = CornerRadii::All(40);
    card.ShadowSize = 12;
    MenuStringManager& strings = MenuStringManager::Instance();
    titleText = &card.AddChild<Label>("Title", strings.GetString("CLEARED"));
    titleText->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 100}, {800, 120});
    titleText->FontSize = 90;
    scoreText = &card.AddChild<Label>("Score");
    scoreText->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 240}, {800, 100});
    scoreText->FontSize = 64;
    recordText = &card.AddChild<Label>("Record");
    recordText->Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, 350}, {800, 90});
    recordText->FontSize = 52;
    exitButton = &choiceButton(card, "ExitButton", "COURSE_UI_EXIT", palette::BLANK_FILL, {-290, -130});
    replayButton = &choiceButton(card, "ReplayButton", "COURSE_UI_REPLAY", palette::BLANK_FILL, {0, -130});
    nextButton = &choiceButton(card, "NextButton", "COURSE_UI_NEXT", palette::KEY_FACE, {290, -130});
    exitButton->OnClick.Connect([this] { OnExitSelected(); });
    replayButton->OnClick.Connect([this] { OnReplaySelected(); });
    nextButton->OnClick.Connect([this] { OnNextSelected(); });
    // The middle banner's place: the band between the top of the screen and the card.
    centerBannerBase = &AddChild<View>("CenterBannerBase");
    centerBannerBase->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -605}, {600, 470});
    shareButton = &choiceButton(card, "ShareButton", "SHARE_QUESTION", palette::SKY, {0, -300});
    shareButton->Place({1.0f, 0.0f}, {1.0f, 0.5f}, {-40, 485}, {230, 90});
    shareButton->OnClick.Connect([this] {
        if (open && OnShareSelected) OnShareSelected();
    });
    GetAnimator().AddState(Clips::PopIn("Appear", 0.25f));
    SetActive(false);
}

void CourseClearedDialog::Open(int score, int courseRecord) {
    host.IncrementCourseClearedDialogOpenedCounter();
    // Read before the play panel moves course selection on to the next course.
    currentCourseIndex = host.GetActiveCourseIndex();
    nextCourseIndex = host.GetNextCourseIndex();
    nextAvailable = host.DoesNextCourseExist();
    nextButton->SetInteractable(nextAvailable);
    nextButton->Alpha = nextAvailable ? 1.0f : 0.45f;
    MenuStringManager& strings = MenuStringManager::Instance();
    scoreText->Text = strings.GetString("COURSE_UI_SCORE") + " " + std::to_string(score);
    recordText->Text = strings.GetString("COURSE_UI_RECORD") + " " + std::to_string(courseRecord);
    shareButton->SetActive(static_cast<bool>(OnShareSelected));
    open = true;
    SetActive(true);
    GetAnimator().Play("Appear", true);
    if (OnOpened) OnOpened();
}

void CourseClearedDialog::OnExitSelected() {
    if (!open) return;
    host.ActivateAllButtons();
    host.ClearNextCourseIndex();
    OnDialogClosedHandler = [this] { hideQuestionPanel(); };
    Close();
}

void CourseClearedDialog::OnReplaySelected() {
    choose(currentCourseIndex, true);
}

void CourseClearedDialog::OnNextSelected() {
    // A tap that reaches a greyed button (or a script) must not start a course past the last one.
    if (!nextAvailable) return;
    choose(nextCourseIndex, true);
}

void CourseClearedDialog::choose(int courseToStart, bool blockCourseSelection) {
    if (!open) return;
    // Nothing on course selection may be pressed while the play panel closes and the next play starts.
    if (blockCourseSelection) host.DeactivateAllButtons();
    host.SetNextCourseIndex(courseToStart);
    OnDialogClosedHandler = [this] { hideQuestionPanel(); };
    Close();
}

void CourseClearedDialog::Close() {
    if (!open) return;
    open = false;
    SetActive(false);
    if (OnDialogClosedHandler) {
        auto closed = OnDialogClosedHandler;
        closed();
    }
}

void CourseClearedDialog::hideQuestionPanel() {
    if (OnLeaving) OnLeaving();
    if (HideQuestionPanel) HideQuestionPanel();
}

}  // namespace hm
