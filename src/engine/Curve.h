#pragma once
// A piecewise-linear function of a position 0…1 (a line's width along its length, a particle's size
// over its life). Keys may be added in any order; before the first key the first value holds, after
// the last the last. An empty curve is the constant Default.
#include <vector>

namespace hm {

class Curve final {
public:
    struct Key {
        float Position, Value;
    };
    Curve() = default;
    Curve(std::initializer_list<Key> keys);
    static Curve Constant(float v) { return Curve{{0, v}}; }

    void AddKey(float position, float value);
    void Clear() { keys.clear(); }
    float Evaluate(float position) const;
    const std::vector<Key>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

    float Default = 1.0f;

private:
    std::vector<Key> keys;  // sorted by position
};

}  // namespace hm
