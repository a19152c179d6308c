/*
 * Computes a position and size for each participating child and writes them as offsets. Update
 * runs DoLayout, which picks the line or the grid routine; one line routine serves rows and
 * columns by taking the axis as an index, 0 for X and 1 for Y. Children that are inactive or ask
 * to be ignored take no room.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hm {
namespace {

float& comp(Vec2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}
float comp(const Vec2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}

// Overwrites the child's anchors and offsets, so values set on it by hand last only until the next
// layout.
void placeChild(View& child, Vec2 min, Vec2 size) {
    child.AnchorMin = child.AnchorMax = {0, 0};
    child.OffsetMin = min;
    child.OffsetMax = min + size;
}

}  // namespace

LayoutGroup::LayoutGroup(std::string name, Kind kind) : View(std::move(name)), Arrangement(kind) {}

void LayoutGroup::Update(float) {
    DoLayout();
}

void LayoutGroup::DoLayout() {
    switch (Arrangement) {
        case Kind::Horizontal:
            layoutLine(0);
            break;
        case Kind::Vertical:
            layoutLine(1);
            break;
        case Kind::Grid:
            layoutGrid();
            break;
    }
}

// Settles the lengths along the axis first, then places the children one after another and sizes
// them across it.
void LayoutGroup::layoutLine(int axis) {
    const int cross = 1 - axis;
    std::vector<View*> kids;
    for (auto& c : Children()) {
        if (c->IsActiveSelf() && !c->Layout.IgnoreLayout) kids.push_back(c.get());
    }
    // An empty list must stop here: n - 1 below is unsigned and would wrap to a huge spacing
    // total.
    if (kids.empty()) return;
    Vec2 avail{LocalRect().W - PaddingLeft - PaddingRight, LocalRect().H - PaddingTop - PaddingBottom};
    avail = {std::max(0.0f, avail.X), std::max(0.0f, avail.Y)};
    const bool control[2] = {ControlWidth, ControlHeight};
    const bool expand[2] = {ExpandWidth, ExpandHeight};
    auto minOf = [](const View& v, int a) { return a == 0 ? v.Layout.MinWidth : v.Layout.MinHeight; };
    // Under control a child's size comes from its Layout alone: falling back to its current size
    // would feed the group's own last result back into it.
    auto prefOf = [&](const View& v, int a) {
        float p = a == 0 ? v.Layout.PreferredWidth : v.Layout.PreferredHeight;
        return std::max(p, minOf(v, a));
    };
    auto flexOf = [&](const View& v, int a) {
        float f = a == 0 ? v.Layout.FlexibleWidth : v.Layout.FlexibleHeight;
        return expand[a] ? std::max(1.0f, f) : f;
    };

    const size_t n = kids.size();
    std::vector<float> length(n);
    float spacingTotal = Spacing * static_cast<float>(n - 1);
    float sumPref = 0, sumMin = 0, sumFlex = 0;
    for (size_t i = 0; i < n; ++i) {
        length[i] = control[axis] ? prefOf(*kids[i], axis) : comp(kids[i]->Size(), axis);
        sumPref += length[i];
        sumMin += control[axis] ? minOf(*kids[i], axis) : length[i];
        sumFlex += control[axis] ? flexOf(*kids[i], axis) : 0.0f;
    }
    float room = comp(avail, axis) - spacingTotal;
    float spare = room - sumPref;
    if (control[axis] && spare > 0 && sumFlex > 0) {
        // Weights split the spare room: with 300 spare and weights 1 and 2, the children grow by
        // 100 and 200. Nothing is then left for the alignment to shift.
        for (size_t i = 0; i < n; ++i) length[i] += spare * flexOf(*kids[i], axis) / sumFlex;
        spare = 0;
    } else if (control[axis] && spare < 0) {
        // Too little room: shrink every child from preferred towards its minimum alike.
        float t = sumPref > sumMin ? std::clamp((room - sumMin) / (sumPref - sumMin), 0.0f, 1.0f) : 0.0f;
        // With preferred sizes 100 and 200, minimums 50 and 100 and a room of 225, t is (225 -
        // 150) / (300 - 150) = 0.5, which gives 75 and 150. In a room below the summed minimums t
        // is 0, and the children overflow at their minimum sizes.
        for (size_t i = 0; i < n; ++i) {
            float mn = minOf(*kids[i], axis);
            length[i] = mn + (length[i] - mn) * t;
        }
        spare = 0;
    }
    // Unfilled length moves the whole run: 40 spare at alignment 0.5 starts it 20 further in. A
    // run that is too long starts at the padding.
    float at = (axis == 0 ? PaddingLeft : PaddingTop) + std::max(0.0f, spare) * comp(ChildAlignment, axis);
    const float crossStart = cross == 0 ? PaddingLeft : PaddingTop;
    const float crossRoom = comp(avail, cross);
    for (size_t i = 0; i < n; ++i) {
        View& k = *kids[i];
        float width;
        if (!control[cross]) {
            width = comp(k.Size(), cross);
        } else if (expand[cross]) {
            width = crossRoom;
        } else {
            // The room wins over the child's minimum across the axis.
            width = std::min(prefOf(k, cross), crossRoom);
        }
        Vec2 min, size;
        comp(min, axis) = at;
        comp(size, axis) = length[i];
        comp(min, cross) = crossStart + (crossRoom - width) * comp(ChildAlignment, cross);
        comp(size, cross) = width;
        placeChild(k, min, size);
        at += length[i] + Spacing;
    }
}

void LayoutGroup::layoutGrid() {
    std::vector<View*> kids;
    for (auto& c : Children()) {
        if (c->IsActiveSelf() && !c->Layout.IgnoreLayout) kids.push_back(c.get());
    }
    if (kids.empty()) return;
    Vec2 avail{LocalRect().W - PaddingLeft - PaddingRight, LocalRect().H - PaddingTop - PaddingBottom};
    int cols = Columns;
    if (cols <= 0) {
        float step = CellSize.X + GridSpacing.X;
        // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: width
        // 430, cell 100 and gap 10 give 440 / 110 = 4 columns.
        cols = step > 0 ? static_cast<int>(std::floor((avail.X + GridSpacing.X) / step)) : 1;
    }
    // Capped at the number of children, so that a single short row is aligned by its real width;
    // at least 1, since the row count divides by it.
    cols = std::max(1, std::min(cols, static_cast<int>(kids.size())));
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    int rows = (static_cast<int>(kids.size()) + cols - 1) / cols;
    Vec2 block{static_cast<float>(cols) * CellSize.X + static_cast<float>(cols - 1) * GridSpacing.X,
               static_cast<float>(rows) * CellSize.Y + static_cast<float>(rows - 1) * GridSpacing.Y};
    // The block is aligned as a whole, so a short last row still begins at the block's left edge.
    Vec2 start{PaddingLeft + std::max(0.0f, avail.X - block.X) * ChildAlignment.X,
               PaddingTop + std::max(0.0f, avail.Y - block.Y) * ChildAlignment.Y};
    for (size_t i = 0; i < kids.size(); ++i) {
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        Vec2 min{start.X + static_cast<float>(c) * (CellSize.X + GridSpacing.X),
                 start.Y + static_cast<float>(r) * (CellSize.Y + GridSpacing.Y)};
        placeChild(*kids[i], min, CellSize);
    }
}

}  // namespace hm
