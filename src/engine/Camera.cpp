/*
 * Converts between y-up world units and y-down canvas units at one scale. SetCanvasSize ignores
 * sizes without two positive sides because both are divisors; at 1080 × 1920 a world unit is 192
 * canvas units.
 */
#include "engine/Camera.h"

namespace hm {

void Camera::SetCanvasSize(Vec2 size) {
    if (size.X > 0 && size.Y > 0) canvasSize = size;
}

float Camera::VisibleWidth() const {
    return VISIBLE_HEIGHT * canvasSize.X / canvasSize.Y;
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
    float k = CanvasPerWorld();
    return {canvasSize.X * 0.5f + (world.X - Position.X) * k,
            canvasSize.Y * 0.5f - (world.Y - Position.Y) * k};
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
    float k = CanvasPerWorld();
    return {Position.X + (canvas.X - canvasSize.X * 0.5f) / k,
            Position.Y - (canvas.Y - canvasSize.Y * 0.5f) / k};
}

}  // namespace hm
