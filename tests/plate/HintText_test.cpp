#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"
#include "core/Utf8.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "plate/HintMessage.h"
#include "questions/QuestionGenerator.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// Every distinct hint text the generator writes for a few questions of every type.
std::set<std::string> generatedHints(Language language) {
    MenuStringManager& strings = MenuStringManager::Instance();
    const Language before = strings.GetCurrentLanguage();
    strings.SetMenuLanguage(language);
    std::set<std::string> hints;
    for (const std::string& type : QuestionGenerator::AllTypes()) {
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            Random random(seed);
            std::string format;
            for (const auto& [key, value] : QuestionGenerator::GenerateQuestionParams(type, format, random)) {
                if (key.rfind("HINT", 0) != 0) continue;
                const size_t colon = value.find(':');
                if (colon != std::string::npos && colon + 1 < value.size())
                    hints.insert(value.substr(colon + 1));
            }
        }
    }
    strings.SetMenuLanguage(before);
    return hints;
}

bool isBreakSpace(char32_t cp) {
    return cp == U' ' || cp == 0x3000;
}

bool isDigitCp(char32_t cp) {
    return cp >= U'0' && cp <= U'9';
}

// Where each wrapped line starts in the text, found by walking the laid-out glyphs against it (a
// break drops the spaces it falls on; lines the text itself starts with a newline are left out).
std::vector<size_t> breakPositions(const std::vector<char32_t>& text, const TextLayout& layout) {
    std::vector<size_t> starts;
    size_t at = 0;
    for (size_t li = 0; li < layout.Lines.size(); ++li) {
        const TextLine& line = layout.Lines[li];
        bool newline = false;
        while (li > 0 && at < text.size() && (isBreakSpace(text[at]) || text[at] == U'\n') &&
               (line.Count == 0 || layout.Glyphs[line.First].Cp != text[at])) {
            newline |= text[at] == U'\n';
            ++at;
        }
        if (li > 0 && !newline) starts.push_back(at);
        for (size_t g = line.First; g < line.First + line.Count; ++g) {
            EXPECT_LT(at, text.size());
            if (at >= text.size()) return starts;
            EXPECT_EQ(layout.Glyphs[g].Cp, text[at]) << "a character moved or was lost";
            ++at;
        }
    }
    return starts;
}

// The hint balloon at the sizes it opens at on a phone (a 994-unit card) and a tablet (1320),
// at its smallest and its grown height, with every hint the generator writes in both languages.
TEST(HintText, EveryGeneratedHintBreaksBetweenWordGroupsAndFitsTheBalloon) {
    Engine engine;
    struct Box {
        float W, H;
    };
    const Box boxes[] = {{962, 150}, {962, 300}, {1288, 150}};
    for (Language language : {Language::En, Language::Jp}) {
        const std::set<std::string> hints = generatedHints(language);
        ASSERT_GT(hints.size(), 50u);
        for (const Box& box : boxes) {
            HintMessage& balloon = engine.Root().AddChild<HintMessage>();
            balloon.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {box.W, box.H});
            int wrapped = 0;
            for (const std::string& hint : hints) {
                balloon.Open(hint, box.W, box.H);
                Label& label = *balloon.MessageText;
                const TextLayout& layout = label.Layout();
                const std::string where =
                    hint + " in " + std::to_string(int(box.W)) + "x" + std::to_string(int(box.H));
                EXPECT_LE(layout.Width, label.Size().X + 0.01f) << where;
                EXPECT_LE(layout.Height, label.Size().Y + 0.01f) << where;
                const std::vector<char32_t> text = utf8::Decode(hint);
                wrapped += layout.Lines.size() > 1;
                for (size_t start : breakPositions(text, layout)) {
                    ASSERT_GT(start, 0u) << where;
                    ASSERT_LT(start, text.size()) << where;
                    const char32_t before = text[start - 1];
                    // Only at a space or after 、。！？: never inside a word of kana.
                    EXPECT_TRUE(isBreakSpace(before) ||
                                std::u32string_view(U"、。！？").find(before) != std::u32string_view::npos)
                        << "broke inside a word: " << where;
                    size_t last = start - 1;
                    while (last > 0 && isBreakSpace(text[last])) --last;
                    // Never between an operator and its operand: "14 − / 2" or "14 / − 2" (a sign
                    // named in a sentence, "。> や <", may start a line).
                    auto operandOrOperator = [](char32_t cp) {
                        return isDigitCp(cp) || cp == U'□' || IsOperatorCharacter(cp);
                    };
                    EXPECT_FALSE((IsOperatorCharacter(text[last]) && operandOrOperator(text[start])) ||
                                 (operandOrOperator(text[last]) && IsOperatorCharacter(text[start])))
                        << "broke inside an expression: " << where;
                    EXPECT_FALSE(isDigitCp(text[last]) && isDigitCp(text[start])) << where;
                }
            }
            EXPECT_GT(wrapped, 10) << "too few hints wrapped at " << box.W << " to show anything";
            balloon.Destroy();
        }
    }
}

}  // namespace
}  // namespace hm
