#pragma once
// An amount with units ("4m20cm", "900g", or a unit on its own, "cm") set the way a workbook prints
// it: the digits at the full size of the row, each unit smaller beside them, all on one baseline.
// The size comes from the height alone, so every amount in a question and the plain numbers and
// blanks next to it share one digit size; a layout gives an amount the width it needs (a text that is
// wider than its cell runs over the edges evenly instead of shrinking).
#include <string>
#include <vector>

namespace hm {

class Font;

// One run of digits or of unit letters: a box of Width × Height whose centre is (CenterX, CenterY)
// relative to the centre of the element (y grows upwards), drawn at em size Size.
struct AmountRun {
    std::string Text;
    bool IsUnit = false;
    float Size = 0;
    float CenterX = 0;
    float CenterY = 0;
    float Width = 0;
    float Height = 0;
};

struct AmountText {
    std::vector<AmountRun> Runs;
    float Width = 0;  // from the left edge of the first run to the right edge of the last
    float Left = 0;   // x of that left edge, relative to the element's centre
};

class AmountTextLayout final {
public:
    // Units are this much of the digit size: small enough to read as a label of the number, large
    // enough for a first-grader to tell cm from mm.
    static constexpr float UNIT_SCALE = 0.7f;

    // True when the text holds a unit letter (a-z, A-Z): "4m20cm", "dL". Plain numbers, signs and
    // "180+10" are drawn as they are.
    static bool HasUnits(const std::string& text);

    // Runs of `text` in an element `boxHeight` high. A unit on its own belongs to the number before
    // it and is drawn against the element's left edge; anything else is centred.
    static AmountText Layout(const Font& font, const std::string& text, float boxWidth, float boxHeight);
};

}  // namespace hm
