#pragma once
// What a question plate shows, worked out from a question entry before any view exists: every
// element with its key, kind, text, position, size, reading and starting visibility, the keyed tables
// the answering steps reach them by, and the lines drawn at once. A view instantiates one child per
// element and one line per shape; QuestionPlateModel then drives what changes.
//
// Index
//   [SECTION] Elements and lines
//   [SECTION] The layout and its keyed tables
//   [SECTION] Building (PlateLayout.cpp)
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plate/FormatOptionTable.h"
#include "plate/PlateGrid.h"
#include "questions/QuestionEntry.h"
#include "text/FitOption.h"
#include "text/YomiganaLayout.h"

namespace hm {

// [SECTION] Elements and lines

enum class PlateElementKind { PlainLetter, Number, Blank, Symbol, LetterWithReading, CarryMark };

// The particle effect an element carries: blanks have their own, symbols one per operator.
enum class PlateParticle { None, Blank, Plus, Minus, Multiply, Divide, Equal };

// Which colour a view gives an element's text; the template colour is the plain letter template's.
enum class PlateTextColor { Template, Default, Answered };

struct PlateElement {
    PlateElementKind Kind = PlateElementKind::PlainLetter;
    std::string Key;   // "IN1", "OUT2", "PL", "CARRY3"; "" for plain letters and letters with readings
    std::string Name;  // view name of a plain letter ("Question_Letter_x3_y1"); "" otherwise
    std::string Letter;
    std::string Yomigana;
    float XIndex = 0;  // grid coordinates of the centre: column + 0.5, row + 0.5
    float YIndex = 0;
    float RelativeSize = 1;
    FitOption Fit = FitOption::Flexible;
    PlatePoint Position;  // centre, plate coordinates
    PlateSize Size;       // base size
    std::vector<YomiganaGlyph> Reading;
    PlateParticle Particle = PlateParticle::None;
    PlateTextColor Color = PlateTextColor::Template;
    bool VisibleAtStart = true;
    int BlankId = 0;            // blanks: n of "OUT" + n
    int ReplacedElement = -1;   // carry marks: the number digit this mark replaces
    int NextCarryElement = -1;  // carry marks: the next mark of a borrowing chain
};

struct PlateLine {
    std::string Key;
    PlatePoint From;
    PlatePoint To;
    float Width = 0;
};

// [SECTION] The layout and its keyed tables

// The box around what a layout draws, plate coordinates (y up).
struct PlateExtent {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool Empty() const { return Right < Left || Top < Bottom; }
};

struct PlateLayout {
    static constexpr float PLAIN_LETTER_SCALE = 0.9f;
    // A digit of the plate's face is about this many times as tall as it is wide.
    static constexpr float GLYPH_HEIGHT_PER_WIDTH = 1.4f;
    // Short questions grow until they reach this share of the frame's width, or this share of its
    // height (the rest is room for the pen), whichever comes first.
    static constexpr float GROWN_WIDTH_SHARE = 0.8f;
    static constexpr float GROWN_HEIGHT_SHARE = 0.5f;
    static constexpr float GRADUAL_LINE_DURATION = 0.5f;

    PlateGrid Grid;
    std::vector<std::string> ParsedLines;
    std::vector<PlateElement> Elements;  // in creation order
    std::vector<int> Letters;            // plain letters
    std::vector<int> SpecialLetters;     // every other element, in creation order
    std::map<std::string, int> Symbols;
    std::map<std::string, int> QuestionBlanks;
    std::map<std::string, int> InNumbers;
    std::map<std::string, int> Carries;
    std::vector<PlateLine> InitialShapes;  // lines not waiting for a blank, drawn at once
    std::string LastQuestionBlankKey;
    int MaxBlankId = 0;

    // Numbers, then carries, then blanks, then symbols; -1 when no table has the key.
    int FindByKey(const std::string& key) const;
    int FindBlankById(int blankId) const;
    const PlateElement& At(int index) const { return Elements.at(static_cast<size_t>(index)); }

    // [SECTION] Building
    // Logs and carries on for faults a format can hold: unknown shapes and fit options, missing SN/UT
    // values, elements outside the grid.
    static PlateLayout Build(const QuestionEntry& entry, float plateWidth, float plateHeight,
                             Axis fitDirection = Axis::X);

    // The line a shape format draws; none for "arc" and, logged, for unknown shape kinds.
    static std::optional<PlateLine> DescribeShape(const ShapeFormat& shape, const PlateGrid& grid);

    // A key whose first two characters are a symbol code: PL, MN, ML, DV, EQ, or SN and UT, which
    // show their own value from the question.
    static bool IsSymbolKey(const std::string& key);
    // n of a blank key "OUT" + n; none when what is left after "OUT" is not a number.
    static std::optional<int> BlankIdOf(const std::string& key);
    // A number or unit as a child reads it: the stored "Kg" is shown as "kg".
    static std::string UnitForDisplay(const std::string& text);
    static PlateParticle ParticleForText(const std::string& text);

    // What is drawn, every element and the lines drawn at once: a letter's box is its whole cell,
    // but its glyphs are only as tall as their width allows.
    PlateExtent DrawnExtent() const;
    // The side of the square plate for `entry` in a frame of that size with `margin` all round: the
    // largest square the frame holds, or larger for a short question so that it reads large, never
    // so large that the question leaves the frame.
    static float PlateSideInFrame(const QuestionEntry& entry, float frameWidth, float frameHeight,
                                  float margin);
};

}  // namespace hm
