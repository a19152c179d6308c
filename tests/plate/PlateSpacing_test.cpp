// How the shipped layouts space and size what they draw, measured with the plate's own face the way
// a label fits its text into its box: a short number sits as close to its sign as a long one, an
// answer is never squeezed smaller than the numbers it comes from, carries are big enough to read
// and keep clear of the digits and rules, and a fraction sum is centred at a fraction's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "plate/PlateLayout.h"
#include "plate/PlayScreenLayout.h"
#include "questions/QuestionFormatTables.h"
#include "questions/QuestionLoader.h"
#include "text/AmountTextLayout.h"

namespace hm {
namespace {

constexpr float PLATE = 1000.0f;
// The play card of a phone (1080-unit canvas, 1920 high) and of a 3:4 tablet window.
constexpr float PHONE_FRAME_W = 1080 * (play_screen::CARD_RIGHT - play_screen::CARD_LEFT);
constexpr float PHONE_FRAME_H = 1920 * (play_screen::PLATE_BOTTOM - play_screen::PLATE_TOP);

// What a label with best fit draws for `text` in the element's box: its font size and the
// horizontal run of its glyphs (centred in the box).
struct Drawn {
    float Size = 0;
    float Left = 0, Right = 0;
    float Top = 0, Bottom = 0;  // the line box, plate coordinates (y up)
};

Drawn drawn(const PlateElement& e, const std::string& text) {
    const Font& face = Font::MainFace();
    TextLayoutOptions options;
    options.H = HAlign::Center;
    const float size = BestFitSize(face, text, e.Size.Width, e.Size.Height, 12, 400, options);
    const float width = MeasureText(face, text, size).Width;
    const float height = face.LineHeight(size);
    return {size, e.Position.X - width / 2, e.Position.X + width / 2, e.Position.Y + height / 2,
            e.Position.Y - height / 2};
}

Drawn drawn(const PlateElement& e) {
    return drawn(e, e.Letter);
}

const QuestionEntry& format(const std::string& name) {
    static const auto formats = QuestionFormatTables::LoadFormatTable();
    for (const QuestionEntry& entry : formats->Entries) {
        if (entry.FormatName == name) return entry;
    }
    throw std::runtime_error("no layout " + name);
}

QuestionEntry withValues(const std::string& name, QuestionParams params) {
    QuestionEntry entry = format(name);
    entry.QuestionParams = std::move(params);
    return entry;
}

const PlateElement& element(const PlateLayout& layout, const std::string& key) {
    const int index = layout.FindByKey(key);
    if (index < 0) throw std::runtime_error("no element " + key);
    return layout.At(index);
}

// Every generated question of every type, a few each.
std::vector<QuestionEntry> generatedQuestions(int perType) {
    Random random(31);
    QuestionLoader loader(random);
    std::vector<QuestionEntry> all;
    for (const QuestionTypeToFormatEntry& type : QuestionFormatTables::LoadTypeTable()->Entries) {
        CourseParam course;
        course.CourseEntry.Types.push_back({type.QuestionType});
        loader.LoadSingleQuestionList(course);
        for (int q = 0; q < perType && q < static_cast<int>(loader.ActiveEntries.size()); ++q)
            all.push_back(loader.ActiveEntries[static_cast<size_t>(q)]);
    }
    return all;
}

bool isColumnLayout(const QuestionEntry& entry) {
    return entry.FormatName.rfind("Column_", 0) == 0;
}

// [SECTION] A short number next to its sign

struct GapCase {
    const char* Format;
    const char* Number;  // the number whose length changes
    const char* Sign;    // the symbol beside it
    QuestionParams Short, Long;
};

class ShortNumberGap : public ::testing::TestWithParam<GapCase> {};

// The air between a number's glyphs and its sign's glyphs, in units of the grid (the plate side
// over the spacings), so layouts of different widths compare.
float gap(const GapCase& c, const QuestionParams& params) {
    const PlateLayout layout = PlateLayout::Build(withValues(c.Format, params), PLATE, PLATE);
    const Drawn number = drawn(element(layout, c.Number));
    const Drawn sign = drawn(element(layout, c.Sign));
    const float between = sign.Left > number.Right ? sign.Left - number.Right : number.Left - sign.Right;
    return between / layout.Grid.UnitLengthX();
}

TEST_P(ShortNumberGap, IsTheGapOfATwoDigitNumber) {
    const GapCase& c = GetParam();
    const float shortGap = gap(c, c.Short);
    const float longGap = gap(c, c.Long);
    EXPECT_NEAR(shortGap, longGap, 0.04f) << c.Format << " " << c.Number;
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLayouts, ShortNumberGap,
    ::testing::Values(GapCase{"Div_2Terms_S",
                              "IN1",
                              "DV",
                              {{"IN1", "0"}, {"IN2", "6"}, {"OUT1", "0"}},
                              {{"IN1", "18"}, {"IN2", "6"}, {"OUT1", "3"}}},
                      GapCase{"Add_3Terms_S",
                              "IN1",
                              "PL",
                              {{"IN1", "2"}, {"IN2", "8"}, {"IN3", "6"}, {"OUT1", "16"}},
                              {{"IN1", "12"}, {"IN2", "8"}, {"IN3", "6"}, {"OUT1", "26"}}},
                      GapCase{"Sub_2Terms_S",
                              "IN2",
                              "MN",
                              {{"IN1", "15"}, {"IN2", "7"}, {"OUT1", "8"}},
                              {{"IN1", "15"}, {"IN2", "12"}, {"OUT1", "3"}}},
                      GapCase{"Mul_2Terms_L",
                              "IN2",
                              "ML",
                              {{"IN1", "600"}, {"IN2", "9"}, {"OUT1", "5400"}},
                              {{"IN1", "600"}, {"IN2", "90"}, {"OUT1", "54000"}}}),
    [](const auto& info) { return std::string(info.param.Format) + "_" + info.param.Number; });

// Closing up a column keeps the grid the same square, so nothing else moves or shrinks.
TEST(PlateSpacing, ClosingUpAShortNumberKeepsTheGridAndCentresTheRow) {
    const QuestionEntry fresh = withValues("Div_2Terms_S", {{"IN1", "0"}, {"IN2", "6"}, {"OUT1", "0"}});
    const QuestionEntry full = withValues("Div_2Terms_S", {{"IN1", "18"}, {"IN2", "6"}, {"OUT1", "3"}});
    const PlateLayout closed = PlateLayout::Build(fresh, PLATE, PLATE);
    const PlateLayout wide = PlateLayout::Build(full, PLATE, PLATE);
    EXPECT_FLOAT_EQ(closed.Grid.UnitLengthX(), wide.Grid.UnitLengthX());
    const PlateExtent box = closed.DrawnExtent();
    EXPECT_NEAR(box.Left + box.Right, wide.DrawnExtent().Left + wide.DrawnExtent().Right, 1.0f);
    EXPECT_FLOAT_EQ(element(closed, "OUT1").Size.Width, element(wide, "OUT1").Size.Width);
}

// [SECTION] Answers at the size of the numbers they come from

TEST(PlateSpacing, AnswerDigitsAreNotSmallerThanTheGivenDigits) {
    for (const QuestionEntry& entry : generatedQuestions(25)) {
        const PlateLayout layout = PlateLayout::Build(entry, PLATE, PLATE);
        float given = std::numeric_limits<float>::infinity();
        for (const auto& [key, index] : layout.InNumbers) {
            const PlateElement& e = layout.At(index);
            // Amounts are typeset with their units and sized by their row, not by best fit.
            if (e.Letter.empty() || AmountTextLayout::HasUnits(e.Letter)) continue;
            given = std::min(given, drawn(e).Size);
        }
        if (!std::isfinite(given)) continue;
        for (const auto& [key, index] : layout.QuestionBlanks) {
            const PlateElement& blank = layout.At(index);
            EXPECT_GE(drawn(blank).Size, 0.97f * given)
                << entry.FormatName << ": " << key << " \"" << blank.Letter << "\"";
        }
    }
}

// [SECTION] Carries

TEST(PlateSpacing, CarriesAreReadableAndClearOfDigitsAndRules) {
    for (const QuestionEntry& entry : generatedQuestions(10)) {
        if (!isColumnLayout(entry)) continue;
        const PlateLayout layout = PlateLayout::Build(entry, PLATE, PLATE);
        float digit = 0;
        for (const auto& [key, index] : layout.InNumbers)
            digit = std::max(digit, drawn(layout.At(index)).Size);
        ASSERT_GT(digit, 0) << entry.FormatName;
        for (const auto& [name, index] : layout.Carries) {
            const PlateElement& mark = layout.At(index);
            const Drawn carry = drawn(mark, "1");
            EXPECT_GE(carry.Size, 0.6f * digit) << entry.FormatName << " " << name;
            for (const PlateElement& other : layout.Elements) {
                if (other.Kind != PlateElementKind::Number && other.Kind != PlateElementKind::Blank) continue;
                const Drawn d = drawn(other, "8");
                const bool apart = carry.Right <= d.Left || d.Right <= carry.Left || carry.Bottom >= d.Top ||
                                   d.Bottom >= carry.Top;
                EXPECT_TRUE(apart) << entry.FormatName << ": " << name << " on " << other.Key;
            }
            auto crosses = [&](const PlateLine& line) {
                const float y = line.From.Y, half = 0.05f * layout.Grid.UnitLengthY();
                const bool under = carry.Right > std::min(line.From.X, line.To.X) &&
                                   carry.Left < std::max(line.From.X, line.To.X);
                return under && carry.Bottom < y + half && carry.Top > y - half;
            };
            for (const ShapeFormat& shape : entry.ShapeFormats) {
                if (auto line = PlateLayout::DescribeShape(shape, layout.Grid)) {
                    EXPECT_FALSE(crosses(*line)) << entry.FormatName << ": " << name << " on " << shape.Key;
                }
            }
        }
    }
}

// [SECTION] Column layouts

// The sign stands right beside the widest number, as on squared paper, however many digits the
// answer has.
TEST(PlateSpacing, AColumnSignStandsNextToItsWidestNumber) {
    for (const QuestionEntry& entry : generatedQuestions(3)) {
        if (!isColumnLayout(entry)) continue;
        const PlateLayout layout = PlateLayout::Build(entry, PLATE, PLATE);
        float leftmost = std::numeric_limits<float>::infinity();
        for (const auto& [key, index] : layout.InNumbers)
            leftmost = std::min(leftmost, layout.At(index).XIndex);
        for (const auto& [key, index] : layout.Symbols)
            EXPECT_FLOAT_EQ(layout.At(index).XIndex, leftmost - 1) << entry.FormatName;
    }
}

// On a tablet's wide card a column question fills the card's height, the pen's room beside it; on
// a phone's card it keeps its square and the room below it.
TEST(PlateSpacing, ColumnQuestionsGrowOnAWideCard) {
    const QuestionEntry column = withValues("Column_Mul_2By2", {{"IN1", "8"},
                                                                {"IN2", "5"},
                                                                {"IN3", "1"},
                                                                {"IN4", "7"},
                                                                {"OUT1", "8"},
                                                                {"OUT2", "5"},
                                                                {"OUT3", "0"},
                                                                {"OUT4", "6"},
                                                                {"OUT5", "0"},
                                                                {"OUT6", "4"},
                                                                {"OUT7", "8"},
                                                                {"OUT8", "1"},
                                                                {"OUT9", "1"},
                                                                {"OUT10", "4"},
                                                                {"CARRY4", "5"},
                                                                {"CARRY7", "1"}});
    const play_screen::Arrangement tablet = play_screen::Arrange({1440, 1920});
    const float wideW = 1440 * (tablet.CardMax.X - tablet.CardMin.X);
    const float wideH = 1920 * (tablet.CardMax.Y - tablet.CardMin.Y);
    const float margin = play_screen::PLATE_MARGIN;
    const float wide = PlateLayout::PlateSideInFrame(column, wideW, wideH, margin);
    EXPECT_GT(wide, (wideH - 2 * margin) * 1.05f);
    const PlateExtent box = PlateLayout::Build(column, wide, wide).DrawnExtent();
    EXPECT_LE(box.Top, wideH / 2 - margin + 0.5f);
    EXPECT_GE(box.Bottom, -wideH / 2 + margin - 0.5f);
    EXPECT_LE(box.Right - box.Left, 0.5f * wideW);
    EXPECT_FLOAT_EQ(PlateLayout::PlateSideInFrame(column, PHONE_FRAME_W, PHONE_FRAME_H, margin),
                    PHONE_FRAME_H - 2 * margin);
}

// [SECTION] Fractions

// What shows while the child works: the fraction sum without the "= 1" that waits for it.
PlateExtent shownAtStart(const PlateLayout& layout) {
    PlateLayout shown = layout;
    shown.Elements.clear();
    for (const PlateElement& e : layout.Elements)
        if (e.VisibleAtStart) shown.Elements.push_back(e);
    return shown.DrawnExtent();
}

TEST(PlateSpacing, AFractionSumIsCentredAtAFractionsSize) {
    auto onCard = [](const QuestionEntry& entry) {
        const float side =
            PlateLayout::PlateSideInFrame(entry, PHONE_FRAME_W, PHONE_FRAME_H, play_screen::PLATE_MARGIN);
        return PlateLayout::Build(entry, side, side);
    };
    const PlateLayout difference = onCard(
        withValues("Fraction_Sub",
                   {{"IN1", "7"}, {"IN2", "5"}, {"IN3", "7"}, {"IN4", "2"}, {"OUT1", "7"}, {"OUT2", "3"}}));
    const float fractionDigit = drawn(element(difference, "IN1")).Size;
    // 2/7 + 3/7: no "= 1" follows, so nothing waits off to the right.
    const PlateLayout sum = onCard(
        withValues("Fraction_Add",
                   {{"IN1", "7"}, {"IN2", "2"}, {"IN3", "7"}, {"IN4", "3"}, {"OUT1", "7"}, {"OUT2", "5"}}));
    EXPECT_EQ(sum.FindByKey("EQ2"), -1);
    const PlateExtent box = shownAtStart(sum);
    EXPECT_NEAR((box.Left + box.Right) / 2, 0, 8.0f);
    EXPECT_NEAR(drawn(element(sum, "IN1")).Size, fractionDigit, 0.05f * fractionDigit);
    // 3/7 + 4/7 = 7/7 = 1: the whole row is centred once the "= 1" shows, its digits no smaller.
    const PlateLayout whole = onCard(withValues("Fraction_Add", {{"IN1", "7"},
                                                                 {"IN2", "3"},
                                                                 {"IN3", "7"},
                                                                 {"IN4", "4"},
                                                                 {"OUT1", "7"},
                                                                 {"OUT2", "7"},
                                                                 {"OUT3", "1"}}));
    const PlateExtent all = whole.DrawnExtent();
    EXPECT_NEAR((all.Left + all.Right) / 2, 0, 8.0f);
    EXPECT_GE(drawn(element(whole, "OUT3")).Size, 0.97f * drawn(element(whole, "IN1")).Size);
}

}  // namespace
}  // namespace hm
