#pragma once
// Glyphs of one face at one bake size, packed into one RGBA texture on demand.
//
// The texture starts small and doubles when a glyph no longer fits; its Version then changes so the
// backend uploads it again, and the uv of every glyph packed so far are rescaled. At the largest size
// the atlas starts over (every glyph is baked again on its next use).
#include <unordered_map>

#include "engine/RenderList.h"

namespace hm {

class Font;

class GlyphAtlas final {
public:
    static constexpr int INITIAL_SIZE = 256;
    static constexpr int MAX_SIZE = 4096;

    GlyphAtlas(const Font& font, int bakePx, int outlinePx);

    struct Glyph {
        // Box relative to the pen position at bake size (pixels, y down) and its place in the texture.
        float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
        float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
        bool Empty = true;  // spaces: nothing to draw
    };
    const Glyph& Get(int glyphIndex);
    const Texture& Tex() const { return tex; }
    int BakeSize() const { return bakePx; }
    int OutlineSize() const { return outlinePx; }
    int GlyphCount() const { return static_cast<int>(glyphs.size()); }

private:
    bool place(int w, int h, int& x, int& y);
    void grow();

    const Font& font;
    int bakePx;
    int outlinePx;
    Texture tex;
    std::unordered_map<int, Glyph> glyphs;
    int shelfX = 0, shelfY = 0, shelfH = 0;
};

}  // namespace hm
