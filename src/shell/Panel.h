#pragma once
// A full-screen screen of the shell (main menu, settings, course selection, card viewer, play).
// Each keeps the stack of dialogs opened over it and changes state only when its transitions say
// so: "Appear" starting → onPanelShowing, "Appear" ending → onPanelShown, "Disappear" ending →
// onPanelHidden. A panel is hidden → showing → shown (IsReadyToGoBack) → hiding (IsGoingBack) →
// hidden; requests that come in the middle of a transition are ignored, so a back pressed twice
// still moves one step.
//
// A hidden panel is inactive: it is neither drawn nor hit, and it gets no updates.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/View.h"

namespace hm {

class Dialog;

class Panel : public View {
public:
    explicit Panel(std::string name);
    ~Panel() override;

    // The back request: closes the topmost dialog or, when none is open, hides the panel.
    // Subclasses ask before leaving (the main menu, the play); is_forced skips such questions.
    virtual void GoBack(bool is_forced);
    // Plays "Disappear" once the panel has finished appearing; ignored while it is hiding.
    void Hide();
    // Shows the panel over the active one by playing "Appear"; ignored while showing or shown.
    void Appear();

    void PushActiveDialog(Dialog& dialog);
    void PopActiveDialog();
    // Takes that dialog off the stack wherever it is; false when it was not on it.
    bool RemoveActiveDialog(const Dialog& dialog);
    bool IsAnyDialogOpened() const;
    Dialog* TopDialog() const;
    size_t DialogCount() const;
    // Closes the dialogs one after another, each once the one above it has finished closing.
    void CloseAllDialogs();

    Panel* prevPanel() const { return previous.Get(); }
    bool IsReadyToGoBack = false;
    bool IsGoingBack = false;
    int openCount = 0;
    // Showing or shown: between the start of "Appear" and the end of "Disappear".
    bool IsShowingOrShown() const { return showing; }

    void Start() override;

    // Overrides run the base step too.
    virtual void onPanelShowing();
    virtual void onPanelShown();
    virtual void onPanelHidden();

protected:
    // The base start step for a panel without its own: a fresh dialog stack, then init.
    virtual void panelStart();
    virtual void init() {}

private:
    void pruneDeadDialogs() const;

    mutable std::vector<Handle<Dialog>> activeDialogs;
    Handle<Panel> previous;
    bool showing = false;
};

}  // namespace hm
