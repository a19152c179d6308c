/*
 * Consumes a row from left to right, moving what it has passed into a prefix whose length gives
 * the next item's column.
 */
#include "plate/TextFormatParser.h"

#include <algorithm>

#include "core/Utf8.h"

namespace hm {

ParsedTextFormat TextFormatParser::Parse(const std::string& format) {
    ParsedTextFormat result;
    std::string rest = format;
    std::string prefix;
    while (true) {
        // npos is the largest size_t, so min picks the nearer opener and yields npos only when
        // neither kind is left.
        const size_t open = std::min(rest.find('['), rest.find('{'));
        if (open == std::string::npos) break;
        // Brackets do not nest: an item ends at the first closer of either kind after its opener.
        const size_t close = rest.find_first_of("]}", open + 1);
        if (close == std::string::npos) {
            result.WellFormed = false;
            break;
        }
        prefix += rest.substr(0, open);
        TextFormatItem item;
        item.IsReading = rest[open] == '{';
        item.Key = rest.substr(open + 1, close - open - 1);
        // In "a[X]b[Y]" the prefix before Y is "a□b", so Y gets column 3.
        item.Column = static_cast<int>(utf8::Length(prefix));
        result.Items.push_back(std::move(item));
        prefix += PLACEHOLDER;
        rest = rest.substr(close + 1);
    }
    result.Line = prefix + rest;
    return result;
}

}  // namespace hm
