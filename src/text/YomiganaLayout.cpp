#include "text/YomiganaLayout.h"

#include <algorithm>

#include "core/Utf8.h"

namespace hm {

LetterAndReading YomiganaLayout::Split(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return {text, ""};
    return {text.substr(0, comma), text.substr(comma + 1)};
}

std::vector<YomiganaGlyph> YomiganaLayout::Layout(const std::string& yomigana, float letterWidth) {
    const std::vector<std::string> characters = utf8::SplitCharacters(yomigana);
    std::vector<YomiganaGlyph> glyphs;
    if (characters.empty()) return glyphs;
    const float n = static_cast<float>(characters.size());
    const float span = READING_SPAN_RATIO * letterWidth;
    const float pitch = span / n;
    const float side = std::min(pitch, letterWidth / MAX_GLYPH_WIDTH_DIVISOR);
    glyphs.reserve(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        YomiganaGlyph glyph;
        glyph.Text = characters[i];
        glyph.Name = "Yomigana_Letter_" + std::to_string(i);
        glyph.CenterX = pitch * (static_cast<float>(i) + 0.5f) - span / 2.0f;
        // Measured from the width, not the height: readings over letters of one width line up
        // whatever the height of their cells.
        glyph.CenterY = side / 2.0f + letterWidth / 2.0f;
        glyph.Side = side;
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

}  // namespace hm
