#pragma once
// The one place where world units meet canvas units. The world is y-up with its origin at the
// centre of the screen (moved by Position); the visible height is always VISIBLE_HEIGHT world
// units, the visible width follows the screen's aspect. Pen widths, energy balls and monster
// positions are given in world units; views live on the canvas (y-down).
#include "core/Vec2.h"

namespace hm {

class Camera final {
public:
    static constexpr float VISIBLE_HEIGHT = 10.0f;

    // The canvas the world is shown on (canvas units), set by the engine when the target changes.
    void SetCanvasSize(Vec2 canvasSize);
    Vec2 CanvasSize() const { return canvasSize; }

    float VisibleHeight() const { return VISIBLE_HEIGHT; }
    float VisibleWidth() const;
    float OrthographicHalfHeight() const { return VISIBLE_HEIGHT * 0.5f; }
    // Canvas units per world unit.
    float CanvasPerWorld() const { return canvasSize.Y / VISIBLE_HEIGHT; }

    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;
    float WorldToCanvasLength(float worldLength) const { return worldLength * CanvasPerWorld(); }
    float CanvasToWorldLength(float canvasLength) const { return canvasLength / CanvasPerWorld(); }

    Vec2 Position;  // world point shown at the centre of the screen

private:
    Vec2 canvasSize{1080, 1920};
};

}  // namespace hm
