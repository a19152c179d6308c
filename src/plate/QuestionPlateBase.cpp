#include "plate/QuestionPlateBase.h"

#include "engine/Engine.h"

namespace hm {

QuestionPlateBase::QuestionPlateBase(std::string name) : View(std::move(name)) {
    Invoke(ADJUST_DELAY, [this] { adjustWidth(); });
}

void QuestionPlateBase::adjustWidth() {
    Engine* engine = GetEngine();
    if (!engine) return;
    const Camera& camera = engine->GetCamera();
    const float panelHeight = Parent() ? Parent()->Size().Y : engine->CanvasSize().Y;
    const float frameWorldY = camera.CanvasToWorld(CanvasPosition()).Y;
    metrics = PlateFrameGeometry::Size(IsTablet, Size().Y, panelHeight, camera.VisibleWidth(),
                                       camera.VisibleHeight(), frameWorldY);
    // A frame placed by its size grows to its minimum width; a stretched one keeps its anchors.
    if (AnchorMin == AnchorMax && Size().X < metrics.MinLayoutWidth)
        SetSizeDelta({metrics.MinLayoutWidth, Size().Y});
    adjusted = true;
}

}  // namespace hm
