#include "shell/Panel.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "shell/Dialog.h"
#include "shell/PanelManager.h"

namespace hm {
namespace {
// A screen rises a little as it fades in and sinks as it goes: enough to read as a new sheet of
// paper laid on the desk, without the pop of a dialog.
constexpr float APPEAR_SECONDS = 0.25f;
constexpr float DISAPPEAR_SECONDS = 0.2f;
constexpr float RISE = 60.0f;
}  // namespace

Panel::Panel(std::string name) : View(std::move(name)) {
    Stretch();
    Animator& animator = GetAnimator();
    animator.AddState(Clips::Slide("Appear", {0, RISE}, {0, 0}, APPEAR_SECONDS, Ease::OutCubic, 0, 1));
    animator.AddState(
        Clips::Slide("Disappear", {0, 0}, {0, RISE * 0.5f}, DISAPPEAR_SECONDS, Ease::InQuad, 1, 0));
    animator.AddState(Clips::Hide("Hide"));
    animator.AddState(Clips::Still("idle"));
    animator.OnStateStarted.Connect([this](const std::string& state) {
        if (state == "Appear") onPanelShowing();
    });
    animator.OnStateEnded.Connect([this](const std::string& state) {
        if (state == "Appear")
            onPanelShown();
        else if (state == "Disappear")
            onPanelHidden();
    });
}

Panel::~Panel() = default;

void Panel::Start() {
    panelStart();
    // Every screen starts once; only the one that is showing stays on.
    if (!showing && PanelManager::Instance().ActivePanel() != this) SetActive(false);
}

void Panel::panelStart() {
    activeDialogs.clear();
    init();
}

void Panel::Appear() {
    if (showing) return;
    SetActive(true);
    InputEnabled = true;
    GetAnimator().Play("Appear", true);
}

void Panel::onPanelShowing() {
    showing = true;
    PanelManager& manager = PanelManager::Instance();
    // Shown again while it is the active one (a play started afresh): it still returns to the
    // panel it came from.
    if (manager.ActivePanel() != this) previous = manager.ActivePanel();
    manager.SetActivePanel(this);
}

void Panel::onPanelShown() {
    ++openCount;
    IsReadyToGoBack = true;
}

void Panel::Hide() {
    if (!IsReadyToGoBack || IsGoingBack) return;
    IsGoingBack = true;
    // A screen on its way out takes no more touches.
    InputEnabled = false;
    Log::Info("Closing panel:" + Name());
    GetAnimator().Play("Disappear", true);
}

void Panel::onPanelHidden() {
    PanelManager& manager = PanelManager::Instance();
    manager.SetActivePanel(previous.Get());
    IsGoingBack = false;
    Log::Info("Closed panel:" + Name());
    IsReadyToGoBack = false;
    showing = false;
    SetActive(false);
}

void Panel::GoBack(bool /*is_forced*/) {
    Dialog* top = TopDialog();
    if (!top) {
        Hide();
        return;
    }
    if (!top->IsClosing) top->Close();
}

void Panel::pruneDeadDialogs() const {
    std::erase_if(activeDialogs, [](const Handle<Dialog>& d) { return !d; });
}

void Panel::PushActiveDialog(Dialog& dialog) {
    activeDialogs.push_back(&dialog);
}

void Panel::PopActiveDialog() {
    pruneDeadDialogs();
    if (!activeDialogs.empty()) activeDialogs.pop_back();
}

bool Panel::RemoveActiveDialog(const Dialog& dialog) {
    pruneDeadDialogs();
    for (auto it = activeDialogs.end(); it != activeDialogs.begin();) {
        --it;
        if (it->Get() == &dialog) {
            activeDialogs.erase(it);
            return true;
        }
    }
    return false;
}

bool Panel::IsAnyDialogOpened() const {
    return TopDialog() != nullptr;
}

size_t Panel::DialogCount() const {
    pruneDeadDialogs();
    return activeDialogs.size();
}

Dialog* Panel::TopDialog() const {
    pruneDeadDialogs();
    return activeDialogs.empty() ? nullptr : activeDialogs.back().Get();
}

void Panel::CloseAllDialogs() {
    Dialog* top = TopDialog();
    if (!top || top->IsClosing) return;
    Handle<Panel> self(this);
    top->OnDialogClosedHandler = [self] {
        if (Panel* panel = self.Get()) panel->CloseAllDialogs();
    };
    top->Close();
}

}  // namespace hm
