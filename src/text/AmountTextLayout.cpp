#include "text/AmountTextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace hm {
namespace {

bool isUnitLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool AmountTextLayout::HasUnits(const std::string& text) {
    for (char c : text) {
        if (isUnitLetter(c)) return true;
    }
    return false;
}

AmountText AmountTextLayout::Layout(const Font& font, const std::string& text, float boxWidth,
                                    float boxHeight) {
    AmountText out;
    // The size a plain number gets in the same cell: one line filling the height.
    const float lineHeightPerEm = font.LineHeight(1.0f);
    const float digitSize = lineHeightPerEm > 0 ? boxHeight / lineHeightPerEm : 0.0f;
    const float unitSize = digitSize * UNIT_SCALE;
    // The common baseline sits where a plain number's baseline sits when it fills the height.
    const float baselineFromTop = font.Ascent(digitSize);

    bool allUnits = !text.empty();
    for (size_t i = 0; i < text.size();) {
        const bool unit = isUnitLetter(text[i]);
        size_t j = i;
        // Multi-byte characters are never unit letters, so a run boundary never splits one.
        while (j < text.size() && isUnitLetter(text[j]) == unit) ++j;
        AmountRun run;
        run.Text = text.substr(i, j - i);
        run.IsUnit = unit;
        run.Size = unit ? unitSize : digitSize;
        run.Width = MeasureText(font, run.Text, run.Size).Width;
        run.Height = font.LineHeight(run.Size);
        // y upwards from the element's centre: its top is at +boxHeight / 2.
        const float top = boxHeight * 0.5f - (baselineFromTop - font.Ascent(run.Size));
        run.CenterY = top - run.Height * 0.5f;
        out.Width += run.Width;
        allUnits = allUnits && unit;
        out.Runs.push_back(std::move(run));
        i = j;
    }
    out.Left = allUnits ? -boxWidth * 0.5f : -out.Width * 0.5f;
    float x = out.Left;
    for (AmountRun& run : out.Runs) {
        run.CenterX = x + run.Width * 0.5f;
        x += run.Width;
    }
    return out;
}

}  // namespace hm
