/*
 * Turns touch samples into strokes that are children of the plate. HandleMouseInput opens one
 * through begin on a fresh press, passes later samples to extend and closes it on release, with
 * isTouchReleased guarding the opening. ResetAllDraw leaves each listed stroke to fade by itself.
 */
#include "pen/PathDrawer.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "pen/DrawnPath.h"

namespace hm {

PathDrawer::PathDrawer(std::string name) : View(std::move(name)) {}

void PathDrawer::Setup(View& plate) {
    questionPlate = &plate;
    DrawnPaths.clear();
    mousePosLog.clear();
}

void PathDrawer::HandleMouseInput(float x, float y, bool pressed, bool released) {
    const Vec2 p{x, y};
    if (released) {
        if (isDrawing) setDrawing(false);
        isTouchReleased = true;
        return;
    }
    if (!pressed) return;
    if (!isDrawing) {
        if (isTouchReleased) {
            begin(p);
            isTouchReleased = false;
        }
        return;
    }
    extend(p);
}

void PathDrawer::onDrawEnded() {
    if (isDrawing) setDrawing(false);
}

void PathDrawer::begin(Vec2 p) {
    View& owner = questionPlate ? *questionPlate : *this;
    DrawnPath& stroke = owner.AddChild<DrawnPath>();
    // The stroke fills its plate with the plate's pivot, so its local space is the plate's; world
    // points reach it through the camera as the plate stands now.
    stroke.Pivot = owner.Pivot;
    Camera fallback;
    const Engine* engine = owner.GetEngine();
    const float k = engine ? engine->GetCamera().CanvasPerWorld() : fallback.CanvasPerWorld();
    const Vec2 origin = engine ? engine->WorldToCanvas({0, 0}) : fallback.WorldToCanvas({0, 0});
    // World y runs up and canvas y down, hence -k. With k = 100 and a local scale of 1, a 0.05 pen
    // becomes 5 local units wide.
    const Affine worldToCanvas{k, 0, 0, -k, origin.X, origin.Y};
    const Affine canvasToLocal = stroke.CanvasToLocal();
    stroke.Begin(canvasToLocal * worldToCanvas, k * canvasToLocal.Scale());
    DrawnPaths.push_back(&stroke);
    activeDrawnPath = &stroke;
    setDrawing(true);
    prevDrawnPos = p;
    mousePosLog.assign(1, p);
}

void PathDrawer::extend(Vec2 p) {
    // Measured from the last accepted point, so slow moves add up: two steps of 0.03 in one
    // direction count as 0.06.
    if (mousePosLog.empty() || Distance(p, mousePosLog.back()) < MOUSE_MOTION_THRESHOLD) return;
    mousePosLog.push_back(p);
    setDrawing(true);
    if (activeDrawnPath) activeDrawnPath->AddPoint(p.X, p.Y, p.X, p.Y, PEN_WIDTH);
}

void PathDrawer::setDrawing(bool drawing) {
    isDrawing = drawing;
    if (OnDrawingChanged) OnDrawingChanged(drawing);
}

void PathDrawer::ResetAllDraw() {
    for (DrawnPath* stroke : DrawnPaths) stroke->FadeOut();
    // Fading strokes destroy themselves, so no pointer to them may stay; a finger still down adds
    // no points until its next press.
    DrawnPaths.clear();
    activeDrawnPath = nullptr;
}

}  // namespace hm
