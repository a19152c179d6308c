#pragma once
// Every text the game shows outside the plate's own digits, in English and Japanese, by key.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "progress/Language.h"

namespace hm {

class SettingElement;
class TextTranslator;

struct MenuStringEntry {
    std::string Key;
    std::string en;
    std::string jp;
};

class MenuStringManager final {
public:
    // Given a player key ("P_PLAYER_2"), the name the player stored, "" when none. The settings store
    // installs it once it exists; until then keys with "<NAME>" show the player caption alone.
    using PlayerNameSource = std::function<std::string(const std::string& playerKey)>;

    static MenuStringManager& Instance();

    // The text of key in the current language. A missing key gives the key itself; "P_…_<digits>"
    // looks up the key without its number and appends " <digits>"; "…<NAME>" appends ":" and the
    // player's stored name. Duplicate entries: the last one wins, each extra match is logged.
    std::string GetString(const std::string& key);
    // GetString, then "{0}", "{1}", … replaced by args in order.
    std::string GetString(const std::string& key, const std::vector<std::string>& args);
    // GetString(key, args) appended to out.
    void AppendString(std::string& out, const std::string& key, std::span<const std::string> args);

    static Language StringToLanguage(const std::string& language);
    void SetMenuLanguage(Language language) { currentLanguage = language; }
    Language GetCurrentLanguage() const { return currentLanguage; }
    Language GetMenuLanguage() const { return currentLanguage; }

    void SetPlayerNameSource(PlayerNameSource source) { playerNameSource = std::move(source); }

    // Live labels and setting rows, refreshed together when the language or a setting changes.
    void RegisterToTranslationList(TextTranslator& translator);
    void RemoveFromTranslationTargets(TextTranslator& translator);
    void RegisterToSettingElementList(SettingElement& element);
    void RemoveFromSettingElements(SettingElement& element);
    // Every registered translator shows GetString of its key.
    void UpdateMenuStrings();
    // Every registered setting element re-reads its setting.
    void UpdateCurrentSettingStrings();
    size_t TranslationTargetCount() const { return TranslationTargets.size(); }

    ~MenuStringManager();
    MenuStringManager(const MenuStringManager&) = delete;
    MenuStringManager& operator=(const MenuStringManager&) = delete;
    // Set when the single instance is destroyed at exit, so late unregistrations skip it.
    static inline bool HasBeenDestroyed = false;

    // Drops the loaded table so the next lookup reads "UiMenu/menu_strings" again (tests, data reload).
    void Reload();
    // Takes the table from JSON text instead of the file; `name` is what errors call it. A
    // malformed text is a DataError and leaves the table as it was.
    void LoadText(const std::string& text, const std::string& name);
    const std::vector<MenuStringEntry>& Entries();

    // Replaces "{n}" with args[n]; placeholders without an argument are left as they are.
    static std::string Format(const std::string& text, const std::vector<std::string>& args);

    static constexpr const char* RESOURCE_NAME = "UiMenu/menu_strings";

private:
    // The current language's text of the last entry with exactly this key, or nullptr.
    const std::string* findText(const std::string& key);
    void load(const nlohmann::json& root, const std::string& name);
    static void appendFormatted(std::string& out, const std::string& text, std::span<const std::string> args);
    MenuStringManager() = default;
    void ensureLoaded();

    std::vector<MenuStringEntry> menuStringTable;
    std::vector<TextTranslator*> TranslationTargets;
    std::vector<SettingElement*> SettingElements;
    // Positions in menuStringTable per key, in table order: a play's question list looks up
    // thousands of hint texts at once.
    std::unordered_map<std::string, std::vector<size_t>> entriesByKey;
    bool loaded = false;
    Language currentLanguage = Language::En;
    PlayerNameSource playerNameSource;
};

}  // namespace hm
