/*
 * Backs the settings screen with plain data: a selection list copies its choices from the store,
 * derives keys and check marks from those copies, and writes a pick back under its setting key.
 * The name cleaner works alone and touches no store.
 */
#include "shell/menu/SettingPanelModel.h"

#include <algorithm>

#include "core/Utf8.h"
#include "progress/SettingManager.h"

namespace hm {

const std::vector<std::string>& SettingPanelModel::RowKeys() {
    static const std::vector<std::string> keys = {"LANGUAGE",     "SOUND",         "VOLUME",
                                                  "HINT_DISPLAY", "NOTIFICATIONS", "PLAYER"};
    return keys;
}

void SelectionListModel::Initialize(SettingManager& store) {
    // Cleared first, so a repeated call replaces the choices instead of appending them twice.
    values.clear();
    for (const std::string& value : store.GetSettingList(settingKey))
        values.push_back(ButtonValue(store, value));
}

std::string SelectionListModel::ButtonValue(SettingManager& store, const std::string& key) {
    const std::vector<std::string> players = store.GetSettingList("PLAYER");
    if (std::find(players.begin(), players.end(), key) != players.end())
        return key + SettingPanelModel::NAME_SUFFIX;
    return key;
}

std::string SelectionListModel::KeyOf(const std::string& settingValue) {
    // Without a "<", find gives npos and substr returns the whole value, so plain values are their
    // own keys.
    return settingValue.substr(0, settingValue.find('<'));
}

std::vector<bool> SelectionListModel::Marks(const std::string& value) const {
    std::vector<bool> marks;
    for (const std::string& v : values) marks.push_back(KeyOf(v) == value);
    return marks;
}

void SelectionListModel::UpdateSetting(SettingManager& store, const std::string& value) const {
    store.SetValue(settingKey, value);
}

float SelectionListModel::FrameMargin(int numSelections, float width, float height) {
    if (height <= 0.0f) return 0.0f;
    // The result is a fraction of the height: 4 buttons at 400 by 800 fill 0.35 of it, leaving
    // 0.325 above and below. A column taller than the view gives a negative margin.
    return (1.0f - 0.7f * 0.25f * static_cast<float>(numSelections) * width / height) / 2.0f;
}

CleanedName CleanPlayerName(const std::string& typed, int maxUnits) {
    CleanedName out;
    int units = 0;
    std::vector<char32_t> kept;
    for (char32_t cp : utf8::Decode(typed)) {
        if (cp == U'\r' || cp == U'\n') continue;
        const int need = cp > 0xFFFF ? 2 : 1;
        // With a limit of 3, "ab" plus a two-unit character needs 4, so the name stays "ab".
        // Skipped line breaks use up no units.
        if (units + need > maxUnits) {
            out.WasTooLong = true;
            break;
        }
        units += need;
        kept.push_back(cp);
    }
    out.Name = utf8::Encode(kept);
    return out;
}

}  // namespace hm
