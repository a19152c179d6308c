#pragma once
// Our companions to the game: the printable worksheets and the web version, listed from
// "UiMenu/other_apps". Each has a button that hands its link to the device (the browser opens it;
// the game fetches nothing); an entry without a link is shown as coming soon. Opened by itself at
// some start-ups with a "don't show again" box, or from the menu without it.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/Dialog.h"

namespace hm {

class CheckBox;
class Device;
class Label;
class RoundedButton;
class ShapeView;
class StartupRecords;

struct OtherAppEntry {
    std::string Key;
    std::string TitleKey;
    std::string Url;  // "" until the companion exists
};

class OtherAppDialog final : public Dialog {
public:
    static constexpr const char* RESOURCE_NAME = "UiMenu/other_apps";
    static constexpr size_t MAX_ENTRIES = 6;
    // The companions of `json`; a malformed entry, an address that is not https:// or more entries
    // than the card holds is a DataError naming `file` and the entry.
    static std::vector<OtherAppEntry> ParseEntries(const nlohmann::json& json, const std::string& file);
    static std::vector<OtherAppEntry> LoadEntries();

    OtherAppDialog(Device& device, std::vector<OtherAppEntry> entries);
    void SetRecords(StartupRecords* records) { this->records = records; }

    // The start-up form: the no-more box shown, unticked.
    void OpenAutomatic();
    // The menu's form: no box row; the box reflects the stored flag.
    void OpenFromMenu();
    // Closes, storing the flag when the box is ticked.
    void Dismiss();

    CheckBox* NoMoreCheckBox = nullptr;
    View* NoMoreRow = nullptr;
    RoundedButton* CloseButton = nullptr;
    const std::vector<RoundedButton*>& EntryButtons() const { return entryButtons; }

private:
    void relabel();
    void layout(bool withNoMoreRow);
    Device& device;
    StartupRecords* records = nullptr;
    std::vector<OtherAppEntry> entries;
    std::vector<RoundedButton*> entryButtons;
    std::vector<Label*> entryNotes;
    Label* title = nullptr;
    Label* noMoreLabel = nullptr;
    ShapeView* card = nullptr;
};

}  // namespace hm
