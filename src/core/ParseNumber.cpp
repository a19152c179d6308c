/*
 * Converts whole texts to numbers, checking the first character or the full character set before
 * the library parses. A parser writes to out only on success, so a refused text leaves the
 * caller's value as it was.
 */
#include "core/ParseNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace hm {

bool ParseUInt64(std::string_view text, uint64_t& out) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    uint64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "12a" stops before the end, and 18446744073709551616 reports out of range; both are refused.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool ParseIntInRange(std::string_view text, int min, int max, int& out) {
    if (text.empty() || (text.front() != '-' && (text.front() < '0' || text.front() > '9'))) return false;
    // Wider than int, so 3000000000 is parsed intact and then refused by the range check instead
    // of wrapping.
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseDoubleInRange(std::string_view text, double min, double max, double& out) {
    // strtod alone would take " 1", "0x10", "inf" and "nan"; only plain decimals are numbers here.
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    // strtod needs a terminating zero, which a string_view doesn't promise.
    const std::string copy(text);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // "1-2" passes the character check but strtod stops after the 1; "1e999" becomes infinity.
    if (end != copy.c_str() + copy.size() || !std::isfinite(v) || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace hm
