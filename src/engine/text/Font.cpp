#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string_view>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/text/GlyphAtlas.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace hm {
namespace {

uint32_t be16(const std::vector<uint8_t>& d, uint64_t at) {
    return static_cast<uint32_t>(d[at] << 8 | d[at + 1]);
}
uint32_t be32(const std::vector<uint8_t>& d, uint64_t at) {
    return be16(d, at) << 16 | be16(d, at + 2);
}

struct TableSpan {
    uint64_t Offset = 0, Length = 0;
    bool Found = false;
};

// stb_truetype trusts every offset and count in the file. Our faces come from Debian's font
// packages, so only a damaged or truncated copy (or a stray $HATCHMATH_FONT) is expected: before stb
// sees the bytes, every table the loader and the metrics read (the directory, head, hhea, maxp,
// hmtx, loca, cmap's subtables, kern) is checked to lie inside the file with the sizes its counts
// need. The outlines in glyf and the GPOS kerning are still read as they are.
void checkTables(const std::vector<uint8_t>& d, const std::string& name) {
    const uint64_t size = d.size();
    const auto fail = [&](const std::string& why) {
        throw DataError(name + ": not a usable TrueType font (" + why + ")");
    };
    if (size < 12) fail("shorter than a font header");
    uint64_t start = 0;
    if (be32(d, 0) == 0x74746366) {  // "ttcf": a collection; stb reads its first face
        if (size < 16 || be32(d, 8) == 0) fail("an empty font collection");
        start = be32(d, 12);
        if (start + 12 > size) fail("the collection's first face lies past the end of the file");
    }
    const uint32_t version = be32(d, start);
    if (version != 0x00010000 && version != 0x74727565 && version != 0x4F54544F && version != 0x00020000)
        fail("unknown version");
    const uint64_t count = be16(d, start + 4);
    if (start + 12 + 16 * count > size) fail("the table directory runs past the end of the file");
    std::map<std::string, TableSpan> tables;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t record = start + 12 + 16 * i;
        const std::string tag(reinterpret_cast<const char*>(d.data() + record), 4);
        const TableSpan span{be32(d, record + 8), be32(d, record + 12), true};
        if (span.Offset + span.Length > size)
            fail("table '" + tag + "' runs past the end of the file (" + std::to_string(span.Offset) + " + " +
                 std::to_string(span.Length) + " > " + std::to_string(size) + " bytes)");
        tables[tag] = span;
    }
    const auto need = [&](const char* tag, uint64_t least) -> const TableSpan& {
        const TableSpan& t = tables[tag];
        if (!t.Found) fail(std::string("no '") + tag + "' table");
        if (t.Length < least) fail(std::string("table '") + tag + "' is too short");
        return t;
    };
    const TableSpan& head = need("head", 54);
    const TableSpan& hhea = need("hhea", 36);
    const TableSpan& maxp = need("maxp", 6);
    const TableSpan& hmtx = need("hmtx", 0);
    const TableSpan& cmap = need("cmap", 4);
    const uint64_t glyphs = be16(d, maxp.Offset + 4);
    const uint64_t longMetrics = be16(d, hhea.Offset + 34);
    if (longMetrics == 0) fail("no horizontal metrics");
    if (hmtx.Length < 4 * longMetrics + 2 * (glyphs > longMetrics ? glyphs - longMetrics : 0))
        fail("table 'hmtx' is shorter than its glyph count");
    if (tables["glyf"].Found) {
        const TableSpan& loca = need("loca", 0);
        const uint32_t format = be16(d, head.Offset + 50);
        if (format > 1) fail("unknown 'loca' format");
        const uint64_t step = format ? 4 : 2;
        if (loca.Length < (glyphs + 1) * step) fail("table 'loca' is shorter than its glyph count");
        uint64_t previous = 0;
        for (uint64_t g = 0; g <= glyphs; ++g) {
            const uint64_t at = loca.Offset + g * step;
            const uint64_t offset = format ? be32(d, at) : be16(d, at) * uint64_t{2};
            // A glyph that is not empty starts with its 10-byte box.
            if (offset < previous || offset > tables["glyf"].Length ||
                (offset > previous && offset - previous < 10))
                fail("glyph " + std::to_string(g ? g - 1 : 0) + " lies outside table 'glyf'");
            previous = offset;
        }
    } else if (!tables["CFF "].Found) {
        fail("no outlines");
    }
    // Every character map, with the arrays stb's lookups walk; the map stb picks (Unicode, or
    // Windows' Unicode encodings) must be of a format it reads, or it stops on an assertion.
    const uint64_t maps = be16(d, cmap.Offset + 2);
    if (4 + 8 * maps > cmap.Length) fail("table 'cmap' is shorter than its list of maps");
    for (uint64_t m = 0; m < maps; ++m) {
        const uint64_t record = cmap.Offset + 4 + 8 * m;
        const uint32_t platform = be16(d, record), encoding = be16(d, record + 2);
        const bool picked = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const uint64_t at = be32(d, record + 4);
        const auto mapFail = [&](const char* why) { fail("character map " + std::to_string(m) + " " + why); };
        if (at + 6 > cmap.Length) mapFail("lies outside table 'cmap'");
        const uint64_t map = cmap.Offset + at, room = cmap.Length - at;
        const uint32_t format = be16(d, map);
        // Formats 0, 4 and 6 give their length in 16 bits, 12 and 13 in 32.
        if (format == 0 || format == 4 || format == 6) {
            if (be16(d, map + 2) > room) mapFail("is longer than table 'cmap'");
        }
        switch (format) {
            case 0:
                if (room < 6 + 256 || be16(d, map + 2) > 6 + 256) mapFail("is cut short");
                break;
            case 4: {
                if (room < 14) mapFail("is cut short");
                const uint64_t segments = be16(d, map + 6) / 2;
                if (segments == 0 || room < 16 + 8 * segments) mapFail("is cut short");
                // The binary search steps by these; only the values the count implies keep it inside.
                uint64_t range = 2;
                uint32_t selector = 0;
                while (range * 2 <= segments * 2) range *= 2, ++selector;
                if (be16(d, map + 8) != range || be16(d, map + 10) != selector ||
                    be16(d, map + 12) != segments * 2 - range)
                    mapFail("has a search header that does not fit its segments");
                // A segment that maps through the glyph array must find all its entries in the table.
                for (uint64_t seg = 0; seg < segments; ++seg) {
                    const uint64_t last = be16(d, map + 14 + 2 * seg);
                    const uint64_t first = be16(d, map + 16 + 2 * segments + 2 * seg);
                    const uint64_t rangeAt = map + 16 + 6 * segments + 2 * seg;
                    const uint64_t offset = be16(d, rangeAt);
                    if (offset != 0 && last >= first &&
                        rangeAt + offset + 2 * (last - first) + 2 > map + room)
                        mapFail("points outside its table");
                }
                break;
            }
            case 6:
                if (room < 10 || room < 10 + 2 * uint64_t{be16(d, map + 8)}) mapFail("is cut short");
                break;
            case 12:
            case 13:
                if (room < 16 || room < 16 + 12 * uint64_t{be32(d, map + 12)}) mapFail("is cut short");
                break;
            default:
                if (picked) mapFail("is of a format this game does not read");
                break;
        }
    }
    if (const TableSpan& kern = tables["kern"]; kern.Found) {
        if (kern.Length < 4) fail("table 'kern' is too short");
        if (be16(d, kern.Offset + 2) > 0 &&
            (kern.Length < 18 || kern.Length < 18 + 6 * uint64_t{be16(d, kern.Offset + 10)}))
            fail("table 'kern' is shorter than its pairs");
    }
}

}  // namespace

struct Font::Impl {
    std::shared_ptr<const std::vector<uint8_t>> data;
    stbtt_fontinfo info{};
    float unitsPerEm = 1000;
};

Font::Font(std::vector<uint8_t> ttf, const std::string& name)
    : Font(std::make_shared<const std::vector<uint8_t>>(std::move(ttf)), name) {}

Font::Font(std::shared_ptr<const std::vector<uint8_t>> ttf, const std::string& name)
    : impl(std::make_unique<Impl>()) {
    impl->data = ttf ? std::move(ttf) : std::make_shared<const std::vector<uint8_t>>();
    const std::vector<uint8_t>& bytes = *impl->data;
    checkTables(bytes, name);
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, bytes.data(), offset))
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
    // The game's face is read for two fonts (with and without its Latin face): a file already read
    // for a face still alive is shared, not read again (3 MiB a copy).
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<const std::vector<uint8_t>>> read;
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<const std::vector<uint8_t>> bytes = read[path].lock();
    if (!bytes) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) throw DataError(path.string() + ": cannot open font");
        // Read at its size: growing a buffer while reading leaves it up to twice as large.
        const std::streamoff size = in.tellg();
        if (size < 0) throw DataError(path.string() + ": cannot read font");
        std::vector<uint8_t> file(static_cast<size_t>(size));
        in.seekg(0);
        if (!in.read(reinterpret_cast<char*>(file.data()), size))
            throw DataError(path.string() + ": cannot read font");
        bytes = std::make_shared<const std::vector<uint8_t>>(std::move(file));
        read[path] = bytes;
    }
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
    // A character map may name a glyph the font does not have; its metrics would be read from
    // past the end of the table.
    if (g < 0 || g >= impl->info.numGlyphs) g = 0;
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

namespace {

// What an atlas takes where it is drawn from: the backend's RGBA copy, four times its own.
size_t drawnBytes(const Texture& tex) {
    return static_cast<size_t>(tex.Width) * static_cast<size_t>(tex.Height) * 4;
}

}  // namespace

size_t Font::AtlasBytes() const {
    size_t bytes = 0;
    for (const auto& [key, cached] : atlases) bytes += drawnBytes(cached.Atlas->Tex());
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
        bytes -= drawnBytes(oldest->second.Atlas->Tex());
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
