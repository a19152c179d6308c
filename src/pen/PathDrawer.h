#pragma once
// The scratch pad of one question plate: turns the touches the plate routes to it into strokes, one
// DrawnPath per touch-down-to-lift. A stroke begins only on a fresh press: a finger that slid off
// the plate (or onto a button) and back has to lift first, so a swipe that started on the keypad
// never scribbles on the sum.
#include <functional>
#include <vector>

#include "core/Vec2.h"
#include "engine/View.h"

namespace hm {

class DrawnPath;

class PathDrawer final : public View {
public:
    static constexpr float PEN_WIDTH = 0.05f;               // world units
    static constexpr float MOUSE_MOTION_THRESHOLD = 0.05f;  // world units between accepted points

    explicit PathDrawer(std::string name = "PathDrawer");

    // `plate` is where strokes are created (as its children, so they move with it).
    void Setup(View& plate);
    // A frame's touch, in world units; `released` is the negation of `pressed`.
    void HandleMouseInput(float x, float y, bool pressed, bool released);
    // The touch left the drawing area: a stroke in progress ends, and the next one needs a new press.
    void onDrawEnded();
    void ResetAllDraw();
    int GetNumDrawnPaths() const { return static_cast<int>(DrawnPaths.size()); }
    bool IsDrawing() const { return isDrawing; }

    // Told when a stroke starts (true) and ends (false): buttons on the plate must not react to a
    // stroke that passes over them.
    std::function<void(bool drawing)> OnDrawingChanged;

    std::vector<DrawnPath*> DrawnPaths;  // oldest first; each dies with the plate
    DrawnPath* activeDrawnPath = nullptr;
    std::vector<Vec2> mousePosLog;
    Vec2 prevDrawnPos;
    bool isTouchReleased = true;

private:
    void begin(Vec2 p);
    void extend(Vec2 p);
    void setDrawing(bool drawing);

    View* questionPlate = nullptr;
    bool isDrawing = false;
};

}  // namespace hm
