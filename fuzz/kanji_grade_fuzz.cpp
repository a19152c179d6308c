// Any bytes as the kanji table ("Questions/kanji_grade"), read as the star total reads it: every
// grade's letters split into characters.
#include "FuzzInput.h"
#include "core/Utf8.h"
#include "progress/ParamTable.h"
#include "text/KanjiGradeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::WriteResource(hm::KanjiGradeManager::RESOURCE_NAME, data, size);
    hm::KanjiGradeManager& kanji = hm::KanjiGradeManager::Instance();
    kanji.Reload();
    try {
        for (int g = 1; g <= 7; ++g)
            hm::utf8::Decode(kanji.GetAllLettersInGrade(hm::ParamTable::IntToGrade(g)));
    } catch (const hm::DataError&) {
    }
    return 0;
}
