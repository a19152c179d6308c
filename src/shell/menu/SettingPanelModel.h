#pragma once
// The settings panel's rules, apart from its views so tests can drive them without drawing: the
// rows it offers, what a selection list holds and marks, what a choice stores, and how a typed
// name is cleaned and cut to the store's limit.
//
// A setting's stored value doubles as the menu-string key of its caption, so a row shows
// GetString (GetValue (key)) and needs no table of its own.
#include <string>
#include <vector>

namespace hm {

class SettingManager;

class SettingPanelModel final {
public:
    // The rows, top to bottom: each a setting key that is also the row's caption key.
    static const std::vector<std::string>& RowKeys();
    // Caption keys of the two rows that are not setting lists.
    static constexpr const char* PLAYER_NAME_CAPTION = "PLAYER_NAME";
    static constexpr const char* CLEAR_RECORDS_CAPTION = "CLEAR_RECORDS";
    static constexpr const char* TITLE = "SETTINGS";
    static constexpr const char* NAME_LENGTH_WARNING = "NAME_LENGTH_WARNING";
    static constexpr const char* NAME_SUFFIX = "<NAME>";
    static constexpr float SLIDER_UNLOCK = 0.96f;
};

// One setting's list of choices, as its selection list shows them.
class SelectionListModel final {
public:
    explicit SelectionListModel(std::string settingKey) : settingKey(std::move(settingKey)) {}

    // Reads the choices from the store, first value at the top.
    void Initialize(SettingManager& store);
    const std::string& SettingKey() const { return settingKey; }
    int NumSelections() const { return static_cast<int>(values.size()); }
    // The values the buttons stand for, top to bottom: a player gains "<NAME>" so that its caption
    // shows the player's name.
    const std::vector<std::string>& SettingValues() const { return values; }

    // The button's value for a list value: "<NAME>" appended to the keys of the player setting.
    static std::string ButtonValue(SettingManager& store, const std::string& key);
    // A button's key: its value before the first "<".
    static std::string KeyOf(const std::string& settingValue);
    // Which buttons, top to bottom, show their check mark for `value`. The comparison is with the
    // value as given: a player value that still carries "<NAME>" marks nothing.
    std::vector<bool> Marks(const std::string& value) const;

    // Stores the choice (the store drops the suffix and re-syncs every row).
    void UpdateSetting(SettingManager& store, const std::string& value) const;

    // The margin above and below the column of buttons in a list view w wide and h high: each button
    // is a quarter of the frame's width tall (the frame spans 0.7 of the width) and the column is
    // centred.
    static float FrameMargin(int numSelections, float width, float height);

private:
    std::string settingKey;
    std::vector<std::string> values;
};

struct CleanedName {
    std::string Name;
    bool WasTooLong = false;
};

// A typed name without line breaks, cut to `maxUnits` UTF-16 code units; a character that needs
// two units is never split, so a cut name is always valid text.
CleanedName CleanPlayerName(const std::string& typed, int maxUnits);

}  // namespace hm
