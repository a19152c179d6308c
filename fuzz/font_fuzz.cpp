// Any bytes as the game's font file: a face, or a DataError naming the file; never a read outside
// the bytes. Exercised as loading and laying out text use a face: its metrics, the character map
// for the letters the game shows, advances and glyph boxes. The outlines and the GPOS kerning are
// left out: they are read from the packaged face as it is (see the table check in Font.cpp).
#include "FuzzInput.h"
#include "engine/text/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        hm::Font font(std::vector<uint8_t>(data, data + size), "fuzz");
        // The Latin face is scaled by the boxes of both faces' "H".
        font.SetLatinFace(std::make_unique<hm::Font>(std::vector<uint8_t>(data, data + size), "fuzz"));
        float sum = font.Ascent(40) + font.Descent(40) + font.LineGap(40);
        for (char32_t cp :
             {U'0', U'9', U'+', U'A', U'g', U'\u3042', U'\u2212', U'\u6f22', U'\U0001F600', U'\uFFFF'}) {
            const int glyph = font.GlyphIndex(cp);
            sum += font.Advance(glyph, 40);
        }
        (void)sum;
    } catch (const hm::DataError&) {
    }
    return 0;
}
