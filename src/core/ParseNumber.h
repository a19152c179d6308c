#pragma once
// Numbers typed on a command line. Each parser takes the whole text or nothing: no sign where none
// is allowed, no spaces, no trailing letters, no silent wrap or clamp, so a typo is refused instead
// of turning into some other number.
#include <cstdint>
#include <string_view>

namespace hm {

// 0 … 18446744073709551615, digits only.
bool ParseUInt64(std::string_view text, uint64_t& out);
// A whole number in [min, max]; an optional leading '-'.
bool ParseIntInRange(std::string_view text, int min, int max, int& out);
// A finite decimal number in [min, max].
bool ParseDoubleInRange(std::string_view text, double min, double max, double& out);

}  // namespace hm
