/*
 * Builds a paper curtain with an egg and the title, and runs it as one animation clip that holds,
 * then rises and fades. Show resets the flags and plays the clip from its start; after that the
 * clip drives the rest through two callbacks: its event ends the showing part, and its end marks
 * the curtain closed and calls the owner's handler.
 */
#include "shell/menu/OpeningShade.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/menu/MenuArt.h"
#include "text/MenuStringManager.h"

namespace hm {

using namespace palette;

OpeningShade::OpeningShade() : View("OpeningShade") {
    Stretch();
    SetDrawLayer("Dialogs", 1000);
    RaycastTarget = true;  // nothing behind the curtain is pressed while it is down
    ShapeView& paper = AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.HidesBelow = true;
    paper.FillColor = PAPER;
    View& egg = MenuArt::AddEgg(*this, "Egg", CORAL);
    egg.Place({0.5f, 0.4f}, {0.5f, 0.5f}, {}, {300, 380});
    Label& title = AddChild<Label>("Title", MenuStringManager::Instance().GetString("APP_TITLE"));
    title.Place({0.5f, 0.58f}, {0.5f, 0.5f}, {}, {900, 200});
    title.BestFit = true;
    title.MaxSize = 150;
    title.TextColor = BROWN;

    // The clip lasts 0.7 + 0.45 = 1.15 seconds. Position and alpha stay put until 0.7, when the
    // event fires, so isShowing turns false as the lift starts.
    AnimationClip clip("Opening", HOLD_SECONDS + LIFT_SECONDS);
    // The curtain lifts off the top while fading, so the menu shows through before it is gone.
    clip.Key(AnimProperty::PositionY, 0, 0)
        .Key(AnimProperty::PositionY, HOLD_SECONDS, 0, Ease::InQuad)
        .Key(AnimProperty::PositionY, HOLD_SECONDS + LIFT_SECONDS, -Engine::DESIGN_HEIGHT * 0.35f);
    clip.Key(AnimProperty::Alpha, 0, 1)
        .Key(AnimProperty::Alpha, HOLD_SECONDS, 1, Ease::OutQuad)
        .Key(AnimProperty::Alpha, HOLD_SECONDS + LIFT_SECONDS, 0);
    clip.Event(HOLD_SECONDS, "Shown");
    Animator& animator = GetAnimator();
    animator.AddState(std::move(clip));
    animator.OnEvent.Connect([this](const std::string& event) {
        if (event == "Shown") {
            isShowing = false;
            InputEnabled = false;
        }
    });
    animator.OnStateEnded.Connect([this](const std::string& state) {
        if (state != "Opening") return;
        // Set before the handler runs, so a handler that asks IsCompletelyClosed gets true.
        closed = true;
        SetActive(false);
        if (OnCompletelyClosedHandler) OnCompletelyClosedHandler();
    });
}

void OpeningShade::Show() {
    isShowing = true;
    closed = false;
    InputEnabled = true;
    SetActive(true);
    GetAnimator().Play("Opening", true);
}

}  // namespace hm
