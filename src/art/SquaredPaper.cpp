/*
 * Draws the grid as thin filled strips, the vertical lines first and then the horizontal ones.
 */
#include "art/SquaredPaper.h"

#include "art/Palette.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

void SquaredPaper::Paint(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const Color line = palette::GRID * tint;
    // The bound is inclusive: a width of 120 gets lines at 0, 60 and 120.
    for (float x = 0; x <= r.W; x += STEP) sb.FillRect(r.X + x, r.Y, LINE, r.H, line);
    for (float y = 0; y <= r.H; y += STEP) sb.FillRect(r.X, r.Y + y, r.W, LINE, line);
}

}  // namespace hm
