#pragma once
// Turns a TextLayout into textured quads of a glyph atlas.
#include "engine/RenderList.h"
#include "engine/shapes/Geometry.h"
#include "engine/text/TextLayout.h"

namespace hm {

class Font;

class TextPainter final {
public:
    // `toPixels` maps the layout's units to target pixels; the atlas is chosen for the resulting
    // pixel size. `outlineWidth` (layout units, 0 for none) draws a dilated copy in `outlineColor`
    // underneath.
    static void Draw(RenderList& list, const Affine& toPixels, Font& font, const TextLayout& layout,
                     const Color& color, const ClipRect& clip = {}, float outlineWidth = 0,
                     const Color& outlineColor = {});
};

}  // namespace hm
