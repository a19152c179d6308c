#pragma once
// Small value types the tessellator works in. Points handed to ShapeBuilder are in the caller's
// space (canvas units of a view); the builder maps them through an Affine into target pixels before
// tessellating, so segment counts and the anti-aliasing fringe are always measured in real pixels.
#include <cmath>
#include <cstdint>

namespace hm {

struct Vec2 {
    float X = 0, Y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}
    constexpr Vec2 operator+(Vec2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vec2 operator*(float s) const { return {X * s, Y * s}; }
    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(X * X + Y * Y); }
};

inline float Dot(Vec2 a, Vec2 b) { return a.X * b.X + a.Y * b.Y; }
inline float Cross(Vec2 a, Vec2 b) { return a.X * b.Y - a.Y * b.X; }
inline Vec2 Normalized(Vec2 v) {
    float l = v.Length();
    return l > 1e-12f ? Vec2{v.X / l, v.Y / l} : Vec2{0, 0};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Straight-alpha colour, components 0…1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float a) const { return {R, G, B, a}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr bool operator==(const Color&) const = default;
};

inline Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// x' = A x + C y + Tx, y' = B x + D y + Ty.
struct Affine {
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;
    Vec2 Apply(Vec2 p) const { return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty}; }
    // Mean length of a unit vector after the map: converts a width or radius into pixels.
    float Scale() const { return std::sqrt(std::fabs(A * D - B * C)); }
    Affine operator*(const Affine& o) const {  // this ∘ o
        return {A * o.A + C * o.B, B * o.A + D * o.B, A * o.C + C * o.D, B * o.C + D * o.D,
                A * o.Tx + C * o.Ty + Tx, B * o.Tx + D * o.Ty + Ty};
    }
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine ScaleBy(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine Rotate(float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {c, s, -s, c, 0, 0};
    }
};

}  // namespace hm
