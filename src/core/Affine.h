#pragma once
// A 2D affine map: x' = A x + C y + Tx, y' = B x + D y + Ty. Views compose these from their rect
// transforms; the draw context hands the view-local → target-pixel map to whoever tessellates.
#include <cmath>

#include "core/Vec2.h"

namespace hm {

struct Affine {
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0;

    Vec2 Apply(Vec2 p) const { return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty}; }
    // Maps a direction (no translation).
    Vec2 ApplyVector(Vec2 v) const { return {A * v.X + C * v.Y, B * v.X + D * v.Y}; }
    // Mean length of a unit vector after the map: converts a width or radius into pixels.
    float Scale() const { return std::sqrt(std::fabs(A * D - B * C)); }
    float Determinant() const { return A * D - B * C; }
    Affine operator*(const Affine& o) const {  // this ∘ o: apply o first
        return {A * o.A + C * o.B, B * o.A + D * o.B,        A * o.C + C * o.D,
                B * o.C + D * o.D, A * o.Tx + C * o.Ty + Tx, B * o.Tx + D * o.Ty + Ty};
    }
    // The inverse map; a degenerate map (zero scale) inverts to the identity so a hit test on a view
    // scaled to nothing simply misses instead of producing NaNs.
    Affine Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-20f) return {};
        float id = 1.0f / det;
        Affine r{D * id, -B * id, -C * id, A * id, 0, 0};
        r.Tx = -(r.A * Tx + r.C * Ty);
        r.Ty = -(r.B * Tx + r.D * Ty);
        return r;
    }
    bool IsDegenerate() const { return std::fabs(Determinant()) < 1e-20f; }

    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Translate(Vec2 p) { return {1, 0, 0, 1, p.X, p.Y}; }
    static Affine ScaleBy(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Positive angles turn +x towards +y: clockwise on a y-down screen.
    static Affine Rotate(float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {c, s, -s, c, 0, 0};
    }
};

}  // namespace hm
