/*
 * Paints the ball in three tinted layers from back to front: glow, body, highlight.
 */
#include "art/EnergyBallLook.h"

#include "art/Palette.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

void EnergyBallLook::Draw(ShapeBuilder& sb, Vec2 c, float radius, const Color& tint) {
    // Put back at the end, so the blend changes here don't leak into the caller's later shapes.
    const BlendMode previous = sb.Blend();
    const Color rim = palette::BALL_RIM;
    sb.SetBlend(BlendMode::Additive);
    sb.FillRadialGradient(c, radius * 2.1f, rim.WithAlpha(0.55f) * tint, rim.WithAlpha(0.0f) * tint);
    sb.SetBlend(BlendMode::Alpha);
    sb.FillRadialGradient(c, radius, palette::BALL_CORE * tint, rim * tint);
    // The highlight sits up and to the left: a radius of 100 moves it by (-30, -33) and makes it
    // 27 in radius.
    sb.FillCircle(c + Vec2{-radius * 0.3f, -radius * 0.33f}, radius * 0.27f,
                  Color::White().WithAlpha(0.8f) * tint);
    sb.SetBlend(previous);
}

}  // namespace hm
