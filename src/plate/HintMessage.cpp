/*
 * Shows one hint in a balloon and takes it away again without further calls. Open sizes the view,
 * sets the text, plays the entry animation and starts the timeline. Update then moves that
 * timeline on and acts on each phase change: Closing starts the exit animation, and Gone runs the
 * handler and destroys the view.
 */
#include "plate/HintMessage.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"

namespace hm {

HintMessage::HintMessage(std::string name) : View(std::move(name)) {
    background = &AddChild<ShapeView>("Balloon");
    background->Stretch();
    background->FillColor = palette::BALLOON;
    background->OutlineWidth = 4;
    background->Radii = CornerRadii::All(36);
    background->ShadowSize = 8;
    MessageText = &AddChild<Label>("MessageText");
    MessageText->Stretch(36, 20, 36, 20);
    MessageText->Wrap = true;
    // A child reads "14 − 2" as one thing, and Japanese hints are written in word groups.
    MessageText->Breaks = LineBreaks::WordGroups;
    MessageText->BestFit = true;
    MessageText->MaxSize = 56;
    Animator& animator = GetAnimator();
    animator.AddState(Clips::PopIn());
    animator.AddState(Clips::Disappear());
}

void HintMessage::Open(const std::string& message, float width, float height) {
    SetDrawLayer(DRAW_LAYER, DRAW_ORDER);
    SetSizeDelta({width, height});
    MessageText->SetText(message);
    GetAnimator().Play("Appear", true);
    timeline.Open(guideDisplayTime, disappearTime);
}

void HintMessage::Update(float dt) {
    // The balloon's clock runs from Update, so the frames must keep coming until it is gone.
    if (timeline.Phase() != HintBalloonPhase::Closed && timeline.Phase() != HintBalloonPhase::Gone)
        KeepAnimating();
    if (!timeline.Advance(dt)) return;
    if (timeline.Phase() == HintBalloonPhase::Closing) Close();
    // Advance reports at most one phase change per call, so the exit animation has been started in
    // an earlier Update before this can run.
    if (timeline.Phase() == HintBalloonPhase::Gone) DestroySelf();
}

void HintMessage::Close() {
    GetAnimator().Play("Disappear", true);
}

void HintMessage::DestroySelf() {
    // Runs before Destroy, while this view and the handler it holds still exist.
    if (OnMessageShownHandler) OnMessageShownHandler();
    Destroy();
}

}  // namespace hm
