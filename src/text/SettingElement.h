#pragma once
// A view that mirrors one setting (a settings row, the name entry). Each registers with the menu-string
// manager for as long as it lives, and re-reads its setting whenever the store asks for the shown
// setting texts to be refreshed (a setting, the language or the player changed).
namespace hm {

class SettingElement {
public:
    SettingElement();
    virtual ~SettingElement();
    SettingElement(const SettingElement&) = delete;
    SettingElement& operator=(const SettingElement&) = delete;

    // Re-reads the element's setting from the store and redraws its caption.
    virtual void SyncToSettings() {}
};

}  // namespace hm
