/*
 * Small value type for two floats with the usual vector arithmetic, plus free functions for
 * products, distance, direction and interpolation. The operators return new values, and only the
 * compound assignments change their operand.
 */
#pragma once
// A 2D point or vector. Canvas space is y-down (origin top-left); world space (Camera) is y-up.
#include <cmath>

namespace hm {

struct Vec2 {
    float X = 0, Y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}
    constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vec2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vec2 operator/(float s) const { return {X / s, Y / s}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        X -= o.X;
        Y -= o.Y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        X *= s;
        Y *= s;
        return *this;
    }
    // Exact comparison of both floats, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(X * X + Y * Y); }
    // Component-wise product: anchors and pivots scale a size.
    constexpr Vec2 Scaled(Vec2 o) const { return {X * o.X, Y * o.Y}; }
};

inline float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}
// The z component of the 3D cross product. (1,0) with (0,1) gives 1; swapping the arguments flips
// the sign.
inline float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// A vector of length 1e-12 or less gives zero instead of a division by almost nothing.
inline Vec2 Normalized(Vec2 v) {
    float l = v.Length();
    return l > 1e-12f ? Vec2{v.X / l, v.Y / l} : Vec2{0, 0};
}
// t is not clamped: 0 gives a, 1 gives b up to rounding, and 2 goes as far again beyond b.
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace hm
