/*
 * Loads the shipped kanji table and checks that every elementary grade is listed once with the
 * right number of kanji, that no kanji occurs twice, and that the developer letters belong to
 * their grade.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/Resources.h"
#include "core/Utf8.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

TEST(KanjiGradeTable, ListsEachSchoolGradeOnceWithDistinctKanji) {
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / ".." / "data");
    const auto root = Resources::LoadJson("Questions/kanji_grade");
    // The table is already in memory, so the override can go before the checks begin.
    Resources::SetDataDir({});

    // The numbers of kanji the elementary curriculum assigns to grades one to six.
    const std::map<Grade, size_t> expectedCounts{{Grade::First, 80},  {Grade::Second, 160},
                                                 {Grade::Third, 200}, {Grade::Fourth, 202},
                                                 {Grade::Fifth, 193}, {Grade::Sixth, 191}};
    std::map<Grade, size_t> counts;
    std::map<char32_t, std::string> gradeOf;
    for (const auto& e : JsonField::Array(root, "KanjiGradeEntries", "Questions/kanji_grade")) {
        const std::string name = JsonField::RequireString(e, "Grade", "kanji_grade");
        const Grade grade = ParamTable::StringToGrade(name);
        // A misspelt name would silently count as the first grade.
        EXPECT_TRUE(grade != Grade::First || name == "First") << "unknown grade name " << name;
        EXPECT_EQ(counts.count(grade), 0u) << name << " listed twice";

        // Decoded into code points, so that size() counts characters and not bytes.
        const auto letters = utf8::Decode(JsonField::RequireString(e, "Letters", name));
        counts[grade] = letters.size();
        for (char32_t cp : letters) {
            EXPECT_TRUE(utf8::IsKanji(cp)) << name << ": " << utf8::Encode(cp);
            // emplace keeps the first grade that claimed the kanji, so the message can name both.
            // A repeat within one grade is caught as well.
            auto [it, fresh] = gradeOf.emplace(cp, name);
            EXPECT_TRUE(fresh) << utf8::Encode(cp) << " in " << it->second << " and " << name;
        }
        const std::set<char32_t> own(letters.begin(), letters.end());
        for (char32_t cp : utf8::Decode(JsonField::RequireString(e, "DebugLetters", name)))
            EXPECT_TRUE(own.count(cp))
                << name << ": developer letter " << utf8::Encode(cp) << " not of the grade";
    }
    // Comparing whole maps also fails on a missing or an extra grade.
    EXPECT_EQ(counts, expectedCounts);
}

}  // namespace
}  // namespace hm
