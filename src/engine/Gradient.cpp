/*
 * Keeps colour keys sorted by position as they are inserted, so that evaluation can find the two
 * keys around a position by binary search and blend them.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace hm {

Gradient::Gradient(std::initializer_list<Key> ks) {
    for (const Key& k : ks) AddKey(k.Position, k.Value);
}

void Gradient::AddKey(float position, const Color& c) {
    // A key goes after those at an equal position, so two keys at 0.5 make a hard step in the
    // order added.
    auto it = std::upper_bound(keys.begin(), keys.end(), position,
                               [](float p, const Key& k) { return p < k.Position; });
    keys.insert(it, {position, c});
}

Color Gradient::Evaluate(float t) const {
    if (keys.empty()) return Color{};
    if (t <= keys.front().Position) return keys.front().Value;
    if (t >= keys.back().Position) return keys.back().Value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float p, const Key& k) { return p < k.Position; });
    auto lo = hi - 1;
    const float span = hi->Position - lo->Position;
    if (span <= 0) return hi->Value;
    return LerpColor(lo->Value, hi->Value, (t - lo->Position) / span);
}

}  // namespace hm
