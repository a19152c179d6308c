#include "shell/Dialog.h"

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"

namespace hm {
namespace {
constexpr float SHADE_IN_SECONDS = 0.25f;
constexpr float SHADE_OUT_SECONDS = 0.2f;
// Dialogs draw above every screen; each one opened over another draws above it.
constexpr int DIALOG_ORDER_BASE = 100;
constexpr int DIALOG_ORDER_STEP = 10;
}  // namespace

Dialog::Dialog(std::string name) : View(std::move(name)) {
    Stretch();
    SetDrawLayer("Dialogs", DIALOG_ORDER_BASE);
    Animator& animator = GetAnimator();
    animator.AddState(Clips::FadeIn("Appear", SHADE_IN_SECONDS));
    animator.AddState(Clips::FadeOut("Disappear", SHADE_OUT_SECONDS));
    animator.AddState(Clips::Hide("Hide"));
    animator.AddState(Clips::Still("idle"));
    animator.OnStateEnded.Connect([this](const std::string& state) {
        if (state == appearAnimation && isOpen && !IsClosing)
            OnDialogOpened();
        else if (state == disappearAnimation && IsClosing)
            OnDialogClosed();
    });
    SetActive(false);
}

ShapeView& Dialog::AddShade() {
    RaycastTarget = true;
    ShapeView& shade = AddChild<ShapeView>("Shade");
    shade.Stretch();
    shade.FillColor = palette::SHADE;
    return shade;
}

void Dialog::SetPoppingCard(View& card) {
    card.GetAnimator().AddState(Clips::PopIn("Appear"));
    card.GetAnimator().AddState(Clips::Disappear("Disappear"));
    Card = &card;
}

ShapeView& Dialog::AddCard(float cornerRadius, Color fill) {
    ShapeView& card = AddChild<ShapeView>("Card");
    card.FillColor = fill;
    card.Radii = CornerRadii::All(cornerRadius);
    card.ShadowSize = 16;
    card.ShadowOffset = {0, 14};
    card.RaycastTarget = true;
    SetPoppingCard(card);
    return card;
}

void Dialog::Open() {
    Panel* panel = PanelManager::Instance().ActivePanel();
    if (isOpen && !IsClosing) return;  // already up: a second open would stack it twice
    const bool wasClosing = isOpen && IsClosing;
    SetActive(true);
    Log::Info("Open:" + Name());
    IsClosing = false;
    isOpen = true;
    // A dialog called back while it was closing is still on its panel's stack.
    if (panel && !wasClosing) {
        SetDrawOrder(DIALOG_ORDER_BASE + DIALOG_ORDER_STEP * static_cast<int>(panel->DialogCount()));
        panel->PushActiveDialog(*this);
    }
    GetAnimator().Play(appearAnimation, true);
    if (Card && Card->GetAnimator().HasState("Appear")) Card->GetAnimator().Play("Appear", true);
    InputEnabled = true;
}

void Dialog::Close() {
    if (!isOpen) return;
    Log::Info("Closing dialog:" + Name());
    IsClosing = true;
    InputEnabled = false;
    GetAnimator().Play(disappearAnimation, true);
    if (Card && Card->GetAnimator().HasState("Disappear")) Card->GetAnimator().Play("Disappear", true);
}

void Dialog::OnDialogOpened() {
    if (OnDialogOpenedHandler) {
        auto handler = OnDialogOpenedHandler;
        handler();
    }
}

void Dialog::OnDialogClosed() {
    SetActive(false);
    Log::Info("Closed dialog:" + Name());
    IsClosing = false;
    isOpen = false;
    // The dialog leaves the stack it is on, not merely the active panel's topmost entry: a dialog
    // that outlived its panel's turn (opened, then another screen came up) would otherwise stay
    // on the old stack, closed, and every later back there would try to close it again.
    PanelManager& manager = PanelManager::Instance();
    Panel* active = manager.ActivePanel();
    if (!active || !active->RemoveActiveDialog(*this))
        for (Panel* panel : manager.Panels())
            if (panel != active && panel->RemoveActiveDialog(*this)) break;
    if (OnDialogClosedHandler) {
        auto handler = OnDialogClosedHandler;
        handler();
    }
}

}  // namespace hm
