#pragma once
// Every text the game shows outside the plate's own digits, in English and Japanese, by key.
#include <string>
#include <vector>

#include "text/Language.h"

namespace hm {

struct MenuStringEntry {
    std::string Key;
    std::string en;
    std::string jp;
};

class MenuStringManager final {
public:
    static MenuStringManager& Instance();

    // The text of key in the current language; a missing key gives the key itself.
    std::string GetString(const std::string& key);
    // GetString, then "{0}", "{1}", … replaced by args in order.
    std::string GetString(const std::string& key, const std::vector<std::string>& args);

    static Language StringToLanguage(const std::string& language);
    void SetMenuLanguage(Language language) { currentLanguage = language; }
    Language GetCurrentLanguage() const { return currentLanguage; }
    Language GetMenuLanguage() const { return currentLanguage; }

    // Drops the loaded table so the next lookup reads "UiMenu/menu_strings" again (tests, data reload).
    void Reload();
    const std::vector<MenuStringEntry>& Entries();

    // Replaces "{n}" with args[n]; placeholders without an argument are left as they are.
    static std::string Format(const std::string& text, const std::vector<std::string>& args);

private:
    MenuStringManager() = default;
    void ensureLoaded();

    std::vector<MenuStringEntry> menuStringTable;
    bool loaded = false;
    Language currentLanguage = Language::En;
};

}  // namespace hm
