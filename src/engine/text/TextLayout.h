#pragma once
// Lays text out in a box: wrapping, alignment, line spacing and best fit. Pure computation on font
// metrics, in the caller's units (canvas units of a label), so it can be tested and measured without
// a renderer.
//
// Wrapping: Japanese (and any wide script) breaks between any two characters, English between
// words; a word longer than the line breaks between letters. Basic kinsoku: closing marks, small
// kana and sentence punctuation never start a line, opening brackets never end one.
//
// With LineBreaks::WordGroups (texts written with spaces between word groups, as children's
// Japanese is) a line breaks only at a space or after 、。！？, never inside a run of kana, and
// never inside an arithmetic expression: a space next to an operator ("14 − 2", "3 × 10 = 30") or
// between a number and its unit does not break. A piece wider than the line is not split; it
// overflows, which a best-fit label answers by shrinking the text.
#include <limits>
#include <string_view>
#include <vector>

namespace hm {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class LineBreaks { Anywhere, WordGroups };

struct TextLayoutOptions {
    float Size = 40;           // em size
    float LineSpacing = 1.0f;  // multiple of the font's line height
    bool Wrap = true;
    float MaxWidth = std::numeric_limits<float>::infinity();
    HAlign H = HAlign::Left;
    // The main face sets figures and their punctuation in even cells, which a column of numbers
    // wants and a version, a date or "7.1 s" does not ("0. 1. 0"): with this they are spaced by
    // their ink instead, and a space after a figure is a word space.
    bool ProportionalFigures = false;
    LineBreaks Breaks = LineBreaks::Anywhere;
};

struct PlacedGlyph {
    char32_t Cp;
    int Glyph;
    float X, Baseline;  // pen position, y down
};

struct TextLine {
    size_t First = 0, Count = 0;  // range in Glyphs
    float Width = 0;
    float Baseline = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    std::vector<TextLine> Lines;
    float Size = 0;
    float Width = 0;   // widest line
    float Height = 0;  // top of the first line to the bottom of the last
    // Moves everything by (dx, dy): placing the block inside a box.
    void Offset(float dx, float dy);
};

// Lines start at y = 0 (top of the first line) and x = 0, aligned within MaxWidth when it is finite
// (wrapping or not; otherwise within the widest line).
TextLayout LayoutText(const Font& font, std::string_view text, const TextLayoutOptions& options);

struct TextSize {
    float Width = 0, Height = 0;
};
TextSize MeasureText(const Font& font, std::string_view text, float size,
                     float maxWidth = std::numeric_limits<float>::infinity(), float lineSpacing = 1.0f);

// The largest size in [minSize, maxSize] (steps of 0.5) at which the text fits the box; minSize
// when nothing fits. `options.Size` and `options.MaxWidth` are ignored (the box width is used when
// wrapping).
float BestFitSize(const Font& font, std::string_view text, float boxWidth, float boxHeight, float minSize,
                  float maxSize, const TextLayoutOptions& options);

// True for characters that must not begin a line (。、」 and the like).
bool IsNoLineStart(char32_t cp);
// True for the characters an expression is written with between its numbers (+ − × ÷ = < > …).
bool IsOperatorCharacter(char32_t cp);

// True for characters that must not end a line (「（ and the like).
bool IsNoLineEnd(char32_t cp);

}  // namespace hm
