/*
 * Turns a finished text layout into quads in a render list, one per glyph that has something to
 * show, textured from an atlas baked for the size the text has on the target. Draw runs the same
 * pass for the outline and then for the fill, so the fill lies on top. Each pass bakes its glyphs
 * before it emits a quad, because baking can enlarge the atlas and shift the uv of quads already
 * queued in the list.
 */
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace hm {
namespace {

// Growing an atlas rescales the uv of glyphs packed earlier; quads already in this frame's list
// that use it are rescaled the same way so they keep pointing at their glyphs.
void rescaleEmitted(RenderList& list, const Texture& tex, float su, float sv) {
    auto& verts = list.MutableVertices();
    // The two triangles of a quad share two corners, so the index range names those vertices
    // twice; without this set they would be scaled twice.
    std::unordered_set<uint32_t> done;
    for (const RenderBatch& b : list.Batches()) {
        if (b.Tex != &tex) continue;
        for (uint32_t i = b.FirstIndex; i < b.FirstIndex + b.IndexCount; ++i) {
            uint32_t v = list.Indices()[i];
            if (!done.insert(v).second) continue;
            verts[v].U *= su;
            verts[v].V *= sv;
        }
    }
}

void drawPass(RenderList& list, const Affine& xf, Font& font, const TextLayout& layout, const Color& color,
              const ClipRect& clip, int outlinePx) {
    const float pixelSize = layout.Size * xf.Scale();
    if (pixelSize < 1.0f || layout.Glyphs.empty()) return;
    const int bake = Font::BakeSizeFor(pixelSize);
    GlyphAtlas& atlas = font.Atlas(bake, outlinePx);
    // Bake every glyph first so the atlas cannot grow between quads of this text.
    const int w0 = atlas.Tex().Width, h0 = atlas.Tex().Height;
    for (const PlacedGlyph& g : layout.Glyphs) atlas.Get(g.Glyph);
    // Glyphs keep their pixel position when the atlas grows, so uv shrinks by old size over new: a
    // height going from 512 to 1024 turns V 0.8 into 0.4.
    if (atlas.Tex().Width != w0 || atlas.Tex().Height != h0)
        rescaleEmitted(list, atlas.Tex(), static_cast<float>(w0) / static_cast<float>(atlas.Tex().Width),
                       static_cast<float>(h0) / static_cast<float>(atlas.Tex().Height));

    // With a layout size of 40 baked at 80, k is 0.5 and a glyph box 60 bake pixels wide covers 30
    // layout units.
    const float k = layout.Size / static_cast<float>(bake);  // bake pixels → layout units
    const uint8_t r = UnitToByte(color.R), gg = UnitToByte(color.G), b = UnitToByte(color.B),
                  a = UnitToByte(color.A);
    list.SetState(&atlas.Tex(), BlendMode::Alpha, clip);
    for (const PlacedGlyph& pg : layout.Glyphs) {
        const GlyphAtlas::Glyph& g = atlas.Get(pg.Glyph);
        if (g.Empty) continue;
        const Vec2 p0 = xf.Apply({pg.X + g.X0 * k, pg.Baseline + g.Y0 * k});
        const Vec2 p1 = xf.Apply({pg.X + g.X1 * k, pg.Baseline + g.Y0 * k});
        const Vec2 p2 = xf.Apply({pg.X + g.X1 * k, pg.Baseline + g.Y1 * k});
        const Vec2 p3 = xf.Apply({pg.X + g.X0 * k, pg.Baseline + g.Y1 * k});
        const Vertex quad[4] = {{p0.X, p0.Y, g.U0, g.V0, r, gg, b, a},
                                {p1.X, p1.Y, g.U1, g.V0, r, gg, b, a},
                                {p2.X, p2.Y, g.U1, g.V1, r, gg, b, a},
                                {p3.X, p3.Y, g.U0, g.V1, r, gg, b, a}};
        const uint32_t base = list.AddVertices(quad, 4);
        const uint32_t idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        list.AddIndices(idx, 6);
    }
}

}  // namespace

void TextPainter::Draw(RenderList& list, const Affine& toPixels, Font& font, const TextLayout& layout,
                       const Color& color, const ClipRect& clip, float outlineWidth,
                       const Color& outlineColor) {
    if (outlineWidth > 0) {
        const float pixelSize = layout.Size * toPixels.Scale();
        // Must be the bake size drawPass picks, as the radius counts its pixels: width 2 at size
        // 40, baked at 80, gives 4. The lower bound of 1 keeps a thin outline from rounding to 0,
        // the radius of the plain fill.
        const int bake = Font::BakeSizeFor(pixelSize);
        // The outline radius in bake pixels, so it scales with the text.
        const int radius = std::clamp(
            static_cast<int>(std::lround(outlineWidth / layout.Size * static_cast<float>(bake))), 1, 12);
        drawPass(list, toPixels, font, layout, outlineColor, clip, radius);
    }
    drawPass(list, toPixels, font, layout, color, clip, 0);
}

}  // namespace hm
