/*
 * Turns relative column and row spacings into plate positions and cell sizes. The constructor
 * works out one unit length per axis from the shared side, and the other methods multiply spacings
 * by it.
 */
#include "plate/PlateGrid.h"

#include <algorithm>
#include <numeric>

namespace hm {
namespace {

float unitLength(const std::vector<float>& spacings, float side) {
    // Spacings 1, 1, 2 on a side of 400 give a unit of 100.
    const float sum = std::accumulate(spacings.begin(), spacings.end(), 0.0f);
    return sum > 0.0f ? side / sum : 1.0f;
}

// Offset from the grid's leading edge along one axis, extending the end cells beyond the grid.
float offsetAlong(const std::vector<float>& spacings, float unit, float coordinate) {
    if (spacings.empty()) return 0.0f;
    const int last = static_cast<int>(spacings.size()) - 1;
    // The whole part picks the cell and the rest is measured in that cell's width. With spacings
    // 1, 1, 2 and a unit of 100, 2.5 gives 200 + 0.5 * 200 = 300. Coordinate 3 keeps index 2 and
    // gives 400, the far edge, and -1 gives -100.
    const int index = std::clamp(static_cast<int>(coordinate), 0, last);
    float offset = 0.0f;
    for (int i = 0; i < index; ++i) offset += spacings[static_cast<size_t>(i)] * unit;
    return offset + (coordinate - static_cast<float>(index)) * spacings[static_cast<size_t>(index)] * unit;
}

}  // namespace

PlateGrid::PlateGrid(std::vector<float> xs, std::vector<float> ys, float plateWidth, float plateHeight,
                     Axis fitDirection)
    : xSpacings(std::move(xs)), ySpacings(std::move(ys)) {
    side = fitDirection == Axis::X ? plateWidth : plateHeight;
    unitX = unitLength(xSpacings, side);
    unitY = unitLength(ySpacings, side);
}

bool PlateGrid::HasCell(int column, int row) const {
    return column >= 0 && row >= 0 && column < ColumnCount() && row < RowCount();
}

float PlateGrid::ColumnWidth(int column) const {
    if (column < 0 || column >= ColumnCount()) return 0.0f;
    return xSpacings[static_cast<size_t>(column)] * unitX;
}

float PlateGrid::RowHeight(int row) const {
    if (row < 0 || row >= RowCount()) return 0.0f;
    return ySpacings[static_cast<size_t>(row)] * unitY;
}

PlatePoint PlateGrid::GridPoint(float column, float row) const {
    // Columns count from the left edge and rows from the top, so the row offset is subtracted.
    return {-side / 2.0f + offsetAlong(xSpacings, unitX, column),
            side / 2.0f - offsetAlong(ySpacings, unitY, row)};
}

PlateSize PlateGrid::CellSize(int column, int row, FitOption fit) const {
    if (!HasCell(column, row)) return {};
    const float w = ColumnWidth(column);
    const float h = RowHeight(row);
    switch (fit) {
        case FitOption::Flexible:
            return {w, h};
        case FitOption::SquareMinFit: {
            const float m = std::min(w, h);
            return {m, m};
        }
        // The one-sided square fits may reach past their cell: a cell 50 wide and 80 high gives 80
        // × 80 here.
        case FitOption::SquareVerticalFit:
            return {h, h};
        case FitOption::SquareHorizontalFit:
            return {w, w};
    }
    return {w, h};
}

}  // namespace hm
