/*
 * Keeps the keys sorted on insertion, so Evaluate can find the neighbours of t by binary search
 * and blend them linearly.
 */
#include "engine/Curve.h"

#include <algorithm>

namespace hm {

Curve::Curve(std::initializer_list<Key> ks) {
    for (const Key& k : ks) AddKey(k.Position, k.Value);
}

void Curve::AddKey(float position, float value) {
    auto it = std::upper_bound(keys.begin(), keys.end(), position,
                               [](float p, const Key& k) { return p < k.Position; });
    // A key at an existing position goes after the earlier one, which makes a step.
    keys.insert(it, {position, value});
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) return Default;
    if (t <= keys.front().Position) return keys.front().Value;
    if (t >= keys.back().Position) return keys.back().Value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float p, const Key& k) { return p < k.Position; });
    // The end checks above guarantee a key on both sides of t.
    auto lo = hi - 1;
    const float span = hi->Position - lo->Position;
    if (span <= 0) return hi->Value;
    return lo->Value + (hi->Value - lo->Value) * (t - lo->Position) / span;
}

}  // namespace hm
