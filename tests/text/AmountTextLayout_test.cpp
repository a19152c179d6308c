#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "text/AmountTextLayout.h"

namespace hm {
namespace {

TEST(AmountTextLayout, OnlyTextsWithUnitLettersAreAmounts) {
    EXPECT_TRUE(AmountTextLayout::HasUnits("4m20cm"));
    EXPECT_TRUE(AmountTextLayout::HasUnits("dL"));
    EXPECT_FALSE(AmountTextLayout::HasUnits("180+10"));
    EXPECT_FALSE(AmountTextLayout::HasUnits("3.5"));
    EXPECT_FALSE(AmountTextLayout::HasUnits("あまり"));
}

TEST(AmountTextLayout, DigitsFillTheHeightAndUnitsAreSmallerOnTheSameBaseline) {
    const Font& font = Font::MainFace();
    const float h = 100;
    const AmountText amount = AmountTextLayout::Layout(font, "4m20cm", 50, h);
    ASSERT_EQ(amount.Runs.size(), 4u);
    const char* texts[] = {"4", "m", "20", "cm"};
    const float digitSize = h / font.LineHeight(1.0f);
    float x = amount.Left;
    for (size_t i = 0; i < amount.Runs.size(); ++i) {
        const AmountRun& run = amount.Runs[i];
        SCOPED_TRACE(run.Text);
        EXPECT_EQ(run.Text, texts[i]);
        EXPECT_EQ(run.IsUnit, i % 2 == 1);
        EXPECT_FLOAT_EQ(run.Size, run.IsUnit ? digitSize * AmountTextLayout::UNIT_SCALE : digitSize);
        // Runs follow each other without gaps or overlaps.
        EXPECT_NEAR(run.CenterX - run.Width / 2, x, 1e-3);
        x += run.Width;
        // Baseline measured from the element's top is the digits' for every run.
        const float top = run.CenterY + run.Height / 2;
        EXPECT_NEAR(h / 2 - top + font.Ascent(run.Size), font.Ascent(digitSize), 1e-3);
    }
    // The size comes from the height, not the 50-wide cell: the amount runs over it, centred.
    EXPECT_GT(amount.Width, 50);
    EXPECT_NEAR(amount.Left, -amount.Width / 2, 1e-3);
    EXPECT_LT(amount.Runs[1].Width, amount.Runs[0].Width);
}

TEST(AmountTextLayout, AUnitOnItsOwnHugsTheLeftEdge) {
    const AmountText unit = AmountTextLayout::Layout(Font::MainFace(), "cm", 80, 100);
    ASSERT_EQ(unit.Runs.size(), 1u);
    EXPECT_TRUE(unit.Runs[0].IsUnit);
    EXPECT_FLOAT_EQ(unit.Left, -40);
    EXPECT_LT(unit.Width, 80);
}

}  // namespace
}  // namespace hm
