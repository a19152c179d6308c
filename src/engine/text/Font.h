#pragma once
// One TrueType face: metrics for layout and glyph atlases for drawing, optionally with a second
// face for Latin text. The game's Japanese face has fixed-width Latin letters, which makes English
// read like a typewriter; a proportional Latin face draws the letters of English words (scaled to
// the main face's cap height) while kana, kanji, digits and math symbols stay in the main face, so
// the plate's numbers and the line metrics do not change. Glyph indices of the Latin face carry
// LATIN_GLYPH so the two faces share one index space, one cache and one atlas per size.
//
// Sizes are em sizes in the caller's units. Layout works in those units with unhinted metrics, so a
// measurement does not depend on how large the text ends up on screen; drawing picks an atlas baked
// near the final pixel size (see BakeSizeFor) and scales the quads the last few percent.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/RenderList.h"

namespace hm {

class GlyphAtlas;

class Font final {
public:
    // Throws DataError when the bytes are not a font.
    explicit Font(std::vector<uint8_t> ttf, const std::string& name = "font");
    // The same over bytes other faces may share (LoadFile: two faces of one file read it once).
    explicit Font(std::shared_ptr<const std::vector<uint8_t>> ttf, const std::string& name = "font");
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static std::unique_ptr<Font> LoadFile(const std::filesystem::path& path);
    // The game's face (Resources::FontPath()) with its Latin face (Resources::LatinFontPath()) when
    // that is installed, loaded on first use and kept for the run.
    static Font& Default();
    // The main face alone, for text laid out on its even widths (the question plate's cells).
    static Font& MainFace();

    static constexpr int LATIN_GLYPH = 1 << 24;
    // Draws Latin letters from `latin` from now on; nullptr goes back to the main face alone.
    void SetLatinFace(std::unique_ptr<Font> latin);
    bool HasLatinFace() const { return latin != nullptr; }
    // Size of a Latin glyph relative to the em size: the two faces' cap heights made equal.
    float LatinScale() const { return latinScale; }

    // Glyph index of a code point; 0 (the font's "missing" box) when the face lacks it. `previous`
    // is the code point before it in the text: punctuation and spaces follow the face of the letter
    // they come after, so "up!" is all Latin while "0.5" and "レベル 5" keep the main face; a space
    // after a figure is the Latin one, a word space.
    int GlyphIndex(char32_t cp, char32_t previous = 0) const;
    // True for letters the Latin face draws whatever comes before them.
    static bool IsLatinLetter(char32_t cp);
    // True for punctuation and spaces that join the Latin face after a Latin letter.
    static bool IsLatinPunctuation(char32_t cp);
    bool HasGlyph(char32_t cp) const { return GlyphIndex(cp) != 0; }
    // Metrics at em size `size`, y down: Ascent > 0 above the baseline, Descent > 0 below it.
    float Ascent(float size) const { return ascent * size; }
    float Descent(float size) const { return descent * size; }
    float LineGap(float size) const { return lineGap * size; }
    float LineHeight(float size) const { return (ascent + descent) * size; }
    float Advance(int glyph, float size) const;
    // The left and right edges of a glyph's ink at em size `size` from its pen position; both 0
    // for a glyph without ink (a space).
    std::pair<float, float> InkSpan(int glyph, float size) const;
    float Kerning(int glyphA, int glyphB, float size) const;

    // Atlas of glyphs baked at `bakePx` pixels per em, dilated by `outlinePx` pixels when non-zero.
    // One atlas per size bucket and outline, kept within ATLAS_BUDGET_BYTES: making a new one
    // first drops the least recently used atlases that no frame has drawn from since the one
    // before last (so no render list still being drawn points at them), while over the budget.
    // Dropped glyphs bake again on their next use. The reference is good until the next frame.
    GlyphAtlas& Atlas(int bakePx, int outlinePx = 0);
    static constexpr size_t ATLAS_BUDGET_BYTES = size_t{8} << 20;
    // The frame boundary for eviction: called as a render list starts to be built.
    static void NewFrame();
    size_t AtlasCount() const { return atlases.size(); }
    // The atlases' size as the backend holds them (RGBA), which the budget bounds.
    size_t AtlasBytes() const;
    // The bake size used for text that will be `pixelSize` target pixels per em: sizes are bucketed
    // so an animated scale does not bake a new atlas every frame.
    static int BakeSizeFor(float pixelSize);

    // Coverage bitmap of one glyph at `scale` (pixels per font unit), for the atlas.
    struct Bitmap {
        int Width = 0, Height = 0, OffsetX = 0, OffsetY = 0;  // offsets from the pen position, y down
        std::vector<uint8_t> Alpha;
    };
    Bitmap Rasterize(int glyph, float pixelsPerEm) const;

private:
    int ownGlyphIndex(char32_t cp) const;
    float capHeight() const;  // per em, from the bounding box of "H"

    struct Impl;
    std::unique_ptr<Impl> impl;
    std::unique_ptr<Font> latin;
    float latinScale = 1.0f;
    float ascent = 0, descent = 0, lineGap = 0;  // per em
    struct CachedAtlas {
        std::unique_ptr<GlyphAtlas> Atlas;
        uint64_t LastFrame = 0;
    };
    static uint64_t& frameEpoch();
    void evictFor(const std::pair<int, int>& keep);
    std::map<std::pair<int, int>, CachedAtlas> atlases;
    // Lookups are cached: the face's tables are walked once per code point, glyph and pair.
    mutable std::unordered_map<char32_t, int> glyphCache;
    mutable std::unordered_map<int, float> advanceCache;
    mutable std::unordered_map<uint64_t, float> kernCache;
};

}  // namespace hm
