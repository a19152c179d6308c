#pragma once
// One question layout of "Questions/question_formats" and, with the same fields, one question of a
// play's list. A list entry's layout lists hold the same records as its format entry (LayoutList
// shares them), and every reader treats the records as read-only.
#include <string>
#include <vector>

#include "questions/LayoutList.h"
#include "questions/QuestionParams.h"

namespace hm {

// One column width or row height in relative units; the plate divides its side by the list's sum.
struct Spacing {
    float s = 0.0f;
};

// One grid row: plain characters, "[KEY]" for a parameter or symbol, "{letter,reading}".
struct TextFormat {
    std::string Format;
};

// Fired when the blank `Trigger` is answered correctly.
struct TriggerLink {
    std::string Trigger;
    std::string Preprocess;  // carry mark triggered before the energy balls fly
    std::string ShootFrom;   // element an energy ball flies from into the blank
    std::string ShootTo;     // carry mark the blank shoots to after its reveal
};

// Timing links: Target shown or hidden by the blank LinkedKey. Unit links: the symbol Target shown
// only while the number LinkedKey has a text.
struct KeyLink {
    std::string Target;
    std::string LinkedKey;
};

// Display options of one key, or of every key when Key is "DEFAULT". An empty FitOption means the
// option has none of its own (the default's applies).
struct FormatOption {
    std::string Key;
    bool SuppressSymbolParticle = false;
    bool SkipWhenZero = false;
    std::string FitOption;
};

// Where a small carry or borrow digit is drawn and which given digit it replaces.
struct CarryFormat {
    std::string Name;     // the CARRY key whose value the mark shows
    std::string Replace;  // the IN key of the digit it strikes through, or ""
    std::string Next;     // the next mark of a borrowing chain, or ""
    int X_Index = 0;
    int Y_Index = 0;
    float X_Offset = 0.0f;
    float Y_Offset = 0.0f;
    float RelSize = 1.0f;
};

// A line on the plate in grid coordinates (column, row); "arc" is accepted and draws nothing.
struct ShapeFormat {
    std::string Key;
    std::string Shape;
    float X1 = 0.0f;
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    float Width = 0.0f;
};

struct QuestionEntry {
    std::string FormatName;
    LayoutList<Spacing> X_Spacings;
    LayoutList<Spacing> Y_Spacings;
    LayoutList<TextFormat> TextFormats;
    LayoutList<TriggerLink> TriggerLinks;
    LayoutList<KeyLink> AppearTimingLinks;
    LayoutList<KeyLink> DisappearTimingLinks;
    LayoutList<FormatOption> FormatOptions;
    LayoutList<KeyLink> UnitLinks;
    LayoutList<CarryFormat> CarryFormats;
    LayoutList<ShapeFormat> ShapeFormats;
    // In a play's list these come from the type table; the layout table's values are ignored.
    std::string AnswerInputType;
    float PlayTime = 0.0f;  // carried, never read
    int CalcLoad = 0;
    hm::QuestionParams QuestionParams;  // empty in the layout table
    // The type the entry was drawn for (a play's list only): the progress per type is kept by it.
    std::string QuestionType;
};

// Root of "Questions/question_formats".
struct QuestionFormat {
    std::string Name;
    std::vector<QuestionEntry> Entries;
};

struct QuestionTypeToFormatEntry {
    std::string QuestionType;
    std::string QuestionFormat;  // a FormatName of the layout table, or "Dynamic"
    std::string AnswerInputType;
    int CalcLoad = 1;
};

// Root of "Questions/question_type_to_format".
struct QuestionTypeToFormat {
    std::string Name;
    std::vector<QuestionTypeToFormatEntry> Entries;
};

}  // namespace hm
