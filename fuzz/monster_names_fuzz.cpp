// Any bytes as the monster names ("Common/monster_names"), read for every monster in both languages.
#include "FuzzInput.h"
#include "monsters/MonsterManager.h"
#include "text/MonsterNameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::MonsterNameManager& names = hm::MonsterNameManager::Instance();
    try {
        names.LoadText(hm::fuzz::Text(data, size), "fuzz");
        for (hm::Language language : {hm::Language::En, hm::Language::Jp}) {
            names.SetMonsterNameLanguage(language);
            for (const auto& [key, rig] : hm::MonsterManager::TemplateKeys()) names.GetString(key);
        }
    } catch (const hm::DataError&) {
    }
    return 0;
}
