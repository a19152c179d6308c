#pragma once
// Splits one row of a question format into its bracketed items and its plain characters.
//
// "[IN1]cm" is the item IN1 at column 0 and the plain letters c and m at columns 1 and 2: every
// bracketed item takes exactly one column whether or not anything is drawn there, and every plain
// character takes one column of its own.
#include <string>
#include <vector>

namespace hm {

struct TextFormatItem {
    bool IsReading = false;  // "{letter,reading}" rather than "[KEY]"
    std::string Key;         // the text between the brackets
    int Column = 0;          // in characters of the parsed line
};

struct ParsedTextFormat {
    std::vector<TextFormatItem> Items;
    // The row with every bracketed item replaced by "□".
    std::string Line;
    // False when an opener had no closer after it; the rest of the row was then kept as plain text.
    bool WellFormed = true;
};

class TextFormatParser final {
public:
    static constexpr const char* PLACEHOLDER = "□";

    static ParsedTextFormat Parse(const std::string& format);
};

}  // namespace hm
