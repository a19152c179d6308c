#pragma once
// The kanji each school grade teaches ("Questions/kanji_grade"). The settings store walks them when
// it totals or clears the per-letter star counts.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "progress/Grade.h"

namespace hm {

struct KanjiGradeEntry {
    std::string Grade;  // "First" … "OverSeven"; any other text counts as First
    std::string Letters;
    std::string DebugLetters;  // a short list used instead of Letters outside release mode
};

class KanjiGradeManager final {
public:
    static constexpr const char* RESOURCE_NAME = "Questions/kanji_grade";
    static KanjiGradeManager& Instance();

    // The first entry of that grade in file order: its Letters in release mode, else its
    // DebugLetters (even when empty). "" when no entry has the grade. Callers split the text
    // into characters, one kanji each. A missing or malformed table is a DataError.
    std::string GetAllLettersInGrade(Grade grade);

    // Forgets the parsed table so the next lookup reads it again (tests point the data elsewhere).
    void Reload() {
        kanjiGradeTable.clear();
        loaded = false;
    }
    // Takes the table from JSON text instead of the file; `name` is what errors call it. A
    // malformed text is a DataError and leaves the table as it was.
    void LoadText(const std::string& text, const std::string& name);

private:
    KanjiGradeManager() = default;
    void ensureLoaded();
    void load(const nlohmann::json& root, const std::string& name);

    std::vector<KanjiGradeEntry> kanjiGradeTable;
    bool loaded = false;
};

}  // namespace hm
