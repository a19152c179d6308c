#pragma once
// The settings screen: one row per setting (its caption and the menu text of its current value),
// the active player's name and the clear-records control. Tapping a row opens the list of that
// setting's values; picking one stores it, and every row re-reads the store, so a change of
// language re-labels the whole screen at once.
//
// The rules (which values a list holds and marks, what a choice stores, how a name is cut) are in
// SettingPanelModel; these views only show them and pass the taps on.
#include <functional>
#include <string>
#include <vector>

#include "shell/Dialog.h"
#include "shell/Panel.h"
#include "shell/RoundedButton.h"
#include "shell/menu/SettingPanelModel.h"
#include "text/SettingElement.h"

namespace hm {

class Label;
class ShapeView;
class TextEntry;
class TextTranslator;
class SelectionList;
class PressAndHoldButton;

class SettingPanel final : public Panel {
public:
    static constexpr const char* NAME = "SettingPanel";
    SettingPanel();

    View* Contents = nullptr;     // the rows; hidden while the panel is hidden
    View* BannerPlate = nullptr;  // where the advertising bar sits
    // Opens the grown-ups' page behind a press-and-hold gate; the gate shows only when installed.
    std::function<void()> OpenParentPage;
    PressAndHoldButton* ParentPageGate = nullptr;

    void Start() override;
    // A line under a setting's row, the menu text of noteKey (what the setting needs to work
    // here); an empty key takes it away.
    void SetRowNote(const std::string& settingKey, const std::string& noteKey);

protected:
    void panelStart() override;
    void onPanelShowing() override;
    void onPanelShown() override;
    void onPanelHidden() override;

private:
    std::vector<SettingElement*> rows;
};

// A setting row: shows the current value's menu text and opens the setting's selection list.
class OpenSelectionListButton final : public RoundedButton, public SettingElement {
public:
    explicit OpenSelectionListButton(std::string settingKey);

    std::string SettingKey;
    TextTranslator* CurrentSettingTextTranslator = nullptr;
    SelectionList* List() const { return selectionList; }
    // See SettingPanel::SetRowNote; the caption and value move up to make room.
    void SetNote(const std::string& noteKey);
    Label* Note = nullptr;

    void SyncToSettings() override;

protected:
    void OnClicked() override;

private:
    SelectionList* selectionList = nullptr;
    TextTranslator* noteTranslator = nullptr;
};

class SelectionButton;

class SelectionList final : public Dialog {
public:
    explicit SelectionList(std::string settingKey);

    void Initialize();
    void Open() override;
    void UpdateSetting(const std::string& new_value);
    // Check marks on the buttons whose key is `value`, off on the others.
    void Mark(const std::string& value);

    const SelectionListModel& Model() const { return model; }
    const std::vector<SelectionButton*>& Buttons() const { return selectionButtons; }
    View* SelectionFrame = nullptr;

private:
    void layoutFrame();

    SelectionListModel model;
    std::vector<SelectionButton*> selectionButtons;
    bool initialized = false;
};

class SelectionButton final : public RoundedButton {
public:
    explicit SelectionButton(SelectionList& list);

    void SetKey(const std::string& key);
    std::string GetKey() const;
    void OnSelected();
    void EnableCheckMark();
    void DisableCheckMark();
    bool IsCheckMarkOn() const;

    SelectionList* List;
    std::string SettingValue;
    TextTranslator* Translator = nullptr;
    View* CheckMarkOn = nullptr;
    View* CheckMarkOff = nullptr;
};

class YesNoDialog;

// The active player's name: a one-line entry (with the platform's input method) stored when
// editing ends, cut to the store's limit with a warning.
class PlayerNameInputField final : public View, public SettingElement {
public:
    PlayerNameInputField();

    void DisplayText();
    void SyncToSettings() override;
    void Start() override;

    TextEntry* Entry() const { return inputField; }
    YesNoDialog* WarningDialog() const { return warningDialog; }

private:
    void openWarning();
    TextEntry* inputField = nullptr;
    Label* shown = nullptr;
    ShapeView* box = nullptr;
    YesNoDialog* warningDialog = nullptr;
};

// Asks, behind a slider, whether to clear the active player's records; clears once the dialog has
// finished closing after a yes, then says so.
class OpenClearConfirmDialogButton final : public RoundedButton {
public:
    OpenClearConfirmDialogButton();
    bool processClearRecordsWhenClosed = false;

protected:
    void OnClicked() override;

private:
    void onDialogClosed();
};

}  // namespace hm
