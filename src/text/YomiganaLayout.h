#pragma once
// Geometry of a small reading written above a plate letter. Pure arithmetic, so the letter view only
// creates one square view per glyph where this says.
#include <string>
#include <vector>

namespace hm {

// One reading character: a square of side Side centred at (CenterX, CenterY) relative to the centre of
// the letter it belongs to (y grows upwards).
struct YomiganaGlyph {
    std::string Text;
    std::string Name;  // "Yomigana_Letter_" + index
    float CenterX = 0;
    float CenterY = 0;
    float Side = 0;
};

// A letter text as the plate writes it: the letter, a comma, its reading.
struct LetterAndReading {
    std::string Letter;
    std::string Yomigana;
};

class YomiganaLayout final {
public:
    // The reading never spans more than this many letter widths, and is centred over the letter.
    static constexpr float READING_SPAN_RATIO = 1.6f;
    // One or two reading characters stay this small against the letter width.
    static constexpr float MAX_GLYPH_WIDTH_DIVISOR = 1.8f;

    // Splits at the first comma; everything after it is the reading, further commas included.
    // A text without a comma is all letter.
    static LetterAndReading Split(const std::string& text);

    // The glyphs of `yomigana` above a letter of base width `letterWidth`; none for an empty reading.
    static std::vector<YomiganaGlyph> Layout(const std::string& yomigana, float letterWidth);
};

}  // namespace hm
