#include <gtest/gtest.h>

#include <filesystem>

#include "core/Resources.h"
#include "progress/ParamTable.h"
#include "text/KanjiGradeManager.h"

namespace hm {
namespace {

// A table with a misspelt grade name ahead of the real first grade, the second grade twice (the first
// time with empty developer letters) and no third grade at all.
TEST(KanjiGradeManager, AnswersFromTheFirstMatchingEntryInTheRunsMode) {
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / "text" / "fixtures" / "kanji_odd");
    KanjiGradeManager& kanji = KanjiGradeManager::Instance();
    kanji.Reload();
    ParamTable& params = ParamTable::Instance();
    struct Case {
        bool release;
        Grade grade;
        std::string letters;
    };
    const Case cases[] = {
        {true, Grade::First, "誤"},   {false, Grade::First, "誤"}, {true, Grade::Second, "引羽"},
        {false, Grade::Second, ""},   {true, Grade::Third, ""},    {false, Grade::Third, ""},
        {true, Grade::OverSeven, ""},
    };
    for (const Case& c : cases) {
        params.IsReleaseMode = c.release;
        EXPECT_EQ(kanji.GetAllLettersInGrade(c.grade), c.letters)
            << static_cast<int>(c.grade) << (c.release ? " release" : " development");
    }
    params.ResetOverrides();
    Resources::SetDataDir({});
    kanji.Reload();
}

TEST(KanjiGradeManager, AMissingTableIsADataError) {
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / "text" / "fixtures" / "nowhere");
    KanjiGradeManager::Instance().Reload();
    EXPECT_THROW(KanjiGradeManager::Instance().GetAllLettersInGrade(Grade::First), DataError);
    Resources::SetDataDir({});
    KanjiGradeManager::Instance().Reload();
}

}  // namespace
}  // namespace hm
