#pragma once
// The squared paper every play and preview is drawn on. One painter, so the play screen, the CLI
// previews and the gallery cannot drift apart.
#include "core/Color.h"
#include "core/Rect.h"

namespace hm {

class ShapeBuilder;

class SquaredPaper final {
public:
    static constexpr float STEP = 60;  // layout units between lines
    static constexpr float LINE = 2;
    // The grid over `r`, from its top-left corner; the paper colour itself is the view's fill.
    static void Paint(ShapeBuilder& shapes, const Rect& r, const Color& tint);
};

}  // namespace hm
