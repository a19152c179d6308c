#pragma once
// The small reading written above a plate letter, character by character: where each square goes
// (the geometry of engine/text/ReadingLayout), which character it holds and the view name it gets.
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
    // Splits at the first comma; everything after it is the reading, further commas included.
    // A text without a comma is all letter.
    static LetterAndReading Split(const std::string& text);

    // The glyphs of `yomigana` above a letter of base width `letterWidth`; none for an empty reading.
    static std::vector<YomiganaGlyph> Layout(const std::string& yomigana, float letterWidth);
};

}  // namespace hm
