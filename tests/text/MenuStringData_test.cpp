// Checks of the shipped menu strings: every key the game asks for has both texts, every hint text
// fits the arguments its generator passes, and the Japanese hints use only kanji a child of the
// question's grade has been taught.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/Resources.h"
#include "core/Utf8.h"
#include "engine/text/Font.h"
#include "progress/ParamTable.h"
#include "questions/HintKeyCatalog.h"
#include "questions/QuestionGenerator.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// One expected hint. The tests hold the shipped texts against args and grade, and the generators'
// own catalogue against key and args.
struct HintKey {
    // Not owned: it points at a literal or into the static strings that allHints() keeps.
    const char* key;
    int args;   // how many values the generator formats the text with
    int grade;  // the lowest school grade whose questions show it
};

// From the generator routines: the key, the number of arguments, and the school grade of the topic.
const HintKey HINT_KEYS[] = {
    // Within 20 (first grade).
    {"HINT_ADD_NUMBERS", 0, 1},
    {"HINT_SUBTRACT_NUMBERS", 2, 1},
    {"HINT_SUBTRACT_FROM_01", 2, 1},
    {"HINT_SUBTRACT_FROM_02", 0, 1},
    {"HINT_ADD_UP_TO_10", 1, 1},
    {"HINT_ADDITION_ON_10TH_01", 2, 1},
    {"HINT_ADDITION_ON_10TH_02", 2, 1},
    {"HINT_SUBTRACTION_ON_10TH_01", 2, 1},
    {"HINT_SUBTRACTION_ON_10TH_02", 2, 1},
    {"HINT_THREE_NUMBER_ADDITION_01", 2, 1},
    {"HINT_THREE_NUMBER_ADDITION_02", 4, 1},
    {"HINT_THREE_NUMBER_SUBTRACTION_01", 2, 1},
    {"HINT_THREE_NUMBER_SUBTRACTION_02", 4, 1},
    {"HINT_THREE_NUMBER_ADD_SUB_01", 2, 1},
    {"HINT_THREE_NUMBER_ADD_SUB_02", 4, 1},
    {"HINT_THREE_NUMBER_SUB_ADD_01", 2, 1},
    {"HINT_THREE_NUMBER_SUB_ADD_02", 4, 1},
    {"HINT_THREE_NUMBER_ADD_W_10_01", 2, 1},
    {"HINT_THREE_NUMBER_ADD_W_10_02", 4, 1},
    {"HINT_THREE_NUMBER_SUB_FROM_10_01", 4, 1},
    {"HINT_THREE_NUMBER_SUB_FROM_10_02", 4, 1},
    {"HINT_CARRY_UP_TO_10TH_01", 2, 1},
    {"HINT_CARRY_UP_TO_10TH_02", 3, 1},
    {"HINT_CARRY_UP_TO_10TH_03", 1, 1},
    {"HINT_CARRY_DOWN_FROM_10TH_01", 2, 1},
    {"HINT_CARRY_DOWN_FROM_10TH_02", 2, 1},
    {"HINT_CARRY_DOWN_FROM_10TH_03", 2, 1},
    {"HINT_THREE_NUMBER_ADD_W_CARRY_UP_TO_10TH", 3, 1},
    {"HINT_THREE_NUMBER_SUB_W_CARRY_DOWN_FROM_10TH", 3, 1},
    {"HINT_ZERO_ADDITION", 0, 1},
    {"HINT_ZERO_SUBTRACTION", 0, 1},
    // Whole tens and tens-and-ones without bridging (first grade).
    {"HINT_2_DIGIT_PLUS_1_DIGIT", 3, 1},
    {"HINT_2_DIGIT_MINUS_1_DIGIT", 3, 1},
    {"HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_01", 0, 1},
    {"HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_02", 2, 1},
    {"HINT_2_DIGIT_10S_PLUS_2_DIGIT_10S_03", 3, 1},
    {"HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_01", 2, 1},
    {"HINT_2_DIGIT_10S_MINUS_2_DIGIT_10S_02", 3, 1},
    // Two- and three-digit mental arithmetic (second grade).
    {"HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_01", 3, 2},
    {"HINT_2DIGIT_PLUS_1DIGIT_W_CARRY_02", 3, 2},
    {"HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_01", 3, 2},
    {"HINT_2DIGIT_MINUS_1DIGIT_W_CARRY_02", 3, 2},
    {"HINT_2DIGIT_PLUS_2DIGIT_10S_WO_CARRY", 3, 2},
    {"HINT_2DIGIT_MINUS_2DIGIT_10S_WO_CARRY", 3, 2},
    {"HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_01", 2, 2},
    {"HINT_3DIGIT_MINUS_2DIGIT_10S_LESS_THAN_200_02", 2, 2},
    {"HINT_3DIGIT_MINUS_3DIGIT_100S", 2, 2},
    {"HINT_3DIGIT_PLUS_2DIGIT_10S_01", 2, 2},
    {"HINT_3DIGIT_PLUS_2DIGIT_10S_02", 2, 2},
    {"HINT_3DIGIT_PLUS_3DIGIT_100S", 2, 2},
    {"HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_01", 4, 2},
    {"HINT_2DIGIT_PLUS_2DIGIT_W_CARRY_02", 6, 2},
    {"HINT_3_DIGIT_PLUS_2_DIGIT_10S", 2, 2},
    {"HINT_3_DIGIT_MINUS_2_DIGIT_10S", 2, 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_01", 3, 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_02", 4, 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_03", 1, 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_W_CARRY_04", 3, 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_01", 4, 2},
    {"HINT_2_DIGIT_MINUS_2_DIGIT_WO_CARRY_02", 6, 2},
    {"HINT_NUMBER_COMPARISION_W_ADD_01", 0, 2},
    // Column addition and subtraction (second grade; the sum rows of column multiplication reuse them).
    {"HINT_COLUM_ADD_WO_CARRY_UP", 3, 2},
    {"HINT_COLUM_ADD_W_CARRY_UP_01", 2, 2},
    {"HINT_COLUM_ADD_W_CARRY_UP_02", 4, 2},
    {"HINT_3COLUM_ADD_WO_CARRY_UP", 4, 2},
    {"HINT_3COLUM_ADD_W_CARRY_UP_01", 3, 2},
    {"HINT_3COLUM_ADD_W_CARRY_UP_02", 5, 2},
    {"HINT_COLUM_SUB_01", 3, 2},
    {"HINT_COLUM_SUB_02", 2, 2},
    {"HINT_COLUM_SUB_03", 3, 2},
    {"HINT_COLUM_SUB_04", 2, 2},
    // Times tables, lengths in m/cm/mm and volumes in L/dL (second grade).
    {"HINT_TIMES_TABLE_MULTIPLY_BY_1", 0, 2},
    {"HINT_TIMES_TABLE_ORDER_CHANGE", 2, 2},
    {"HINT_UNIT_CALCULATION_01", 6, 2},
    {"HINT_UNIT_CALCULATION_02", 4, 2},
    {"HINT_UNIT_CALCULATION_03", 8, 2},
    {"HINT_UNIT_CALCULATION_04", 4, 2},
    {"HINT_UNIT_CALCULATION_05", 8, 2},
    {"HINT_UNIT_M_CM", 0, 2},
    {"HINT_UNIT_CM_MM", 0, 2},
    {"HINT_UNIT_L_DL", 0, 2},
    {"HINT_UNIT_COMPARISON_01", 0, 2},
    {"HINT_UNIT_COMPARISON_02", 0, 2},
    // km/m, kg/g, multiplication beyond the tables, division, decimals, fractions (third grade).
    {"HINT_UNIT_KM_M", 0, 3},
    {"HINT_UNIT_KG_G", 0, 3},
    {"HINT_MULTIPLICATION_BY_ZERO", 0, 3},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_01", 3, 3},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_02", 3, 3},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_03", 5, 3},
    {"HINT_2_DIGIT_TIMES_1_DIGIT_10S_01", 3, 3},
    {"HINT_1D_MUL_1D_MUL_1D_01", 4, 3},
    {"HINT_1D_MUL_1D_MUL_1D_02", 4, 3},
    {"HINT_DIV_BY_1_DIGIT_WO_REMAINDER_01", 2, 3},
    {"HINT_DIV_BY_1_DIGIT_WO_REMAINDER_02", 2, 3},
    {"HINT_DIV_W_REMAINDER_01", 2, 3},
    {"HINT_DIV_W_REMAINDER_02", 6, 3},
    {"HINT_DIV_W_REMAINDER_03", 4, 3},
    {"HINT_DIVIDING_0", 0, 3},
    {"HINT_DIV_BY_1", 0, 3},
    {"HINT_COL_MULTI_01", 3, 3},
    {"HINT_COL_MULTI_02", 3, 3},
    {"HINT_COL_MULTI_03", 2, 3},
    {"HINT_COL_MULTI_04", 2, 3},
    {"HINT_COL_MULTI_05", 1, 3},
    {"HINT_DECIMAL_FRACTION_ADDITION_01", 4, 3},
    {"HINT_DECIMAL_FRACTION_ADDITION_02", 3, 3},
    {"HINT_DECIMAL_FRACTION_ADDITION_03", 6, 3},
    {"HINT_DECIMAL_FRACTION_SUBTRACTION_01", 4, 3},
    {"HINT_DECIMAL_FRACTION_SUBTRACTION_02", 2, 3},
    {"HINT_DECIMAL_FRACTION_SUBTRACTION_03", 2, 3},
    {"HINT_FRAC_ADD_W_COMMON_DENOMI_01", 0, 3},
    {"HINT_FRAC_ADD_W_COMMON_DENOMI_02", 3, 3},
    {"HINT_FRAC_ADD_W_COMMON_DENOMI_03", 0, 3},
    {"HINT_FRAC_SUB_W_COMMON_DENOMI_01", 0, 3},
    {"HINT_FRAC_SUB_W_COMMON_DENOMI_02", 3, 3},
    {"HINT_FRAC_SUB_FROM_ONE_01", 1, 3},
};

// Keys asked for outside the hints. The grade names are not listed here, because the test that
// uses this list adds them from the Grade values.
const char* const GAME_KEYS[] = {
    "APP_EXPLANATION",
    "APP_TITLE",
    "ASK_SATISFACTION_LEVEL",
    "BUG_REPORT_GUIDE",
    "CLEARED",
    "CLEAR_RECORDS_CONFIRMATION",
    "CLEAR_RECORDS_FINISHED",
    "COMBO_AMAZING",
    "COMBO_GOOD",
    "COMBO_GREAT",
    "CRACK",
    "DOWNLOAD_CONFIRMATION",
    "HIGH_SCORE",
    "LEAVE_APP_CONFIRMATION",
    "LEAVE_QUESTION_CONFIRMATION1",
    "LEAVE_QUESTION_CONFIRMATION2",
    "LEVEL",
    "LEVEL_UP",
    "PLAY_TIME_DISPLAY_POSTFIX",
    "PLAY_TIME_DISPLAY_PREFIX",
    "RANDOM",
    "SCORE_BASED_MESSAGE_01",
    "SCORE_BASED_MESSAGE_02",
    "SCORE_BASED_MESSAGE_03",
    "STAGE",
    "THANK_YOU",
    "THAT_WAS_QUICK",
    "TIMES",
    "TODAYS_COURSE",
    "WEAK_LETTERS",
};

// Both texts of one menu entry. An empty string stands for a text that is missing in the data.
struct Texts {
    std::string en;
    std::string jp;
};

// Holds the shipped strings and the grade of each school kanji, loaded once and shared by all
// tests of the suite. The tables are static because gtest builds a new fixture object for each
// test.
class ShippedMenuStrings : public ::testing::Test {
protected:
    // Runs once, before the suite's first test. The data directory is overridden only while the
    // two files are read, so a test that lets a manager load them has to set it again.
    static void SetUpTestSuite() {
        Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / ".." / "data");
        const auto root = Resources::LoadJson("UiMenu/menu_strings");
        for (const auto& e : JsonField::Array(root, "MenuStringEntries", "UiMenu/menu_strings")) {
            const std::string key = JsonField::RequireString(e, "Key", "menu_strings");
            // Counted separately because table() keeps only the last entry of a repeated key and
            // would hide the duplicate.
            keyCount()[key]++;
            // A missing language becomes an empty string instead of an error, so the test for
            // complete texts can report it by key.
            table()[key] = {JsonField::String(e, "en", key, ""), JsonField::String(e, "jp", key, "")};
        }
        const auto kanji = Resources::LoadJson("Questions/kanji_grade");
        for (const auto& e : JsonField::Array(kanji, "KanjiGradeEntries", "Questions/kanji_grade")) {
            const int grade =
                ParamTable::GradeToInt(ParamTable::StringToGrade(JsonField::RequireString(e, "Grade", "")));
            // Decoded first, because each kanji takes several bytes in UTF-8 and the map is keyed
            // by code point.
            for (char32_t cp : utf8::Decode(JsonField::RequireString(e, "Letters", "")))
                kanjiGrade()[cp] = grade;
        }
        Resources::SetDataDir({});
    }
    // The three tables live in static locals behind functions, so each is built on first use and
    // needs no definition outside the class.
    static std::map<std::string, Texts>& table() {
        static std::map<std::string, Texts> t;
        return t;
    }
    static std::map<std::string, int>& keyCount() {
        static std::map<std::string, int> t;
        return t;
    }
    static std::map<char32_t, int>& kanjiGrade() {
        static std::map<char32_t, int> t;
        return t;
    }
    // Every hint key with its argument count and grade, the 81 times-table facts included.
    static std::vector<HintKey> allHints() {
        // HintKey stores only a pointer, so the generated names need an owner that outlives the
        // returned vector. They are filled in on the first call and not changed after that, which
        // keeps every c_str() valid.
        static std::vector<std::string> factKeys;
        std::vector<HintKey> hints(std::begin(HINT_KEYS), std::end(HINT_KEYS));
        if (factKeys.empty())
            for (int a = 1; a <= 9; ++a)
                for (int b = 1; b <= 9; ++b)
                    factKeys.push_back("HINT_TIMES_TABLE_" + std::to_string(a) + "x" + std::to_string(b));
        // The facts are finished sentences and take no arguments. They count as second grade, like
        // the other times-table hints above.
        for (const auto& k : factKeys) hints.push_back({k.c_str(), 0, 2});
        return hints;
    }
    // The indices of "{n}" in text; a brace that opens no placeholder is reported as -1.
    static std::vector<int> placeholders(const std::string& text) {
        // For "{0} + {1}" the result is 0, 1. "{x}", "{}" and an opening brace without a partner
        // each give -1, as does a lone closing brace.
        std::vector<int> found;
        for (size_t i = 0; i < text.size(); ++i) {
            // The closing brace of a placeholder is skipped further down, so one that is met here
            // has no partner.
            if (text[i] == '}') {
                found.push_back(-1);
                continue;
            }
            if (text[i] != '{') continue;
            size_t close = text.find('}', i);
            std::string inner = close == std::string::npos ? "" : text.substr(i + 1, close - i - 1);
            // Only digits count, so a name or a format suffix inside the braces is reported as -1
            // and never reaches stoi.
            bool digits = !inner.empty() && inner.find_first_not_of("0123456789") == std::string::npos;
            found.push_back(digits ? std::stoi(inner) : -1);
            // Jumps to the closing brace, and the loop's own increment then steps past it.
            if (close != std::string::npos) i = close;
        }
        return found;
    }
};

// A character neither face can draw shows as the main face's empty glyph: a child would read
// "10 ・ 4" for "10 − 4". Every shipped menu text and monster name must be drawable.
TEST(ShippedTexts, EveryCharacterHasAGlyphInTheGamesFaces) {
    Font& font = Font::Default();
    for (const auto& [resource, list] : {std::pair{"UiMenu/menu_strings", "MenuStringEntries"},
                                         std::pair{"Common/monster_names", "MonsterNameEntries"}}) {
        const nlohmann::json table = Resources::LoadJson(resource);
        for (const nlohmann::json& entry : table.at(list))
            for (const char* language : {"en", "jp"}) {
                // A missing text is not this test's business; the one for complete entries reports
                // those in the menu strings.
                if (!entry.contains(language) || !entry[language].is_string()) continue;
                const std::string text = entry[language].get<std::string>();
                // The lookup takes the character before as well, and 0 stands for the start of the
                // text.
                char32_t previous = 0;
                for (char32_t cp : utf8::Decode(text)) {
                    // A line break is not drawn, so it needs no glyph.
                    if (cp != U'\n') {
                        // Index 0 is the font's glyph for missing characters, so any other value
                        // means that one of the faces can draw this one.
                        EXPECT_NE(font.GlyphIndex(cp, previous), 0)
                            << resource << " " << entry.value("Key", "?") << " (" << language << "): U+"
                            << std::hex << static_cast<uint32_t>(cp);
                    }
                    // Updated for line breaks too, so the next character is looked up with its
                    // true neighbour.
                    previous = cp;
                }
            }
    }
}

TEST_F(ShippedMenuStrings, EveryKeyTheGameAsksForHasBothTextsOnce) {
    // Collects the fixed keys, the name of each grade and every hint key, so that a single loop
    // can check them all.
    std::vector<std::string> wanted(std::begin(GAME_KEYS), std::end(GAME_KEYS));
    for (Grade g : {Grade::First, Grade::Second, Grade::Third, Grade::Fourth, Grade::Fifth, Grade::Sixth,
                    Grade::OverSeven})
        wanted.push_back(ParamTable::GradeToKey(g));
    for (const auto& h : allHints()) wanted.push_back(h.key);

    for (const auto& key : wanted) {
        auto it = table().find(key);
        if (it == table().end()) {
            // Reported and skipped rather than asserted, so one run lists every missing key.
            ADD_FAILURE() << "no entry for " << key;
            continue;
        }
        EXPECT_FALSE(it->second.en.empty()) << key;
        EXPECT_FALSE(it->second.jp.empty()) << key;
    }
    // Goes through all shipped keys, not just the wanted ones, so a duplicate shows up even where
    // the game does not ask for the key.
    for (const auto& [key, count] : keyCount()) EXPECT_EQ(count, 1) << key << " is listed more than once";

    // A hint key that no generator asks for is a misspelling of one that does.
    std::set<std::string> known;
    // The check now runs the other way, from the data to the list, and finds entries that nothing
    // in the list matches.
    for (const auto& h : allHints()) known.insert(h.key);
    // The hint setting's own captions ("HINT_DISPLAY", its values) share the prefix.
    for (const auto& [key, texts] : table())
        if (key.rfind("HINT_", 0) == 0 && key.rfind("HINT_DISPLAY", 0) != 0) {
            EXPECT_TRUE(known.count(key)) << "unexpected hint key " << key;
        }
}

TEST_F(ShippedMenuStrings, HintPlaceholdersMatchTheGeneratorsArguments) {
    for (const auto& h : allHints()) {
        auto it = table().find(h.key);
        if (it == table().end()) continue;  // reported by the test above
        // Each language is checked by itself, since a translation may place its arguments
        // differently or leave some out.
        for (const std::string* text : {&it->second.en, &it->second.jp}) {
            for (int index : placeholders(*text)) {
                EXPECT_GE(index, 0) << h.key << ": stray brace in \"" << *text << '"';
                // With two arguments {0} and {1} are allowed and {2} is not; with none, every
                // placeholder fails. An argument that a text leaves unused is not reported.
                EXPECT_LT(index, h.args)
                    << h.key << ": \"" << *text << "\" gets only " << h.args << " arguments";
            }
            // The plate cuts a hint at its first ':' (the scope separator), so a colon would lose text.
            EXPECT_EQ(text->find(':'), std::string::npos) << h.key << ": \"" << *text << '"';
        }
    }
}

TEST_F(ShippedMenuStrings, JapaneseHintsUseOnlyKanjiOfTheirGradeOrEarlier) {
    // Without the kanji table every kanji below would be reported as unknown, so the test stops
    // here with one clear failure. The six grades together hold 1026 kanji, a little above this
    // bound.
    ASSERT_GE(kanjiGrade().size(), 1000u);
    for (const auto& h : allHints()) {
        auto it = table().find(h.key);
        if (it == table().end()) continue;
        for (char32_t cp : utf8::Decode(it->second.jp)) {
            // Kana, digits and punctuation are free to use in every grade.
            if (!utf8::IsKanji(cp)) continue;
            auto g = kanjiGrade().find(cp);
            // 99 stands for a kanji that no grade lists. It is higher than any hint's grade, so
            // the one comparison below catches both cases, and the message tells them apart.
            const int grade = g == kanjiGrade().end() ? 99 : g->second;
            // A second-grade hint may use kanji of grades one and two but fails on one of grade
            // three.
            EXPECT_LE(grade, h.grade) << h.key << " (grade " << h.grade << "): " << utf8::Encode(cp)
                                      << (grade == 99 ? " is not a school kanji" : " is taught later");
        }
    }
    // Captions and dialogs may use any kanji taught at school, but none beyond it.
    for (const auto& [key, texts] : table()) {
        // Hints were held to the stricter rule above.
        if (key.rfind("HINT_", 0) == 0) continue;
        for (char32_t cp : utf8::Decode(texts.jp)) {
            if (utf8::IsKanji(cp)) {
                // Being in the map is enough here, whichever grade teaches the kanji.
                EXPECT_TRUE(kanjiGrade().count(cp)) << key << ": " << utf8::Encode(cp);
            }
        }
    }
}

TEST_F(ShippedMenuStrings, TimesTableFactsStateTheRightProduct) {
    for (int a = 1; a <= 9; ++a) {
        for (int b = 1; b <= 9; ++b) {
            const std::string key = "HINT_TIMES_TABLE_" + std::to_string(a) + "x" + std::to_string(b);
            auto it = table().find(key);
            // Missing facts are reported by the test for complete entries, so they are passed over
            // here.
            if (it == table().end()) continue;
            const std::string p = std::to_string(a * b);
            // For 3 and 4 the English text must contain "3 × 4 = 12." with the spaces. The full
            // stop belongs to the search, so a wrong product that merely begins with the right
            // digits, such as 120, does not pass.
            EXPECT_NE(it->second.en.find(std::to_string(a) + " × " + std::to_string(b) + " = " + p + "."),
                      std::string::npos)
                << key << ": " << it->second.en;
            // The Japanese text writes the same fact without spaces and ends it with its own full
            // stop: "3×4=12。".
            EXPECT_NE(it->second.jp.find(std::to_string(a) + "×" + std::to_string(b) + "=" + p + "。"),
                      std::string::npos)
                << key << ": " << it->second.jp;
        }
    }
}

// The generators keep their own list of keys and argument counts; the table above must agree with it.
// The one-times facts are written for completeness although the tables of 1 use their own hint.
TEST_F(ShippedMenuStrings, AgreesWithTheGeneratorsCatalogue) {
    // Sorted maps from key to argument count, so the order in which the two lists are written does
    // not matter.
    std::map<std::string, int> ours;
    for (const auto& h : allHints()) ours[h.key] = h.args;
    std::map<std::string, int> theirs;
    for (const auto& e : HintKeyCatalog::All()) theirs[e.Key] = e.ArgCount;
    for (int b = 1; b <= 9; ++b) {
        const std::string fact = "HINT_TIMES_TABLE_1x" + std::to_string(b);
        // The catalogue must not contain these nine facts. Once they are taken out of our side, 72
        // of the 81 remain to be compared.
        EXPECT_EQ(theirs.count(fact), 0u) << fact;
        ours.erase(fact);
    }
    // Fails on a key that only one side has and on a differing argument count. The school grade is
    // not part of the comparison.
    EXPECT_EQ(ours, theirs);
}

// Every hint a generated question carries, in both languages, is a finished text: no key shown in
// place of a missing text, no placeholder left unfilled, no second ':' that would cut it short.
TEST_F(ShippedMenuStrings, GeneratedQuestionsCarryFinishedHints) {
    // The suite's setup has taken its override back, so the shipped directory is set again before
    // the manager reloads.
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / ".." / "data");
    auto& m = MenuStringManager::Instance();
    m.Reload();
    // A fixed seed, so a failing question comes up again on the next run.
    Random random(20261223);
    for (Language language : {Language::En, Language::Jp}) {
        m.SetMenuLanguage(language);
        for (const std::string& type : QuestionGenerator::AllTypes()) {
            // The questions are random, so each type is drawn 60 times in each language to reach
            // more of its hint variants.
            for (int i = 0; i < 60; ++i) {
                // Needed for the call; its value is not looked at here.
                std::string formatName;
                const QuestionParams params =
                    QuestionGenerator::GenerateQuestionParams(type, formatName, random);
                // Hints are numbered from 1 without gaps, so the first number that is missing ends
                // the list.
                for (int n = 1;; ++n) {
                    auto it = params.find("HINT" + std::to_string(n));
                    if (it == params.end()) break;
                    const std::string& value = it->second;
                    const size_t colon = value.find(':');
                    // Has to stop the test: with no colon, colon + 1 would wrap round to 0 and the
                    // whole value would pass for the message.
                    ASSERT_NE(colon, std::string::npos) << type << ": " << value;
                    // The part before the first colon is the scope, and only what follows is the
                    // text the child reads.
                    const std::string message = value.substr(colon + 1);
                    EXPECT_EQ(message.find(':'), std::string::npos) << type << ": " << value;
                    // A message that begins with the key prefix is the key itself, shown because
                    // no text was found for it.
                    EXPECT_NE(message.rfind("HINT_", 0), 0u) << type << ": no text for " << message;
                    // The helper returns -1 for stray braces, so these fail here along with
                    // placeholders that were never filled.
                    EXPECT_TRUE(placeholders(message).empty())
                        << type << ": unfilled placeholder in " << message;
                }
            }
        }
    }
    // The manager is shared with the other tests in the process, so it goes back to English and
    // reloads from the default directory.
    m.SetMenuLanguage(Language::En);
    Resources::SetDataDir({});
    m.Reload();
}

TEST_F(ShippedMenuStrings, TheManagerReadsTheShippedTable) {
    Resources::SetDataDir(std::filesystem::path(HATCHMATH_TEST_DIR) / ".." / "data");
    auto& m = MenuStringManager::Instance();
    m.Reload();
    m.SetMenuLanguage(Language::Jp);
    // The expected text comes from the suite's own reading of the file, so the manager's loading
    // is compared with an independent one.
    EXPECT_EQ(m.GetString("HINT_TIMES_TABLE_3x4"), table()["HINT_TIMES_TABLE_3x4"].jp);
    // Written out in full to show that both arguments end up in their places: 7 is what there is,
    // 3 is what is taken away.
    EXPECT_EQ(m.GetString("HINT_SUBTRACT_NUMBERS", {"7", "3"}), "7こ から 3こ とると、のこりは いくつかな？");
    m.SetMenuLanguage(Language::En);
    EXPECT_EQ(m.GetString("FIRST_GRADE"), "1st Grade");
    // The override is removed before the reload, so the manager does not go on using the directory
    // set for this test.
    Resources::SetDataDir({});
    m.Reload();
}

}  // namespace
}  // namespace hm
