// Any bytes as one row of a plate layout: bracketed keys, readings in braces, plain characters.
#include "FuzzInput.h"
#include "plate/TextFormatParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const hm::ParsedTextFormat parsed = hm::TextFormatParser::Parse(hm::fuzz::Text(data, size));
    // Every item sits on a column of the line it was parsed into.
    for (const hm::TextFormatItem& item : parsed.Items)
        if (item.Column < 0 || static_cast<size_t>(item.Column) > parsed.Line.size()) __builtin_trap();
    return 0;
}
