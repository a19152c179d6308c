/*
 * Tests the key and value store of a question in both of its states: the flat sorted map, and the
 * packed form that turns into the map on the first read. A std::map given the same edits serves as
 * the model for the first state. For the second, a copy unpacked on purpose is the reference that
 * each kind of first read has to match. The last test covers the hint pieces a packed question
 * keeps, which become text only when they are formatted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "questions/QuestionGenerator.h"
#include "questions/QuestionParams.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// The flat map must behave exactly like the ordered map it replaced, whatever the order of edits.
TEST(QuestionParams, BehavesLikeAnOrderedMapUnderRandomEdits) {
    Random random(11);
    for (int round = 0; round < 200; ++round) {
        QuestionParams flat;
        std::map<std::string, std::string> reference;
        for (int step = 0; step < 40; ++step) {
            // Few letters and small numbers make the same keys come up again within a round, so
            // inserts meet existing keys and erases find something. Numbers of two digits also
            // test text order, where A10 comes before A2.
            const std::string key =
                std::string(1, "AHIOU"[random.Range(0, 4)]) + std::to_string(random.Range(1, 12));
            const std::string value = std::to_string(random.Range(0, 99));
            switch (random.Range(0, 3)) {
                case 0:
                    // The returned flag must agree as well: on an existing key, emplace reports
                    // false and leaves the old value in place.
                    EXPECT_EQ(flat.emplace(key, value).second, reference.emplace(key, value).second);
                    break;
                case 1:
                    flat[key] = value;
                    reference[key] = value;
                    break;
                case 2:
                    EXPECT_EQ(flat.erase(key), reference.erase(key));
                    break;
                default:
                    EXPECT_EQ(flat.count(key), reference.count(key));
                    break;
            }
        }
        // The sizes are asserted first, so the reference iterator in the loop below cannot run
        // past its end.
        ASSERT_EQ(flat.size(), reference.size());
        auto it = reference.begin();
        for (const auto& [k, v] : flat) {
            EXPECT_EQ(k, it->first);
            EXPECT_EQ(v, it->second);
            ++it;
        }
    }
}

TEST(QuestionParams, LookupsAndMissingKeys) {
    // The keys are given out of order, to show that the constructor sorts them.
    const QuestionParams p{{"OUT1", "7"}, {"IN2", "4"}, {"IN1", "3"}, {"IN10", "9"}};
    EXPECT_EQ(p.at("IN10"), "9");
    EXPECT_EQ(p.find("IN3"), p.end());
    EXPECT_THROW(p.at("ANS1"), std::out_of_range);
    EXPECT_EQ(p.begin()->first, "IN1");
    EXPECT_EQ((p.begin() + 1)->first, "IN10");  // text order, as the ordered map kept it
}

// A generated question stays packed until something reads it; whichever accessor reads first must
// see the same map as every other, with its hints formatted.
TEST(QuestionParams, AnyFirstReadOfAPackedQuestionSeesTheWholeMap) {
    Random random(4);
    std::string format;
    // Ones with hints of menu keys, of counter pictures, and with ten or more keys of a family.
    for (const char* type : {"AdditionLessThan5", "Column3DigitTimes2DigitWCarryUp",
                             "LiquidCalculationWCarry", "FractionAdditionWCommonDenominator"}) {
        const QuestionParams packed = QuestionGenerator::GenerateQuestionParams(type, format, random);
        ASSERT_TRUE(packed.IsPacked()) << type;
        ASSERT_FALSE(packed.empty()) << type;
        // Only this copy is unpacked, so the original remains the source of the fresh copies made
        // below.
        QuestionParams reference = packed;
        reference.Unpack();
        ASSERT_FALSE(reference.IsPacked());
        ASSERT_TRUE(reference.contains("HINT1")) << type;
        ASSERT_TRUE(reference.contains("IN1") && reference.contains("OUT1")) << type;
        std::vector<std::pair<std::string, std::string>> items(reference.begin(), reference.end());
        // Pairs compare by key first, and keys are distinct, so this checks the key order.
        ASSERT_TRUE(std::is_sorted(items.begin(), items.end())) << type;

        // Each read runs on a packed copy and on an unpacked one, so its own expectations must
        // hold in both states. Three of them also try to change the map, where a wrong order of
        // unpacking and editing could lose the edit or bring an erased key back.
        const std::vector<std::pair<const char*, std::function<void(QuestionParams&)>>> firstReads = {
            {"find", [](QuestionParams& p) { EXPECT_NE(p.find("HINT1"), p.end()); }},
            {"const at",
             [&](QuestionParams& p) { EXPECT_EQ(std::as_const(p).at("OUT1"), reference.at("OUT1")); }},
            {"count", [](QuestionParams& p) { EXPECT_EQ(p.count("IN1"), 1u); }},
            {"size", [&](QuestionParams& p) { EXPECT_EQ(p.size(), reference.size()); }},
            {"iteration", [&](QuestionParams& p) { EXPECT_EQ(p.begin()->first, reference.begin()->first); }},
            {"operator[]", [](QuestionParams& p) { p["IN1"] = "changed"; }},
            {"erase", [](QuestionParams& p) { EXPECT_EQ(p.erase("OUT1"), 1u); }},
            {"emplace", [](QuestionParams& p) { EXPECT_FALSE(p.emplace("HINT1", "other").second); }},
            {"equality", [&](QuestionParams& p) { EXPECT_EQ(p, reference); }},
        };
        for (const auto& [name, read] : firstReads) {
            // Each read needs a new copy, since it unpacks the one it is given.
            QuestionParams p = packed;
            read(p);
            EXPECT_FALSE(p.IsPacked()) << type << ", " << name;
            // The same read is applied to the reference, so that a changed IN1 or an erased OUT1
            // is expected on both sides. The comparison then covers the whole map and not just the
            // key that was read.
            QuestionParams expected = reference;
            read(expected);
            EXPECT_EQ(p, expected) << type << ", first read by " << name;
        }
    }
}

// The pieces of a hint make the text the generator's formatting makes, in the language current
// when the question is read.
TEST(QuestionParams, HintRecipesFormatLikeTheMenuHint) {
    HintRecipes hints;
    // BeginMenu opens a new hint and the arguments after it belong to that hint, while AddText
    // adds a finished one. The calls here make three hints, at indexes 0 to 2.
    hints.BeginMenu("O3", "HINT_SUBTRACT_NUMBERS");
    hints.AddArgument(-12);
    hints.AddArgument("dL");
    hints.AddText("G:\xE2\x97\x8B +\n\xE3\x80\x80 ");
    hints.BeginMenu("G", "HINT_NOT_IN_TABLE");
    ASSERT_EQ(hints.size(), 3u);
    MenuStringManager& menu = MenuStringManager::Instance();
    // The menu language is shared by the whole program, so it is put back after the loop to keep
    // other tests unaffected.
    const Language before = menu.GetMenuLanguage();
    for (Language language : {Language::En, Language::Jp}) {
        menu.SetMenuLanguage(language);
        // The number -12 given to the recipe must come out like the text "-12" given to MenuHint.
        EXPECT_EQ(hints.Format(0), QuestionGenerator::MenuHint("O3", "HINT_SUBTRACT_NUMBERS", {"-12", "dL"}));
        EXPECT_EQ(hints.Format(1), "G:\xE2\x97\x8B +\n\xE3\x80\x80 ");
        EXPECT_EQ(hints.Format(2), "G:HINT_NOT_IN_TABLE");
    }
    menu.SetMenuLanguage(before);
    // Two texts that both dropped the argument would still be equal in the loop, so this checks
    // that the number really appears.
    EXPECT_NE(hints.Format(0).find("12"), std::string::npos);
}

}  // namespace
}  // namespace hm
