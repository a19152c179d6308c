#pragma once
// The plate's grid: columns and rows of relative spacings fitted into one square side L.
//
// Plate coordinates have their origin at the plate's centre, x to the right and y upwards; row 0 is
// the top row. Grid coordinates (column, row) are real numbers: 1.5 is the middle of column 1.
#include <vector>

#include "text/FitOption.h"

namespace hm {

enum class Axis { X = 0, Y = 1 };

struct PlatePoint {
    float X = 0;
    float Y = 0;
    bool operator==(const PlatePoint&) const = default;
};

struct PlateSize {
    float Width = 0;
    float Height = 0;
    bool operator==(const PlateSize&) const = default;
};

class PlateGrid final {
public:
    PlateGrid() = default;
    // L is plateWidth when fitting along X, plateHeight along Y; both axes use the same L, so the
    // grid is an L × L square whatever the plate's own aspect.
    PlateGrid(std::vector<float> xSpacings, std::vector<float> ySpacings, float plateWidth, float plateHeight,
              Axis fitDirection);

    float SideLength() const { return side; }
    // 1 while there is nothing to divide by (no spacings, or spacings summing to 0).
    float UnitLengthX() const { return unitX; }
    float UnitLengthY() const { return unitY; }
    int ColumnCount() const { return static_cast<int>(xSpacings.size()); }
    int RowCount() const { return static_cast<int>(ySpacings.size()); }
    bool HasCell(int column, int row) const;

    float ColumnWidth(int column) const;  // 0 outside the grid
    float RowHeight(int row) const;

    // Plate position of a grid coordinate. Within the grid this is the piecewise-linear map of the
    // spacings; outside (a shape ending on the right edge at column = ColumnCount, or bad data) the
    // nearest column or row is extended instead of reading past the spacing list.
    PlatePoint GridPoint(float column, float row) const;

    // Size of cell (column, row) under a fit option; 0 × 0 outside the grid.
    PlateSize CellSize(int column, int row, FitOption fit) const;

private:
    std::vector<float> xSpacings;
    std::vector<float> ySpacings;
    float side = 0;
    float unitX = 1;
    float unitY = 1;
};

}  // namespace hm
