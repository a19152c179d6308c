/*
 * Builds small question entries into plate layouts and checks the elements that come out: what
 * they show, where they stand, how large they are and whether they are visible at the start. A
 * row's text is read from left to right, each bracketed key taking one column and looking up its
 * value in the question's parameters. Options, links, carries and shapes must be set on the entry
 * before the build, which reads them all in one call. The layout's tables hold indexes that At
 * turns into elements, with -1 standing for no element.
 */
#include <gtest/gtest.h>

#include "core/Log.h"
#include "plate/PlateFixtures.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using test::Build;
using test::MakeEntry;

TEST(PlateLayout, OneRowSumBecomesFiveElementsInFiveColumns) {
    const QuestionEntry entry =
        MakeEntry({"[IN1][PL][IN2][EQ][OUT1]"}, {{"IN1", "3"}, {"IN2", "4"}, {"OUT1", "7"}}, 5);
    const PlateLayout layout = Build(entry);  // 200 units per column

    // Each key is reduced to a single □, so a character's place in the parsed line is also its
    // column, however long the key's name is.
    EXPECT_EQ(layout.ParsedLines, std::vector<std::string>{"□□□□□"});
    EXPECT_TRUE(layout.Letters.empty());
    struct Expected {
        PlateElementKind Kind;
        const char* Key;
        const char* Letter;
        PlateParticle Particle;
        PlateTextColor Color;
    } expected[] = {
        {PlateElementKind::Number, "IN1", "3", PlateParticle::None, PlateTextColor::Default},
        {PlateElementKind::Symbol, "PL", "+", PlateParticle::Plus, PlateTextColor::Default},
        {PlateElementKind::Number, "IN2", "4", PlateParticle::None, PlateTextColor::Default},
        {PlateElementKind::Symbol, "EQ", "=", PlateParticle::Equal, PlateTextColor::Default},
        {PlateElementKind::Blank, "OUT1", "7", PlateParticle::Blank, PlateTextColor::Answered},
    };
    // A blank carries its answer as its letter from the start, here 7 for OUT1, and differs from
    // the given numbers by its kind, its particle and the Answered colour.
    ASSERT_EQ(layout.SpecialLetters.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].Key);
        const PlateElement& e = layout.At(layout.SpecialLetters[i]);
        EXPECT_EQ(e.Kind, expected[i].Kind);
        EXPECT_EQ(e.Key, expected[i].Key);
        EXPECT_EQ(e.Letter, expected[i].Letter);
        EXPECT_EQ(e.Yomigana, "");
        EXPECT_EQ(e.Particle, expected[i].Particle);
        EXPECT_EQ(e.Color, expected[i].Color);
        EXPECT_FLOAT_EQ(e.XIndex, static_cast<float>(i) + 0.5f);
        // The index points at the middle of a column: column 0 has 0.5, which is -500 + 0.5 × 200
        // = -400, and each further column adds 200.
        EXPECT_FLOAT_EQ(e.Position.X, -400.0f + 200.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(e.Position.Y, 0);
        EXPECT_EQ(e.Size, (PlateSize{200, 1000}));  // special elements fill their cell
        EXPECT_TRUE(e.VisibleAtStart);
    }
    EXPECT_EQ(layout.At(layout.QuestionBlanks.at("OUT1")).BlankId, 1);
    EXPECT_EQ(layout.LastQuestionBlankKey, "OUT1");
    EXPECT_EQ(layout.MaxBlankId, 1);
    EXPECT_EQ(layout.FindByKey("IN2"), layout.SpecialLetters[2]);
    EXPECT_EQ(layout.FindByKey("IN9"), -1);
}

TEST(PlateLayout, PlainTextAfterAKeyTakesOneColumnPerCharacter) {
    const QuestionEntry entry = MakeEntry({"[IN1]cm"}, {{"IN1", "12"}}, 3);
    const PlateLayout layout = Build(entry, 300);

    // The value 12 has two characters but its key still takes one column, so c lands in column 1
    // and m in column 2.
    const PlateElement& number = layout.At(layout.InNumbers.at("IN1"));
    EXPECT_FLOAT_EQ(number.XIndex, 0.5f);
    ASSERT_EQ(layout.Letters.size(), 2u);
    const PlateElement& c = layout.At(layout.Letters[0]);
    const PlateElement& m = layout.At(layout.Letters[1]);
    EXPECT_EQ(c.Letter, "c");
    EXPECT_EQ(c.Name, "Question_Letter_x1_y0");
    EXPECT_EQ(m.Letter, "m");
    EXPECT_EQ(m.Name, "Question_Letter_x2_y0");
    EXPECT_FLOAT_EQ(c.Position.X, 0);
    EXPECT_FLOAT_EQ(m.Position.X, 100);
    // Plain letters keep a margin inside their cell; they take the template's colour.
    EXPECT_FLOAT_EQ(c.Size.Width, 90);
    // The cell is 100 × 300, and a plain letter takes 0.9 of it in both directions.
    EXPECT_FLOAT_EQ(c.Size.Height, 270);
    EXPECT_EQ(c.Color, PlateTextColor::Template);
}

TEST(PlateLayout, KanjiWithATwoCharacterReadingGetsSquaresOfWidthOverOnePointEight) {
    QuestionEntry entry = MakeEntry({1, 1}, {1, 1}, {"{算,さん}", ""}, {});
    const PlateLayout layout = Build(entry, 180);  // cells of 90 × 90

    ASSERT_EQ(layout.SpecialLetters.size(), 1u);
    const PlateElement& kanji = layout.At(layout.SpecialLetters[0]);
    EXPECT_EQ(kanji.Kind, PlateElementKind::LetterWithReading);
    EXPECT_EQ(kanji.Letter, "算");
    EXPECT_EQ(kanji.Yomigana, "さん");
    EXPECT_FLOAT_EQ(kanji.XIndex, 0.5f);
    EXPECT_EQ(kanji.Size, (PlateSize{90, 90}));
    ASSERT_EQ(kanji.Reading.size(), 2u);
    EXPECT_EQ(kanji.Reading[0].Text, "さ");
    EXPECT_FLOAT_EQ(kanji.Reading[0].Side, 50);  // min(1.6 × 90 / 2, 90 / 1.8)
    // The two characters stand 1.6 × 90 / 2 = 72 apart although their squares are only 50 wide,
    // which puts their centres at ±36. Vertically, half the cell plus half a square, 45 + 25 = 70,
    // sets the reading directly on top of the kanji's cell.
    EXPECT_FLOAT_EQ(kanji.Reading[0].CenterX, -36);
    EXPECT_FLOAT_EQ(kanji.Reading[1].CenterX, 36);
    EXPECT_FLOAT_EQ(kanji.Reading[1].CenterY, 70);
    // A letter with a reading belongs to no keyed table.
    EXPECT_TRUE(layout.Symbols.empty() && layout.InNumbers.empty() && layout.QuestionBlanks.empty());
}

// One case of the skip test: the options in force, the value given to OUT3, and whether OUT3
// should still become a blank. The name becomes the suffix of the generated test.
struct SkipCase {
    const char* Name;
    // An option lists its key, the flag that suppresses the symbol's particle, the flag that skips
    // a zero, and the name of the fit.
    std::vector<FormatOption> Options;
    const char* Value;
    bool Made;
};

class SkipWhenZero : public ::testing::TestWithParam<SkipCase> {};

TEST_P(SkipWhenZero, ZeroBlanksAreSkippedByTheirOwnOrTheDefaultOption) {
    const SkipCase& c = GetParam();
    QuestionEntry entry =
        MakeEntry({"[OUT3][OUT2][OUT1]"}, {{"OUT1", "4"}, {"OUT2", "1"}, {"OUT3", c.Value}}, 3);
    entry.FormatOptions = c.Options;
    const PlateLayout layout = Build(entry);
    // OUT3 is the leftmost key and yet the last blank when it is made: the last one is the blank
    // with the highest number, not the one furthest to the right.
    EXPECT_EQ(layout.QuestionBlanks.count("OUT3"), c.Made ? 1u : 0u);
    // A skipped blank is not the last; its column stays empty.
    EXPECT_EQ(layout.LastQuestionBlankKey, c.Made ? "OUT3" : "OUT2");
    EXPECT_EQ(layout.MaxBlankId, c.Made ? 3 : 2);
    EXPECT_EQ(layout.ParsedLines[0], "□□□");
    EXPECT_TRUE(layout.Letters.empty());
}

// A blank is skipped only when its value is 0 and the flag is set on its own key or on DEFAULT. A
// 0 without the flag, the flag with a 5, and the flag on OUT2 each leave OUT3 in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkipWhenZero,
    ::testing::Values(
        SkipCase{"NoOptions", {}, "0", true}, SkipCase{"OwnOption", {{"OUT3", false, true, ""}}, "0", false},
        SkipCase{"OwnOptionNonZero", {{"OUT3", false, true, ""}}, "5", true},
        SkipCase{"OtherKeysOption", {{"OUT2", false, true, ""}}, "0", true},
        SkipCase{"DefaultOnly", {{"DEFAULT", false, true, ""}}, "0", false},
        // The default's flag holds whatever the key's own entry says.
        SkipCase{
            "DefaultOverOwnFalse", {{"OUT3", false, false, ""}, {"DEFAULT", false, true, ""}}, "0", false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FormatOptionTable, FlagsAreOredWithTheDefaultAndOwnFitOptionsWin) {
    const FormatOptionTable table({{"OUT1", false, false, "SquareVerticalFit"},
                                   {"DEFAULT", true, false, "SquareMinFit"},
                                   {"OUT1", false, true, "Flexible"},  // shadowed by the first OUT1
                                   {"DEFAULT", false, true, ""},       // only the first default counts
                                   {"OUT2", false, true, ""}});
    // The first OUT1 entry has both flags off, so the particle is suppressed by the default alone.
    // The skip flag stays off because the entries that would set it, the second OUT1 and the
    // second DEFAULT, are not consulted.
    const ResolvedFormatOption out1 = table.For("OUT1");
    EXPECT_TRUE(out1.SuppressSymbolParticle);
    EXPECT_FALSE(out1.SkipWhenZero);
    EXPECT_EQ(out1.FitOption, "SquareVerticalFit");
    // OUT2 has an entry with an empty fit, which counts as no choice and falls back to the
    // default's. IN1 has no entry at all and gets the same fit.
    const ResolvedFormatOption out2 = table.For("OUT2");
    EXPECT_TRUE(out2.SkipWhenZero);
    EXPECT_EQ(out2.FitOption, "SquareMinFit");
    EXPECT_EQ(table.For("IN1").FitOption, "SquareMinFit");

    const FormatOptionTable none(std::vector<FormatOption>{});
    EXPECT_FALSE(none.For("OUT1").SkipWhenZero);
    EXPECT_EQ(none.For("OUT1").FitOption, "");
}

TEST(PlateLayout, FitOptionsSizeElementsAndUnknownOnesAreLogged) {
    QuestionEntry entry = MakeEntry({1, 2}, {3}, {"[IN1][OUT1]"}, {{"IN1", "3"}, {"OUT1", "7"}});
    entry.FormatOptions = {{"DEFAULT", false, false, "SquareMinFit"}, {"OUT1", false, false, "Round"}};
    LogCapture log;
    const PlateLayout layout = Build(entry, 300);  // column widths 100 and 200, row height 300
    // IN1 has no option of its own, so the default squares it to the smaller side of its 100 × 300
    // cell.
    EXPECT_EQ(layout.At(layout.InNumbers.at("IN1")).Size, (PlateSize{100, 100}));
    EXPECT_TRUE(log.HasError("Unknown fit_option:[Round]"));
    // An unknown name still overrides the default: OUT1 ends up Flexible and fills its 200 × 300
    // cell instead of taking SquareMinFit.
    EXPECT_EQ(layout.At(layout.QuestionBlanks.at("OUT1")).Fit, FitOption::Flexible);
    EXPECT_EQ(layout.At(layout.QuestionBlanks.at("OUT1")).Size, (PlateSize{200, 300}));
}

TEST(PlateLayout, KeysWithoutValuesLeaveTheirColumnEmpty) {
    // The capture has to exist before the build, since the missing unit is logged while the layout
    // is being made.
    LogCapture log;
    const QuestionEntry entry =
        MakeEntry({"[IN1][IN2]x[HINT1][OUT2][UT1][SN1]"}, {{"IN1", "3"}, {"HINT1", "G:a"}, {"SN1", "-"}}, 8);
    const PlateLayout layout = Build(entry);
    EXPECT_EQ(layout.ParsedLines[0], "□□x□□□□");
    // IN2 and OUT2 get no element, but their columns are still used up. That keeps x in column 2,
    // where the format put it, with an index of 2.5.
    EXPECT_EQ(layout.InNumbers.count("IN2"), 0u);
    EXPECT_EQ(layout.QuestionBlanks.count("OUT2"), 0u);
    // A key containing "IN" with a value shows it, whatever its family.
    EXPECT_EQ(layout.At(layout.InNumbers.at("HINT1")).Letter, "G:a");
    ASSERT_EQ(layout.Letters.size(), 1u);
    EXPECT_FLOAT_EQ(layout.At(layout.Letters[0]).XIndex, 2.5f);
    // Signs and units always come with the question; a missing one is reported and shows nothing.
    EXPECT_TRUE(log.HasError("Key not found in QuestionsParams:UT1"));
    // Unlike a missing number, the missing unit still gets an element, only with an empty letter,
    // so looking up UT1 in the table works.
    EXPECT_EQ(layout.At(layout.Symbols.at("UT1")).Letter, "");
    EXPECT_EQ(layout.At(layout.Symbols.at("SN1")).Letter, "-");
    EXPECT_EQ(layout.At(layout.Symbols.at("SN1")).Particle, PlateParticle::Minus);
}

TEST(PlateLayout, ALaterSymbolOfTheSameKeyTakesTheTableButBothAreDrawn) {
    const QuestionEntry entry = MakeEntry({"[PL][IN1]", "[PL][IN2]"}, {{"IN1", "1"}, {"IN2", "2"}}, 2);
    const PlateLayout layout = Build(entry);
    // Both plus signs are in the list of special letters, while the table, having one place per
    // key, points at the one in the second row.
    EXPECT_EQ(layout.SpecialLetters.size(), 4u);
    EXPECT_FLOAT_EQ(layout.At(layout.Symbols.at("PL")).YIndex, 1.5f);
}

TEST(PlateLayout, UnitLinksHideUnitsOfEmptyNumbers) {
    QuestionEntry entry =
        MakeEntry({"[IN1][UT1][IN2][UT2][IN3][UT3]"},
                  {{"IN1", "3"}, {"UT1", "m"}, {"IN2", ""}, {"UT2", "cm"}, {"UT3", "mm"}}, 6);
    // Each link names the unit first and then the number it belongs to. The three pairs cover a
    // number with a value, one with an empty value and one with no value at all.
    entry.UnitLinks = {{"UT1", "IN1"}, {"UT2", "IN2"}, {"UT3", "IN3"}};
    const PlateLayout layout = Build(entry);
    EXPECT_TRUE(layout.At(layout.Symbols.at("UT1")).VisibleAtStart);
    EXPECT_FALSE(layout.At(layout.Symbols.at("UT2")).VisibleAtStart);
    EXPECT_FALSE(layout.At(layout.Symbols.at("UT3")).VisibleAtStart);  // its number was never made
    EXPECT_EQ(layout.At(layout.Symbols.at("UT1")).Particle, PlateParticle::None);
}

TEST(PlateLayout, ElementsWaitingForABlankAndCarryMarksStartHidden) {
    QuestionEntry entry =
        MakeEntry({"", "[IN2][IN1]", "[OUT2][OUT1]"},
                  {{"IN1", "5"}, {"IN2", "0"}, {"OUT1", "8"}, {"OUT2", "7"}, {"CARRY1", "9"}}, 2);
    // A link names the waiting element first and then the blank it waits for, so IN2 starts
    // hidden. NoSuchKey matches no element and must not disturb the build.
    entry.AppearTimingLinks = {{"IN2", "OUT1"}, {"NoSuchKey", "OUT1"}};
    // A carry names its own key, the element it replaces and the next carry, followed by its
    // column and row, the offsets within them and its relative size.
    entry.CarryFormats = {{"CARRY1", "IN2", "", 0, 0, 0.25f, 0.5f, 0.5f},
                          {"CARRY2", "IN1", "", 1, 0, 0, 0, 1}};
    const PlateLayout layout = Build(entry, 200);

    EXPECT_FALSE(layout.At(layout.InNumbers.at("IN2")).VisibleAtStart);
    EXPECT_TRUE(layout.At(layout.InNumbers.at("IN1")).VisibleAtStart);
    ASSERT_EQ(layout.Carries.size(), 1u);  // CARRY2 has no value
    const PlateElement& mark = layout.At(layout.Carries.at("CARRY1"));
    EXPECT_EQ(mark.Kind, PlateElementKind::CarryMark);
    EXPECT_FALSE(mark.VisibleAtStart);
    EXPECT_EQ(mark.Color, PlateTextColor::Answered);
    EXPECT_EQ(mark.ReplacedElement, layout.InNumbers.at("IN2"));
    // Offsets are added to the middle of the cell: 0 + 0.5 + 0.25 = 0.75 across and 0 + 0.5 + 0.5
    // = 1.0 down. With columns of 100 that is -100 + 75 = -25, and with rows of 200 / 3 it is one
    // row below the top edge at 100.
    EXPECT_FLOAT_EQ(mark.XIndex, 0.75f);
    EXPECT_FLOAT_EQ(mark.YIndex, 1.0f);
    EXPECT_FLOAT_EQ(mark.Position.X, -25);
    EXPECT_NEAR(mark.Position.Y, 100 - 200.0f / 3, 1e-3);
    // The cell is that of the truncated index (column 0, row 1), scaled by the mark's relative size.
    EXPECT_FLOAT_EQ(mark.Size.Width, 50);
    EXPECT_NEAR(mark.Size.Height, 100.0f / 3, 1e-3);
}

TEST(PlateLayout, CarryChainsLinkOnlyMarksThatExist) {
    QuestionEntry entry = MakeEntry(
        {"[IN3][IN2][IN1]"},
        {{"IN1", "5"}, {"IN2", "0"}, {"IN3", "3"}, {"CARRY1", "5"}, {"CARRY2", "9"}, {"CARRY3", "2"}}, 3);
    entry.CarryFormats = {{"CARRY1", "IN1", "CARRY2", 2, 0, 0, 0, 1},
                          {"CARRY2", "IN2", "CARRY3", 1, 0, 0, 0, 1},
                          {"CARRY3", "IN3", "CARRY4", 0, 0, 0, 0, 1}};
    const PlateLayout layout = Build(entry);
    // CARRY1 names a mark that is listed after it, so the links must also work forwards through
    // the list.
    EXPECT_EQ(layout.At(layout.Carries.at("CARRY1")).NextCarryElement, layout.Carries.at("CARRY2"));
    EXPECT_EQ(layout.At(layout.Carries.at("CARRY2")).NextCarryElement, layout.Carries.at("CARRY3"));
    // CARRY4 is named as the next mark but has neither a format nor a value, so the chain ends
    // here with -1.
    EXPECT_EQ(layout.At(layout.Carries.at("CARRY3")).NextCarryElement, -1);
}

TEST(PlateLayout, LinesAreDrawnAtOnceUnlessTheyWaitForABlank) {
    QuestionEntry entry = MakeEntry({1, 1, 1, 1}, {1, 1}, {"[IN1]", "[OUT1]"}, {{"IN1", "1"}, {"OUT1", "1"}});
    // A shape gives its key and type, then the column and row where it starts, the column and row
    // where it ends, and its width.
    entry.ShapeFormats = {{"SumLine", "line", 0.5f, 1, 4, 1, 0.06f},
                          {"Later", "line", 0, 0, 1, 1, 0.1f},
                          {"Bow", "arc", 0, 0, 1, 1, 0.1f},
                          {"Star", "star", 0, 0, 1, 1, 0.1f}};
    entry.AppearTimingLinks = {{"Later", "OUT1"}};
    LogCapture log;
    const PlateLayout layout = Build(entry, 400);
    // Only SumLine is left of the four. Later waits for OUT1, the arc is not among the initial
    // shapes and logs no error, and the star is reported as unknown.
    ASSERT_EQ(layout.InitialShapes.size(), 1u);
    EXPECT_EQ(layout.InitialShapes[0].Key, "SumLine");
    // Columns are 100 wide and rows 200 high here, so column 0.5 of row 1 is -200 + 50 = -150
    // across and 200 - 200 = 0 up.
    EXPECT_EQ(layout.InitialShapes[0].From, (PlatePoint{-150, 0}));
    EXPECT_EQ(layout.InitialShapes[0].To, (PlatePoint{200, 0}));  // the grid's right edge
    EXPECT_FLOAT_EQ(layout.InitialShapes[0].Width, 0.06f);
    EXPECT_TRUE(log.HasError("Unknown shape format:star"));
    EXPECT_EQ(log.CountErrorsStartingWith("Unknown shape format:"), 1);
}

TEST(PlateLayout, ElementsOutsideTheGridAreReported) {
    LogCapture log;
    const QuestionEntry entry = MakeEntry({1}, {1}, {"[IN1]x"}, {{"IN1", "1"}});
    const PlateLayout layout = Build(entry);
    // The key fills the only column and pushes x into column 1, outside the grid. The letter is
    // still made, so its index stays valid, but it has no cell to take a size from.
    EXPECT_EQ(log.CountErrorsStartingWith("Element outside the plate grid in Fixture: x"), 1);
    EXPECT_EQ(layout.At(layout.Letters[0]).Size, (PlateSize{0, 0}));
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// What the plate shows a child in words and units, apart from what the question stores.
TEST(PlateLayoutWords, TheRemainderWordFollowsTheLanguageAndKilogramsAreWrittenKg) {
    MenuStringManager& strings = MenuStringManager::Instance();
    // The language is held by a shared instance, so it is remembered here and put back below;
    // otherwise later tests would build their plates in English.
    const Language before = strings.GetCurrentLanguage();
    const QuestionEntry entry =
        test::MakeEntry({"[IN1][DV][IN2][EQ][OUT1]あまり[OUT2]"},
                        {{"IN1", "7"}, {"IN2", "2"}, {"OUT1", "3"}, {"OUT2", "1"}}, 9);
    auto plainLetters = [](const PlateLayout& layout) {
        std::vector<std::string> letters;
        for (int i : layout.Letters) letters.push_back(layout.At(i).Letter);
        return letters;
    };
    strings.SetMenuLanguage(Language::Jp);
    EXPECT_EQ(plainLetters(test::Build(entry, 900)), (std::vector<std::string>{"あ", "ま", "り"}));
    strings.SetMenuLanguage(Language::En);
    const PlateLayout english = test::Build(entry, 900);
    // The entry is the same one as before. The build itself swaps the Japanese word for R, and
    // three letters become a single element.
    ASSERT_EQ(plainLetters(english), std::vector<std::string>{"R"});
    // One word across the three columns: centred on the middle one, as wide as the three.
    const PlateElement& word = english.At(english.Letters.front());
    // Five keys come before the word, so it covers columns 5 to 7 and its middle is 6.5. Each
    // column is 900 / 9 = 100 wide.
    EXPECT_NEAR(word.Position.X, english.Grid.GridPoint(6.5f, 0.5f).X, 1e-3);
    EXPECT_NEAR(word.Size.Width, 3 * 100 * PlateLayout::PLAIN_LETTER_SCALE, 1e-3);
    strings.SetMenuLanguage(before);

    QuestionEntry weight =
        test::MakeEntry({"[IN1][UT1][PL][IN2][EQ][OUT1]"},
                        {{"IN1", "3Kg200g"}, {"UT1", "Kg"}, {"IN2", "5"}, {"OUT1", "Kg"}}, 6);
    const PlateLayout layout = test::Build(weight, 600);
    // The unit is rewritten inside a longer value too, not only where it stands alone as in UT1.
    EXPECT_EQ(layout.At(layout.InNumbers.at("IN1")).Letter, "3kg200g");
    EXPECT_EQ(layout.At(layout.Symbols.at("UT1")).Letter, "kg");
    // The stored answer is the generator's, so a typed answer is judged against it unchanged.
    EXPECT_EQ(layout.At(layout.QuestionBlanks.at("OUT1")).Letter, "Kg");
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// A short sum grows to read large on the card; a column sum that fills its square already stays.
TEST(PlateLayoutSide, ShortQuestionsGrowWithinTheFrameAndTallOnesKeepTheSquare) {
    const float width = 1000, height = 700, margin = 30;
    // This is the side of a plate that just fits the frame's height, 700 - 2 × 30 = 640.
    const float square = height - 2 * margin;
    // The sum sits in a thin middle row between two tall empty ones, and the spaces around it take
    // up the outer columns, so little of the square is drawn on.
    const QuestionEntry sum =
        test::MakeEntry({1, 1, 1, 1, 1, 1, 1}, {4, 1, 4}, {"", " [IN1][PL][OUT1][EQ][IN2] ", ""},
                        {{"IN1", "8"}, {"OUT1", "2"}, {"IN2", "10"}});
    const float grown = PlateLayout::PlateSideInFrame(sum, width, height, margin);
    // The side must pass 768, which is more than the frame's height of 700. That is allowed
    // because the limits below apply to what is drawn, not to the empty rows.
    EXPECT_GT(grown, square * 1.2f);
    // The extent is measured on a layout built at the grown side, since positions and sizes scale
    // with it.
    const PlateExtent box = PlateLayout::Build(sum, grown, grown).DrawnExtent();
    EXPECT_LE(box.Right - box.Left, PlateLayout::GROWN_WIDTH_SHARE * width + 1e-2);
    EXPECT_LE(box.Top - box.Bottom, PlateLayout::GROWN_HEIGHT_SHARE * height + 1e-2);
    EXPECT_LE(box.Top, height / 2 - margin + 1e-2);

    const QuestionEntry column = test::MakeEntry(
        {"[IN1][IN2]", "[IN3][IN4]", "[OUT1][OUT2]"},
        {{"IN1", "2"}, {"IN2", "3"}, {"IN3", "4"}, {"IN4", "5"}, {"OUT1", "6"}, {"OUT2", "8"}}, 2);
    // Two columns and three rows with a key in every cell already use the whole square, so the
    // side stays at 640.
    EXPECT_FLOAT_EQ(PlateLayout::PlateSideInFrame(column, width, height, margin), square);
}

}  // namespace
}  // namespace hm
