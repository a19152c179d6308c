#pragma once
// Colour as a piecewise-linear function of 0…1 (a particle's colour over its life, a line's colour
// along its length). An empty gradient is white.
#include <vector>

#include "core/Color.h"

namespace hm {

class Gradient final {
public:
    struct Key {
        float Position;
        Color Value;
    };
    Gradient() = default;
    Gradient(std::initializer_list<Key> keys);
    void AddKey(float position, const Color& c);
    Color Evaluate(float position) const;
    bool Empty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

}  // namespace hm
