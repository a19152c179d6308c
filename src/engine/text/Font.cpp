#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/text/GlyphAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace hm {

struct Font::Impl {
    std::vector<uint8_t> data;
    stbtt_fontinfo info{};
    float unitsPerEm = 1000;
};

Font::Font(std::vector<uint8_t> ttf, const std::string& name) : impl(std::make_unique<Impl>()) {
    impl->data = std::move(ttf);
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset))
        throw DataError(name + ": not a TrueType font");
    // Em-based sizes, like CSS: a size of 40 puts 40 units between em-square edges.
    impl->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&impl->info, &a, &d, &g);
    ascent = static_cast<float>(a) / impl->unitsPerEm;
    descent = static_cast<float>(-d) / impl->unitsPerEm;
    lineGap = static_cast<float>(g) / impl->unitsPerEm;
}

Font::~Font() = default;

std::unique_ptr<Font> Font::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path.string() + ": cannot open font");
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_unique<Font>(std::move(bytes), path.string());
}

Font& Font::Default() {
    static std::unique_ptr<Font> font = [] {
        std::unique_ptr<Font> f = LoadFile(Resources::FontPath());
        f->SetLatinFace(LoadFile(Resources::LatinFontPath()));
        return f;
    }();
    return *font;
}

Font& Font::MainFace() {
    static std::unique_ptr<Font> font = LoadFile(Resources::FontPath());
    return *font;
}

void Font::SetLatinFace(std::unique_ptr<Font> face) {
    latin = std::move(face);
    latinScale = 1.0f;
    if (latin && latin->capHeight() > 0.0f && capHeight() > 0.0f)
        latinScale = capHeight() / latin->capHeight();
    glyphCache.clear();
    advanceCache.clear();
    kernCache.clear();
    for (const auto& [key, cached] : atlases) Texture::Retire(cached.Atlas->Tex().Id);
    atlases.clear();
}

float Font::capHeight() const {
    const int g = ownGlyphIndex(U'H');
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (g == 0 || !stbtt_GetGlyphBox(&impl->info, g, &x0, &y0, &x1, &y1)) return 0.0f;
    return static_cast<float>(y1) / impl->unitsPerEm;
}

bool Font::IsLatinLetter(char32_t cp) {
    if ((cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z')) return true;
    // Latin-1 Supplement and Latin Extended-A/B letters; × and ÷ are the plate's operators.
    return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
}

bool Font::IsLatinPunctuation(char32_t cp) {
    static constexpr std::u32string_view chars = U" \u00A0!\"&'(),-./:;?\u2018\u2019\u201C\u201D\u2026";
    return chars.find(cp) != std::u32string_view::npos;
}

int Font::ownGlyphIndex(char32_t cp) const {
    auto it = glyphCache.find(cp);
    if (it != glyphCache.end()) return it->second;
    int g = stbtt_FindGlyphIndex(&impl->info, static_cast<int>(cp));
    glyphCache.emplace(cp, g);
    return g;
}

int Font::GlyphIndex(char32_t cp, char32_t previous) const {
    // The main face's space is a figure wide: after a figure it would open a gap in "Played 3 times"
    // that no word space has, so a space there is the Latin face's.
    const bool spaceAfterFigure = (cp == U' ' || cp == U'\u00A0') && previous >= U'0' && previous <= U'9';
    if (latin && (IsLatinLetter(cp) || spaceAfterFigure ||
                  (IsLatinPunctuation(cp) && (IsLatinLetter(previous) || IsLatinPunctuation(previous))))) {
        const int g = latin->ownGlyphIndex(cp);
        if (g != 0) return g | LATIN_GLYPH;
    }
    const int own = ownGlyphIndex(cp);
    // The Japanese face lacks some signs the menus use (the minus sign U+2212 among them); drawing
    // its empty glyph would turn "10 − 4" into "10 ・ 4", so the Latin face stands in where it can.
    if (own == 0 && latin) {
        const int g = latin->ownGlyphIndex(cp);
        if (g != 0) return g | LATIN_GLYPH;
    }
    return own;
}

float Font::Advance(int glyph, float size) const {
    if (glyph & LATIN_GLYPH) return latin ? latin->Advance(glyph & ~LATIN_GLYPH, size * latinScale) : 0.0f;
    auto it = advanceCache.find(glyph);
    if (it == advanceCache.end()) {
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&impl->info, glyph, &adv, &lsb);
        it = advanceCache.emplace(glyph, static_cast<float>(adv) / impl->unitsPerEm).first;
    }
    return it->second * size;
}

std::pair<float, float> Font::InkSpan(int glyph, float size) const {
    if (glyph & LATIN_GLYPH)
        return latin ? latin->InkSpan(glyph & ~LATIN_GLYPH, size * latinScale) : std::pair{0.f, 0.f};
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (glyph == 0 || stbtt_IsGlyphEmpty(&impl->info, glyph) ||
        !stbtt_GetGlyphBox(&impl->info, glyph, &x0, &y0, &x1, &y1))
        return {0.f, 0.f};
    return {static_cast<float>(x0) / impl->unitsPerEm * size,
            static_cast<float>(x1) / impl->unitsPerEm * size};
}

float Font::Kerning(int glyphA, int glyphB, float size) const {
    if (glyphA == 0 || glyphB == 0) return 0;
    if ((glyphA & LATIN_GLYPH) != (glyphB & LATIN_GLYPH)) return 0;  // no pairs across faces
    if (glyphA & LATIN_GLYPH)
        return latin ? latin->Kerning(glyphA & ~LATIN_GLYPH, glyphB & ~LATIN_GLYPH, size * latinScale) : 0.0f;
    // The pair lookup walks the font's tables each time; layout asks for the same pairs constantly.
    const uint64_t key =
        (static_cast<uint64_t>(static_cast<uint32_t>(glyphA)) << 32) | static_cast<uint32_t>(glyphB);
    auto it = kernCache.find(key);
    if (it == kernCache.end())
        it = kernCache
                 .emplace(key, static_cast<float>(stbtt_GetGlyphKernAdvance(&impl->info, glyphA, glyphB)) /
                                   impl->unitsPerEm)
                 .first;
    return it->second * size;
}

int Font::BakeSizeFor(float pixelSize) {
    const float p = std::clamp(pixelSize, 6.0f, 256.0f);
    // Rounded up so glyphs are scaled down a little (sharp) rather than up (soft).
    const auto up = [](float v, int step) {
        return static_cast<int>(std::ceil(v / static_cast<float>(step))) * step;
    };
    if (p <= 24) return up(p, 1);
    if (p <= 48) return up(p, 2);
    if (p <= 96) return up(p, 4);
    if (p <= 160) return up(p, 8);
    return up(p, 16);
}

uint64_t& Font::frameEpoch() {
    static uint64_t epoch = 0;
    return epoch;
}

void Font::NewFrame() {
    ++frameEpoch();
}

size_t Font::AtlasBytes() const {
    size_t bytes = 0;
    for (const auto& [key, cached] : atlases) bytes += cached.Atlas->Tex().Pixels.size();
    return bytes;
}

void Font::evictFor(const std::pair<int, int>& keep) {
    const uint64_t now = frameEpoch();
    size_t bytes = AtlasBytes();
    while (bytes > ATLAS_BUDGET_BYTES) {
        auto oldest = atlases.end();
        for (auto it = atlases.begin(); it != atlases.end(); ++it) {
            // Drawn from in this frame or the last: a render list may still point at it.
            if (it->first == keep || it->second.LastFrame + 2 > now) continue;
            if (oldest == atlases.end() || it->second.LastFrame < oldest->second.LastFrame) oldest = it;
        }
        if (oldest == atlases.end()) return;  // all in use: the working set is what it is
        bytes -= oldest->second.Atlas->Tex().Pixels.size();
        Texture::Retire(oldest->second.Atlas->Tex().Id);
        atlases.erase(oldest);
    }
}

GlyphAtlas& Font::Atlas(int bakePx, int outlinePx) {
    const std::pair<int, int> key{bakePx, outlinePx};
    auto it = atlases.find(key);
    if (it == atlases.end()) {
        evictFor(key);
        it = atlases.emplace(key, CachedAtlas{std::make_unique<GlyphAtlas>(*this, bakePx, outlinePx), 0})
                 .first;
    }
    it->second.LastFrame = frameEpoch();
    return *it->second.Atlas;
}

Font::Bitmap Font::Rasterize(int glyph, float pixelsPerEm) const {
    if (glyph & LATIN_GLYPH)
        return latin ? latin->Rasterize(glyph & ~LATIN_GLYPH, pixelsPerEm * latinScale) : Bitmap{};
    Bitmap b;
    const float scale = pixelsPerEm / impl->unitsPerEm;
    if (stbtt_IsGlyphEmpty(&impl->info, glyph)) return b;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    b.Width = x1 - x0;
    b.Height = y1 - y0;
    b.OffsetX = x0;
    b.OffsetY = y0;
    if (b.Width <= 0 || b.Height <= 0) return Bitmap{};
    b.Alpha.assign(static_cast<size_t>(b.Width) * static_cast<size_t>(b.Height), 0);
    stbtt_MakeGlyphBitmap(&impl->info, b.Alpha.data(), b.Width, b.Height, b.Width, scale, scale, glyph);
    return b;
}

}  // namespace hm
