/*
 * Spreads a reading's characters evenly above a letter, centred on it.
 */
#include "engine/text/ReadingLayout.h"

#include <algorithm>

namespace hm {

std::vector<ReadingCell> ReadingLayout::Compute(float baseWidth, int n) {
    std::vector<ReadingCell> cells;
    if (n <= 0) return cells;
    const float a = SPAN_FACTOR * baseWidth;
    const float step = a / static_cast<float>(n);
    // Base width 90 with two characters: step 72, side capped at 50, centres at -36 and 36.
    const float side = std::min(step, baseWidth / MAX_SIDE_DIVISOR);
    for (int i = 0; i < n; ++i)
        cells.push_back({step * (static_cast<float>(i) + 0.5f) - a / 2, side / 2 + baseWidth / 2, side});
    return cells;
}

}  // namespace hm
