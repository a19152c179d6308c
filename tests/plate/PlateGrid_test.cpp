/*
 * Checks the arithmetic that turns column and row spacings into plate coordinates and cell sizes.
 * One side of the plate, picked by the axis, is divided by the sum of the spacings in each
 * direction; grid points and cells are then measured with these unit lengths. The origin is the
 * plate's centre with y pointing up, so rows go down from a positive y.
 */
#include <gtest/gtest.h>

#include "plate/PlateGrid.h"

namespace hm {
namespace {

TEST(PlateGrid, UnitLengthsDivideTheSameSideBySpacingSums) {
    // Both spacing lists add up to 4 and the X axis picks the width, so each unit is 400 / 4 = 100
    // and the height of 300 plays no part.
    const PlateGrid grid({1, 2, 1}, {1, 3}, 400, 300, Axis::X);
    EXPECT_FLOAT_EQ(grid.SideLength(), 400);
    EXPECT_FLOAT_EQ(grid.UnitLengthX(), 100);
    EXPECT_FLOAT_EQ(grid.UnitLengthY(), 100);
    EXPECT_FLOAT_EQ(grid.ColumnWidth(1), 200);
    EXPECT_FLOAT_EQ(grid.RowHeight(1), 300);

    // Fitted along Y the plate's height is the side of the square grid for both axes.
    const PlateGrid tall({1, 2, 1}, {1, 3}, 400, 300, Axis::Y);
    EXPECT_FLOAT_EQ(tall.UnitLengthX(), 75);
    EXPECT_FLOAT_EQ(tall.UnitLengthY(), 75);
}

TEST(PlateGrid, GridPointsFollowTheSpacingsFromTheTopLeftCorner) {
    const PlateGrid grid({1, 2, 1}, {1, 3}, 400, 400, Axis::X);
    struct Case {
        float Column, Row, X, Y;
    } cases[] = {
        {0, 0, -200, 200},       {1.5f, 0, 0, 200},  // -200 + 100 + 0.5 × 200
        {0.5f, 0.5f, -150, 150}, {2.5f, 1.5f, 150, -50},
        {3, 2, 200, -200},  // the far edges, where a rule under a sum may end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Column << "," << c.Row);
        const PlatePoint p = grid.GridPoint(c.Column, c.Row);
        EXPECT_FLOAT_EQ(p.X, c.X);
        EXPECT_FLOAT_EQ(p.Y, c.Y);
    }
}

TEST(PlateGrid, CellSizesUnderEachFitOption) {
    const PlateGrid grid({1, 2}, {3, 1}, 600, 600, Axis::X);  // unit x 200, unit y 150
    struct Case {
        int Column, Row;
        FitOption Fit;
        PlateSize Size;
    } cases[] = {
        {1, 0, FitOption::Flexible, {400, 450}},
        {1, 0, FitOption::SquareMinFit, {400, 400}},
        {1, 0, FitOption::SquareVerticalFit, {450, 450}},
        {1, 0, FitOption::SquareHorizontalFit, {400, 400}},
        {0, 1, FitOption::SquareMinFit, {150, 150}},
        {2, 0, FitOption::Flexible, {0, 0}},  // outside the grid
    };
    // Column 1 of row 0 is 400 wide and 450 high: the minimum and horizontal fits give a 400
    // square, the vertical fit a 450 square that is wider than its column.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Column << "," << c.Row << " " << FitOptionName(c.Fit));
        EXPECT_EQ(grid.CellSize(c.Column, c.Row, c.Fit), c.Size);
    }
}

TEST(PlateGrid, WithoutSpacingsNothingIsDividedByZero) {
    const PlateGrid grid({}, {0, 0}, 400, 400, Axis::X);
    EXPECT_FLOAT_EQ(grid.UnitLengthX(), 1);
    EXPECT_FLOAT_EQ(grid.UnitLengthY(), 1);
    EXPECT_FALSE(grid.HasCell(0, 0));
    // With no spacing to walk along, the point stays at the top left corner.
    EXPECT_EQ(grid.GridPoint(2, 1), (PlatePoint{-200, 200}));
}

}  // namespace
}  // namespace hm
