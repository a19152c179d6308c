/*
 * Loads a table of monster names on first use and answers lookups by scanning it. File and text
 * loading both go through load, which replaces the table only once every entry has parsed. The
 * language is chosen at lookup, so switching it needs no reload.
 */
#include "text/MonsterNameManager.h"

#include "core/Log.h"
#include "core/Resources.h"

namespace hm {

MonsterNameManager& MonsterNameManager::Instance() {
    static MonsterNameManager instance;
    return instance;
}

void MonsterNameManager::ensureLoaded() {
    if (loaded) return;
    load(Resources::LoadJson(RESOURCE_NAME), RESOURCE_NAME);
}

void MonsterNameManager::LoadText(const std::string& text, const std::string& name) {
    load(Resources::ParseJson(text, name, name), name);
}

void MonsterNameManager::load(const nlohmann::json& root, const std::string& file) {
    const nlohmann::json& entries = JsonField::Array(root, "MonsterNameEntries", file);
    std::vector<MonsterNameEntry> table;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string context = file + ": MonsterNameEntries[" + std::to_string(i) + "]";
        MonsterNameEntry e;
        e.Key = JsonField::RequireString(entries[i], "Key", context);
        // Only Key is required; a missing translation becomes an empty string, which GetString
        // then returns as it is.
        e.en = JsonField::String(entries[i], "en", context, "");
        e.jp = JsonField::String(entries[i], "jp", context, "");
        table.push_back(std::move(e));
    }
    monsterNameTable = std::move(table);
    loaded = true;
}

const std::vector<MonsterNameEntry>& MonsterNameManager::Entries() {
    ensureLoaded();
    return monsterNameTable;
}

std::string MonsterNameManager::GetString(const std::string& key) {
    // An empty key returns before the table is loaded and logs nothing.
    if (key.empty()) return {};
    ensureLoaded();
    const MonsterNameEntry* found = nullptr;
    for (const MonsterNameEntry& e : monsterNameTable) {
        if (e.Key != key) continue;
        if (found) Log::Error("Multiple keys found:" + key);
        // The scan runs on after a match, so that duplicates are noticed and the last one is kept.
        found = &e;
    }
    if (!found) {
        Log::Error("Monster name not found for key:" + key);
        return key;
    }
    return currentLanguage == Language::Jp ? found->jp : found->en;
}

}  // namespace hm
