/*
 * Shows and hides the hint pointer, with one delayed close pending at most; pendingClose is 0 when
 * none is.
 */
#include "plate/HintButtonSuggestionGuide.h"

#include "engine/Animator.h"
#include "engine/Clips.h"

namespace hm {

HintButtonSuggestionGuide::HintButtonSuggestionGuide(std::string name) : View(std::move(name)) {
    Animator& animator = GetAnimator();
    animator.AddState(Clips::PopIn());
    animator.AddState(Clips::Disappear());
    animator.AddState(Clips::Hide());
    animator.Play("Hide");
}

void HintButtonSuggestionGuide::Init() {
    IsAlreadyShown = false;
    open = false;
    if (pendingClose) CancelInvoke(pendingClose);
    pendingClose = 0;
    GetAnimator().Play("Hide");
}

void HintButtonSuggestionGuide::Open() {
    IsAlreadyShown = true;
    GetAnimator().Play("Appear", true);
    open = true;
    // Opening again restarts the wait: opened at 0 s and 1.5 s, it closes at 3.5 s.
    if (pendingClose) CancelInvoke(pendingClose);
    pendingClose = Invoke(guideDisplayTime, [this] {
        // Cleared first, so that CloseIfNotClosed doesn't cancel the call that is now running.
        pendingClose = 0;
        CloseIfNotClosed();
    });
}

void HintButtonSuggestionGuide::CloseIfNotClosed() {
    // Keeps "Disappear" from playing on a guide that is already hidden.
    if (!open) return;
    if (pendingClose) CancelInvoke(pendingClose);
    pendingClose = 0;
    open = false;
    GetAnimator().Play("Disappear", true);
}

}  // namespace hm
