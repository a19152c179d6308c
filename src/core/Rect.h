#pragma once
// An axis-aligned rectangle: X, Y is the minimum corner (top-left in y-down canvas space).
#include <algorithm>

#include "core/Vec2.h"

namespace hm {

struct Rect {
    float X = 0, Y = 0, W = 0, H = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) {
        return {min.X, min.Y, max.X - min.X, max.Y - min.Y};
    }
    constexpr Vec2 Min() const { return {X, Y}; }
    constexpr Vec2 Max() const { return {X + W, Y + H}; }
    constexpr Vec2 Size() const { return {W, H}; }
    constexpr Vec2 Center() const { return {X + W * 0.5f, Y + H * 0.5f}; }
    // Point at normalised coordinates (0,0 = min corner, 1,1 = max corner).
    constexpr Vec2 PointAt(Vec2 n) const { return {X + W * n.X, Y + H * n.Y}; }
    // Edges count as inside: a touch exactly on a frame's edge hits it.
    constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X <= X + W && p.Y >= Y && p.Y <= Y + H; }
    constexpr Rect Inflated(float d) const { return {X - d, Y - d, W + 2 * d, H + 2 * d}; }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(X, o.X), y0 = std::max(Y, o.Y);
        float x1 = std::min(X + W, o.X + o.W), y1 = std::min(Y + H, o.Y + o.H);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace hm
