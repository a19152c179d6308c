#pragma once
// The base of every dialog: shown over the active panel and pushed on that panel's dialog stack
// while open. Its state changes when its own transitions end: the appear animation ending →
// OnDialogOpened, the disappear animation ending → OnDialogClosed (the view hides, the panel's
// topmost entry goes, then the closed handler runs, so the handler may open another dialog).
//
// Dialogs live for the whole run and are shown and hidden, never destroyed. A card, when set,
// pops in and out with the dialog while the dialog itself (its shade) fades.
#include <functional>
#include <string>

#include "engine/View.h"

namespace hm {

class ShapeView;

class Dialog : public View {
public:
    explicit Dialog(std::string name);

    std::string appearAnimation = "Appear";
    std::string disappearAnimation = "Disappear";
    std::function<void()> OnDialogOpenedHandler;
    std::function<void()> OnDialogClosedHandler;
    bool IsClosing = false;

    virtual void Open();
    virtual void Close();
    virtual void OnDialogOpened();
    virtual void OnDialogClosed();

    // Opening, open or closing.
    bool IsOpen() const { return isOpen; }
    // The part that pops in (the card); optional.
    View* Card = nullptr;

protected:
    // The shade that dims the screen below and takes every touch missing the card; every dialog
    // dims alike, so the player reads any of them as the same kind of thing.
    ShapeView& AddShade();
    // Makes `card` the part that pops in and out with the dialog (it becomes Card).
    void SetPoppingCard(View& card);
    // A card with the dialogs' drop shadow that takes its own touches and pops in and out with the
    // dialog (it becomes Card). The dialog places the card and fills it.
    ShapeView& AddCard(float cornerRadius, Color fill = Color::White());
    ShapeView& AddShadeAndCard(float cornerRadius, Color fill = Color::White()) {
        AddShade();
        return AddCard(cornerRadius, fill);
    }

private:
    bool isOpen = false;
};

}  // namespace hm
