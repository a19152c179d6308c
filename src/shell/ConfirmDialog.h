#pragma once
// The one confirmation dialog of the game, shared by every asker (leaving the app, quitting a
// play, clearing records, review requests). An asker sets the handlers it needs (clearing the
// others), the type and the message, then opens it through ConfirmDialogManager. Each answer runs
// its handler and then closes the dialog.
//
// Types: OK (one button), Yes_No, Yes_No_Later, and Yes_No_Slider, whose yes stays disabled until
// the slider under the message has been pushed almost to its end.
#include <functional>
#include <string>

#include "shell/Dialog.h"

namespace hm {

class Label;
class RoundedButton;
class ShapeView;
class Slider;

class ConfirmDialog final : public Dialog {
public:
    enum class Type { OK = 0, Yes_No = 1, Yes_No_Later = 2, Yes_No_Slider = 3 };
    // The slider counts as pushed home from here on.
    static constexpr float SLIDER_UNLOCK_VALUE = 0.96f;

    ConfirmDialog();
    ~ConfirmDialog() override;

    RoundedButton* YesButton = nullptr;
    RoundedButton* NoButton = nullptr;
    RoundedButton* LaterButton = nullptr;
    Slider* YesUnlockSlider = nullptr;
    View* SliderBase = nullptr;
    Label* DialogMessage = nullptr;
    std::function<void()> OnYesSelectedHandler;
    std::function<void()> OnNoSelectedHandler;
    std::function<void()> OnLaterButtonSelectedHandler;

    void ClearHandlers();
    void SetDialogType(Type type);
    Type DialogType() const { return dialogType; }
    void SetMessageText(const std::string& message);
    void Open() override;
    void OnYesSelected();
    void OnNoSelected();
    void OnLaterButtonSelected();
    void OnSlierValueChanged();

private:
    void layoutRows();
    void relabel();

    Type dialogType = Type::Yes_No;
    ShapeView* card = nullptr;
};

// Holds the one ConfirmDialog (it registers itself when made).
class ConfirmDialogManager final {
public:
    static ConfirmDialogManager& Instance();
    // nullptr before the shell has made it.
    ConfirmDialog* GetConfirmDialog() const;
    void OpenConfirmDialog();
    void CloseConfirmDialog();

private:
    friend class ConfirmDialog;
    ConfirmDialogManager() = default;
    ConfirmDialog* confirmDialog = nullptr;
};

}  // namespace hm
