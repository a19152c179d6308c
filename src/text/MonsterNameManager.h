#pragma once
// The monsters' display names in English and Japanese, by monster key ("Common/monster_names").
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "progress/Language.h"

namespace hm {

struct MonsterNameEntry {
    std::string Key;
    std::string en;
    std::string jp;
};

class MonsterNameManager final {
public:
    static constexpr const char* RESOURCE_NAME = "Common/monster_names";
    static MonsterNameManager& Instance();
    // The last entry of the key wins (extra matches are logged); an unknown key logs and gives the key.
    std::string GetString(const std::string& key);
    void SetMonsterNameLanguage(Language language) {
        currentLanguage = language == Language::Jp ? Language::Jp : Language::En;
    }
    Language GetCurrentLanguage() const { return currentLanguage; }
    void Reload() {
        loaded = false;
        monsterNameTable.clear();
    }
    // Takes the table from JSON text instead of the file; `name` is what errors call it. A
    // malformed text is a DataError and leaves the table as it was.
    void LoadText(const std::string& text, const std::string& name);
    const std::vector<MonsterNameEntry>& Entries();

private:
    MonsterNameManager() = default;
    void ensureLoaded();
    void load(const nlohmann::json& root, const std::string& file);
    std::vector<MonsterNameEntry> monsterNameTable;
    bool loaded = false;
    Language currentLanguage = Language::En;
};

}  // namespace hm
