#include "text/MenuStringManager.h"

#include <cctype>

#include "core/Log.h"
#include "core/Resources.h"

namespace hm {
namespace {

std::vector<std::string> splitAt(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t pos = s.find(sep, start);
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return parts;
}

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
    const std::string name = RESOURCE_NAME;
    const nlohmann::json root = Resources::LoadJson(name);
    const auto& list = JsonField::Array(root, "MenuStringEntries", name);
    menuStringTable.clear();
    entriesByKey.clear();
    menuStringTable.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string ctx = name + ": MenuStringEntries[" + std::to_string(i) + "]";
        menuStringTable.push_back({JsonField::RequireString(list[i], "Key", ctx),
                                   JsonField::String(list[i], "en", ctx, ""),
                                   JsonField::String(list[i], "jp", ctx, "")});
        entriesByKey[menuStringTable.back().Key].push_back(i);
    }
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
    {
        const std::vector<std::string> parts = splitAt(key, '_');
        if (parts.size() > 1 && parts.front() == "P" && allDigits(parts.back())) {
            digits = parts.back();
            lookupKey = key.substr(0, key.size() - digits.size() - 1);
        }
    }

    ensureLoaded();
    const std::string* found = nullptr;
    if (auto it = entriesByKey.find(lookupKey); it != entriesByKey.end()) {
        for (size_t index : it->second) {
            if (found) Log::Error("Multiple keys found:" + lookupKey);
            const MenuStringEntry& entry = menuStringTable[index];
            found = currentLanguage == Language::Jp ? &entry.jp : &entry.en;
        }
    }
    // A missing text shows the key as it was asked for, so the gap is visible on screen.
    std::string text = found ? *found : key;
    if (!digits.empty()) text += " " + digits;
    if (wantsName && playerNameSource) {
        const std::string name = playerNameSource(key);
        if (!name.empty()) text += ":" + name;
    }
    return text;
}

std::string MenuStringManager::GetString(const std::string& key, const std::vector<std::string>& args) {
    return Format(GetString(key), args);
}

std::string MenuStringManager::Format(const std::string& text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t close = text.find('}', i + 1);
            if (close != std::string::npos && close > i + 1) {
                const std::string index = text.substr(i + 1, close - i - 1);
                if (allDigits(index) && index.size() <= MAX_INDEX_DIGITS) {
                    size_t n = std::stoul(index);
                    if (n < args.size()) {
                        out += args[n];
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace hm
