#pragma once
// How an energy ball looks wherever one flies: a warm core fading to an amber rim, an additive glow
// around it and a small highlight. Pair it with the "EnergyTrail" particle preset.
#include "core/Color.h"
#include "core/Vec2.h"

namespace hm {

class ShapeBuilder;

class EnergyBallLook final {
public:
    static constexpr uint32_t CORE = 0xFFF3B0;
    static constexpr uint32_t RIM = 0xFFB23F;
    // `radius` is the ball's (the glow reaches about twice as far); colours are multiplied by tint.
    static void Draw(ShapeBuilder& shapes, Vec2 centre, float radius, const Color& tint = Color::White());
};

}  // namespace hm
