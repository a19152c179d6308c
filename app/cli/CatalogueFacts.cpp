/*
 * Copies the question types, menu texts and monster thresholds from the shared managers into one
 * value the caller owns, and checks the resource folder on disk for each monster's rig.
 */
#include "CatalogueFacts.h"

#include <filesystem>

#include "core/Resources.h"
#include "monsters/MonsterManager.h"
#include "questions/QuestionGenerator.h"
#include "text/MenuStringManager.h"

namespace hm::cli {

CatalogueFacts GatherCatalogueFacts() {
    CatalogueFacts facts;
    for (const std::string& t : QuestionGenerator::AllTypes()) facts.QuestionTypes.insert(t);
    for (const MenuStringEntry& e : MenuStringManager::Instance().Entries())
        facts.MenuTexts[e.Key] = {e.en, e.jp};
    const MonsterManager& monsters = MonsterManager::Instance();
    for (const auto& [key, rig] : MonsterManager::TemplateKeys()) {
        facts.MonsterKeys.insert(key);
        // A key without an entry stays in MonsterKeys but gets no thresholds, so the two can
        // differ.
        if (const MonsterTransformEntry* entry = monsters.FindEntry(key))
            facts.TransformEntries[key] = {entry->HatchThreshold, entry->MaxThreshold};
        if (std::filesystem::exists(Resources::PathOf("Monsters/" + rig))) facts.MonstersWithRig.insert(key);
    }
    return facts;
}

}  // namespace hm::cli
