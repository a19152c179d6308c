/*
 * Splits a plate text into letter and reading, then pairs each reading character with a square
 * computed for the letter's width.
 */
#include "text/YomiganaLayout.h"

#include "core/Utf8.h"
#include "engine/text/ReadingLayout.h"

namespace hm {

LetterAndReading YomiganaLayout::Split(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return {text, ""};
    // "12," gives the letter "12" and an empty reading.
    return {text.substr(0, comma), text.substr(comma + 1)};
}

std::vector<YomiganaGlyph> YomiganaLayout::Layout(const std::string& yomigana, float letterWidth) {
    const std::vector<std::string> characters = utf8::SplitCharacters(yomigana);
    // The squares come from the text layer's reading geometry; here each gets its character and name.
    const std::vector<ReadingCell> cells =
        ReadingLayout::Compute(letterWidth, static_cast<int>(characters.size()));
    std::vector<YomiganaGlyph> glyphs;
    glyphs.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        // Indexing characters by cell relies on Compute returning no more cells than the character
        // count it was given.
        glyphs.push_back({characters[i], "Yomigana_Letter_" + std::to_string(i), cells[i].CenterX,
                          cells[i].CenterUp, cells[i].Side});
    }
    return glyphs;
}

}  // namespace hm
