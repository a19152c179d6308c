#pragma once
// Arranges its active children in a row, a column or a grid inside its rectangle less padding
// (keypads, button rows, lists of captions). Children are placed by their offsets against the
// group's top-left corner; a child with Layout.IgnoreLayout is left alone. The layout is redone
// every frame in Update and whenever DoLayout is called.
#include <string>

#include "engine/View.h"

namespace hm {

class LayoutGroup : public View {
public:
    enum class Kind { Horizontal, Vertical, Grid };

    explicit LayoutGroup(std::string name = {}, Kind kind = Kind::Horizontal);

    Kind Arrangement;
    float PaddingLeft = 0, PaddingTop = 0, PaddingRight = 0, PaddingBottom = 0;
    float Spacing = 0;  // between children along the row or column
    // Where the children sit in space they do not fill: (0, 0) top-left, (0.5, 0.5) centred.
    Vec2 ChildAlignment{0, 0};
    // Row and column: the group sets the children's size along that axis from their Layout alone
    // (minimum, preferred — unset counts as the minimum — and flexible share); otherwise each
    // child keeps its own size.
    bool ControlWidth = false, ControlHeight = false;
    // With control: every child takes a share of the spare space (at least weight 1) and, across
    // the axis, the full available size.
    bool ExpandWidth = false, ExpandHeight = false;
    // Grid: every child is CellSize, rows filled left to right; Columns 0 fits as many as the width allows.
    Vec2 CellSize{100, 100};
    Vec2 GridSpacing{0, 0};
    int Columns = 0;

    void DoLayout();
    void Update(float dt) override;

private:
    void layoutLine(int axis);
    void layoutGrid();
};

}  // namespace hm
