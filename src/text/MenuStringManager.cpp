#include "text/MenuStringManager.h"

#include <algorithm>
#include <cctype>

#include "core/Log.h"
#include "core/Resources.h"
#include "text/SettingElement.h"
#include "text/TextTranslator.h"

namespace hm {
namespace {

bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

constexpr const char* NAME_MARK = "<NAME>";
// Longer indices cannot name an argument and would overflow the conversion.
constexpr size_t MAX_INDEX_DIGITS = 4;

}  // namespace

MenuStringManager& MenuStringManager::Instance() {
    static MenuStringManager instance;
    return instance;
}

MenuStringManager::~MenuStringManager() {
    HasBeenDestroyed = true;
}

void MenuStringManager::RegisterToTranslationList(TextTranslator& translator) {
    TranslationTargets.push_back(&translator);
}

void MenuStringManager::RemoveFromTranslationTargets(TextTranslator& translator) {
    std::erase(TranslationTargets, &translator);
}

void MenuStringManager::RegisterToSettingElementList(SettingElement& element) {
    SettingElements.push_back(&element);
}

void MenuStringManager::RemoveFromSettingElements(SettingElement& element) {
    std::erase(SettingElements, &element);
}

namespace {

// Runs fn on every item still registered: a refresh may create or destroy labels and rows.
template <typename T, typename Fn>
void forEachLive(const std::vector<T*>& live, Fn fn) {
    const auto snapshot = live;
    for (T* item : snapshot)
        if (std::find(live.begin(), live.end(), item) != live.end()) fn(*item);
}

}  // namespace

void MenuStringManager::UpdateMenuStrings() {
    forEachLive(TranslationTargets, [](TextTranslator& t) { t.Translate(); });
}

void MenuStringManager::UpdateCurrentSettingStrings() {
    forEachLive(SettingElements, [](SettingElement& e) { e.SyncToSettings(); });
}

Language MenuStringManager::StringToLanguage(const std::string& language) {
    return language == "JAPANESE" ? Language::Jp : Language::En;
}

void MenuStringManager::Reload() {
    menuStringTable.clear();
    entriesByKey.clear();
    loaded = false;
}

const std::vector<MenuStringEntry>& MenuStringManager::Entries() {
    ensureLoaded();
    return menuStringTable;
}

void MenuStringManager::ensureLoaded() {
    if (loaded) return;
    load(Resources::LoadJson(RESOURCE_NAME), RESOURCE_NAME);
}

void MenuStringManager::LoadText(const std::string& text, const std::string& name) {
    load(Resources::ParseJson(text, name, name), name);
}

void MenuStringManager::load(const nlohmann::json& root, const std::string& name) {
    const auto& list = JsonField::Array(root, "MenuStringEntries", name);
    // Built aside, so a table that fails half-way leaves the one before it in place.
    std::vector<MenuStringEntry> table;
    decltype(entriesByKey) byKey;
    table.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string ctx = name + ": MenuStringEntries[" + std::to_string(i) + "]";
        table.push_back({JsonField::RequireString(list[i], "Key", ctx),
                         JsonField::String(list[i], "en", ctx, ""),
                         JsonField::String(list[i], "jp", ctx, "")});
        byKey[table.back().Key].push_back(i);
    }
    menuStringTable = std::move(table);
    entriesByKey = std::move(byKey);
    loaded = true;
}

std::string MenuStringManager::GetString(const std::string& rawKey) {
    std::string key = rawKey;
    bool wantsName = false;
    if (size_t pos = key.find(NAME_MARK); pos != std::string::npos) {
        key = key.substr(0, pos);
        wantsName = true;
    }
    if (key.empty()) return "";

    // "P_PLAYER_2" shares the caption of "P_PLAYER" and shows its number after it.
    std::string lookupKey = key;
    std::string digits;
    // Hints are looked up hundreds of times while a play's list is built, so the numbered-key test
    // must not allocate for the keys it does not concern.
    if (key.size() > 2 && key[0] == 'P' && key[1] == '_') {
        const size_t lastSep = key.rfind('_');
        if (lastSep != std::string::npos && lastSep > 0) {
            std::string last = key.substr(lastSep + 1);
            if (allDigits(last)) {
                digits = std::move(last);
                lookupKey = key.substr(0, lastSep);
            }
        }
    }

    const std::string* found = findText(lookupKey);
    // A missing text shows the key as it was asked for, so the gap is visible on screen.
    std::string text = found ? *found : key;
    if (!digits.empty()) text += " " + digits;
    if (wantsName && playerNameSource) {
        const std::string name = playerNameSource(key);
        if (!name.empty()) text += ":" + name;
    }
    return text;
}

const std::string* MenuStringManager::findText(const std::string& key) {
    ensureLoaded();
    const std::string* found = nullptr;
    if (auto it = entriesByKey.find(key); it != entriesByKey.end()) {
        for (size_t index : it->second) {
            if (found) Log::Error("Multiple keys found:" + key);
            const MenuStringEntry& entry = menuStringTable[index];
            found = currentLanguage == Language::Jp ? &entry.jp : &entry.en;
        }
    }
    return found;
}

std::string MenuStringManager::GetString(const std::string& key, const std::vector<std::string>& args) {
    std::string out;
    AppendString(out, key, args);
    return out;
}

void MenuStringManager::AppendString(std::string& out, const std::string& key,
                                     std::span<const std::string> args) {
    // Hint keys are plain keys: format straight from the table's text, without the copies the
    // general lookup makes. A play's list formats a few thousand of them at once.
    const bool plain =
        key.find(NAME_MARK) == std::string::npos && !(key.size() > 2 && key[0] == 'P' && key[1] == '_');
    if (plain && !key.empty()) {
        const std::string* found = findText(key);
        appendFormatted(out, found ? *found : key, args);
    } else {
        appendFormatted(out, GetString(key), args);
    }
}

std::string MenuStringManager::Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    appendFormatted(out, text, args);
    return out;
}

void MenuStringManager::appendFormatted(std::string& out, const std::string& text,
                                        std::span<const std::string> args) {
    out.reserve(out.size() + text.size() + 16);
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string::npos) break;
        out.append(text, i, open - i);
        const size_t close = text.find('}', open + 1);
        if (close != std::string::npos && close > open + 1 && close - open - 1 <= MAX_INDEX_DIGITS) {
            size_t n = 0;
            bool digitsOnly = true;
            for (size_t k = open + 1; k < close && digitsOnly; ++k) {
                const char c = text[k];
                digitsOnly = c >= '0' && c <= '9';
                n = n * 10 + static_cast<size_t>(c - '0');
            }
            if (digitsOnly && n < args.size()) {
                out += args[n];
                i = close + 1;
                continue;
            }
        }
        // Not a placeholder with an argument: keep the brace as written and go on after it.
        out += '{';
        i = open + 1;
    }
    if (i < text.size()) out.append(text, i, std::string::npos);
}

}  // namespace hm
