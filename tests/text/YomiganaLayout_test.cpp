/*
 * Checks the placing of small reading characters above a letter, the splitting of a text into
 * letter and reading, and the parsing of fit option names. The layout cases give a reading and a
 * letter width and list the expected squares, measured from the centre of the letter. The tests
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "text/FitOption.h"
#include "text/YomiganaLayout.h"

namespace hm {
namespace {

struct ReadingCase {
    const char* Reading;
    float Width;
    float Side;
    // Each character is centred in an equal slot of 1.6 W / n, even where its square is smaller.
    // For two kana at width 90 the slot is 72, so the centres are -36 and 36 while the side stays
    // 50.
    std::vector<float> CentersX;
    // Half the letter plus half the square, so the square rests on the top edge: 45 + 25 = 70 for
    // a side of 50.
    float CenterY;
};

class YomiganaGlyphs : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(YomiganaGlyphs, SpansAtMostOnePointSixWidthsCentredAboveTheLetter) {
    const ReadingCase& c = GetParam();
    const std::vector<YomiganaGlyph> glyphs = YomiganaLayout::Layout(c.Reading, c.Width);
    // This stops the test on a wrong count, so the loop cannot read past the expected centres.
    ASSERT_EQ(glyphs.size(), c.CentersX.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(glyphs[i].Side, c.Side);
        // A centre can be exactly 0, where a comparison relative to the size of the value would be
        // too strict.
        EXPECT_NEAR(glyphs[i].CenterX, c.CentersX[i], 1e-4);
        EXPECT_FLOAT_EQ(glyphs[i].CenterY, c.CenterY);
        EXPECT_EQ(glyphs[i].Name, "Yomigana_Letter_" + std::to_string(i));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, YomiganaGlyphs,
                         ::testing::Values(
                             // One kanji read with two kana: squares of W / 1.8, not 1.6 W / 2.
                             ReadingCase{"さん", 90, 50, {-36, 36}, 70}, ReadingCase{"た", 90, 50, {0}, 70},
                             // From three characters on the span decides: 1.6 W / n.
                             ReadingCase{"さんすう", 90, 36, {-54, -18, 18, 54}, 63},
                             ReadingCase{"かける", 90, 48, {-48, 0, 48}, 69}, ReadingCase{"", 90, 0, {}, 0}),
                         [](const auto& info) {
                             // Test names must be unique within the suite; the index keeps two
                             // cases with equally many glyphs apart.
                             return "Glyphs" + std::to_string(info.param.CentersX.size()) + "_" +
                                    std::to_string(info.index);
                         });

// Each kana takes three bytes in UTF-8, so counting bytes would give twelve glyphs here instead of
// four.
TEST(YomiganaGlyphNames, GlyphsCarryOneCharacterEachEvenForMultibyteText) {
    const std::vector<YomiganaGlyph> glyphs = YomiganaLayout::Layout("けいさん", 100);
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[0].Text, "け");
    EXPECT_EQ(glyphs[3].Text, "ん");
}

TEST(LetterAndReadingSplit, SplitsAtTheFirstCommaOnly) {
    struct Case {
        const char* Text;
        const char* Letter;
        const char* Reading;
    } cases[] = {
        {"算,さん", "算", "さん"}, {"12,", "12", ""}, {"a,b,c", "a", "b,c"}, {"7", "7", ""}, {",x", "", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const LetterAndReading split = YomiganaLayout::Split(c.Text);
        EXPECT_EQ(split.Letter, c.Letter);
        EXPECT_EQ(split.Yomigana, c.Reading);
    }
}

TEST(FitOptionName, KnownNamesApplyAndUnknownOnesAreLoggedAndIgnored) {
    struct Case {
        const char* Name;
        FitOption Expected;
        bool Known;
    } cases[] = {
        {"", FitOption::Flexible, true},
        {"Flexible", FitOption::Flexible, true},
        {"SquareMinFit", FitOption::SquareMinFit, true},
        {"SquareVerticalFit", FitOption::SquareVerticalFit, true},
        {"SquareHorizontalFit", FitOption::SquareHorizontalFit, true},
        {"squareminfit", FitOption::SquareVerticalFit, false},  // case matters; the old value stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LogCapture log;
        // Starting from a value other than Flexible shows that the empty name really writes
        // Flexible, while an unknown name leaves the option alone.
        FitOption option = FitOption::SquareVerticalFit;
        EXPECT_EQ(ApplyFitOptionName(c.Name, option), c.Known);
        EXPECT_EQ(option, c.Expected);
        EXPECT_EQ(log.HasError(std::string("Unknown fit_option:[") + c.Name + "]"), !c.Known);
    }
}

}  // namespace
}  // namespace hm
