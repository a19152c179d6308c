/*
 * Looks up the letters belonging to a school grade in a JSON table. The table is read from the
 * resource at the first query, unless LoadText has already supplied one.
 */
#include "text/KanjiGradeManager.h"

#include "core/Resources.h"
#include "progress/ParamTable.h"

namespace hm {

KanjiGradeManager& KanjiGradeManager::Instance() {
    static KanjiGradeManager instance;
    return instance;
}

void KanjiGradeManager::ensureLoaded() {
    if (loaded) return;
    load(Resources::LoadJson(RESOURCE_NAME), RESOURCE_NAME);
}

void KanjiGradeManager::LoadText(const std::string& text, const std::string& name) {
    // Replaces the whole table and marks it loaded, so later queries do not read the resource.
    load(Resources::ParseJson(text, name, name), name);
}

void KanjiGradeManager::load(const nlohmann::json& root, const std::string& name) {
    std::vector<KanjiGradeEntry> entries;
    const auto& list = JsonField::Array(root, "KanjiGradeEntries", name);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string ctx = name + ": KanjiGradeEntries[" + std::to_string(i) + "]";
        entries.push_back({JsonField::RequireString(list[i], "Grade", ctx),
                           JsonField::String(list[i], "Letters", ctx, ""),
                           JsonField::String(list[i], "DebugLetters", ctx, "")});
    }
    // Entries are gathered in a local list and moved in last, so a load that ends in an exception
    // leaves the earlier table in place.
    kanjiGradeTable = std::move(entries);
    loaded = true;
}

std::string KanjiGradeManager::GetAllLettersInGrade(Grade grade) {
    ensureLoaded();
    const bool release = ParamTable::Instance().IsReleaseMode;
    // The first row with the grade wins, and a grade without a row gives an empty string.
    for (const auto& entry : kanjiGradeTable)
        if (ParamTable::StringToGrade(entry.Grade) == grade)
            return release ? entry.Letters : entry.DebugLetters;
    return "";
}

}  // namespace hm
