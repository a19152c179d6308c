// A damaged or cut-off copy of a face must stop with one clear error before the rasteriser reads
// its offsets; the packaged faces themselves pass the same check.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "core/Resources.h"
#include "engine/text/Font.h"

namespace hm {
namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector, which the
// size check in the damage test catches.
std::vector<uint8_t> shippedFace() {
    std::ifstream in(Resources::FontPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The directory record of a table: its offset into the file.
size_t recordOf(const std::vector<uint8_t>& d, const char* tag) {
    // All numbers in the file are big-endian. The table count is in bytes 4 and 5; after the
    // 12-byte header come records of 16 bytes: tag, checksum, offset, length. Callers therefore
    // add 8 to the result to reach a table's offset field.
    const size_t count = static_cast<size_t>(d[4] << 8 | d[5]);
    for (size_t i = 0; i < count; ++i)
        if (std::equal(tag, tag + 4, d.begin() + static_cast<long>(12 + 16 * i))) return 12 + 16 * i;
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with record
    // 0.
    ADD_FAILURE() << "no table " << tag;
    return 0;
}
uint32_t read32(const std::vector<uint8_t>& d, size_t at) {
    return static_cast<uint32_t>(d[at] << 24 | d[at + 1] << 16 | d[at + 2] << 8 | d[at + 3]);
}
void write32(std::vector<uint8_t>& d, size_t at, uint32_t v) {
    // Writes the highest byte first, with shifts of 24, 16, 8 and 0, so that read32 gives the same
    // value back.
    for (int i = 0; i < 4; ++i) d[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

TEST(FontTables, ThePackagedFacesLoad) {
    EXPECT_NO_THROW(Font::LoadFile(Resources::FontPath()));
    EXPECT_NO_THROW(Font::LoadFile(Resources::LatinFontPath()));
}

// The check asks for no more than a face needs: the smallest face of our own making passes it.
TEST(FontTables, ASmallFaceOfOurOwnLoadsAndMapsItsOneLetter) {
    const auto font = Font::LoadFile(HATCHMATH_TEST_DIR "/../fuzz/corpus/font/tiny-square.ttf");
    EXPECT_EQ(font->GlyphIndex(U'0'), 1);
    // A character the face does not map gives glyph 0, the missing glyph, and not an error.
    EXPECT_EQ(font->GlyphIndex(U'1'), 0);
    EXPECT_FLOAT_EQ(font->Advance(1, 1000), 600);
}

TEST(FontTables, ADamagedOrCutOffFaceIsOneClearErrorNamingTheFile) {
    const std::vector<uint8_t> face = shippedFace();
    // The cases cut to fixed sizes and overwrite fixed places, so they only mean something on a
    // full-sized face.
    ASSERT_GT(face.size(), 100000u);
    struct Case {
        const char* Name;
        std::function<void(std::vector<uint8_t>&)> Damage;
        const char* Error;
    };
    const Case cases[] = {
        {"cut to a few bytes", [](auto& d) { d.resize(8); }, "shorter than a font header"},
        {"cut in half", [](auto& d) { d.resize(d.size() / 2); }, "runs past the end of the file"},
        {"a directory longer than the file",
         [](auto& d) {
             // 65535 records of 16 bytes would need over a million bytes, and the file is cut to
             // 4000.
             d[4] = 0xFF;
             d[5] = 0xFF;
             d.resize(4000);
         },
         "table directory runs past the end"},
        {"a table far past the end", [](auto& d) { write32(d, recordOf(d, "glyf") + 8, 0xFFFFFFF0u); },
         "table 'glyf' runs past the end"},
        {"no horizontal metrics",
         [](auto& d) {
             // Two steps: the directory record gives the table's offset, then bytes 34 and 35 of
             // the table hold the number of horizontal metrics.
             const size_t hhea = read32(d, recordOf(d, "hhea") + 8);
             d[hhea + 34] = d[hhea + 35] = 0;
         },
         "no horizontal metrics"},
        {"a glyph count beyond its offsets",
         [](auto& d) {
             const size_t maxp = read32(d, recordOf(d, "maxp") + 8);
             // Claims 65535 glyphs while the table of glyph offsets keeps its length, so the two
             // no longer agree.
             d[maxp + 4] = d[maxp + 5] = 0xFF;
         },
         "shorter than its glyph count"},
        {"a character map outside its table",
         [](auto& d) { write32(d, read32(d, recordOf(d, "cmap") + 8) + 8, 0x7FFFFFF0u); },
         "character map 0 lies outside table 'cmap'"},
        {"not a font at all", [](auto& d) { std::fill(d.begin(), d.begin() + 64, uint8_t{'x'}); },
         "unknown version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case damages its own copy, otherwise the faults would add up and a later case could
        // stop with an earlier case's error.
        std::vector<uint8_t> damaged = face;
        c.Damage(damaged);
        try {
            Font font(std::move(damaged), "damaged.ttf");
            // Reached only when the constructor returned without throwing.
            ADD_FAILURE() << "the damaged face loaded";
        } catch (const DataError& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the start, so this checks the prefix: the
            // message must open with the name given to the constructor.
            EXPECT_EQ(message.rfind("damaged.ttf: not a usable TrueType font (", 0), 0u) << message;
            EXPECT_NE(message.find(c.Error), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace hm
