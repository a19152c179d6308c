#include "pen/DrawnPath.h"

#include <algorithm>

#include "art/Palette.h"
#include "engine/lines/LineView.h"

namespace hm {

DrawnPath::DrawnPath(std::string name) : View(std::move(name)) {
    Stretch();
}

void DrawnPath::Begin(const Affine& toLocal, float localUnitsPerWorld) {
    worldToLocal = toLocal;
    localPerWorld = localUnitsPerWorld;
}

void DrawnPath::AddPoint(float x, float y, float referenceX, float referenceY, float width) {
    if (!line) {
        line = &AddChild<LineView>("Line");
        line->Stretch();
        line->Line.Cap = LineCap::Round;
        // Pencil grey-brown: the plate's ink, lighter, so working never reads as part of the sum.
        line->Line.StartColor = palette::PEN_INK;
        line->Line.EndColor = palette::PEN_INK;
        setOpacity(currentRelativeOpacity);
    }
    Points.push_back({x, y});
    ReferencePoints.push_back({referenceX, referenceY});
    PenWidth.push_back(width);

    std::vector<Vec2>& positions = line->Line.Points;
    positions.clear();
    positions.reserve(Points.size());
    for (Vec2 p : Points) positions.push_back(worldToLocal.Apply(p));
    ApplyPenWidth(line->Line, currentPenWidth, 0);
}

float DrawnPath::GetTotalLength(const std::vector<Vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += (points[i] - points[i - 1]).Length();
    return length;
}

void DrawnPath::ApplyPenWidth(LineRenderer& target, float relativeWidth, float offsetWidth) const {
    Curve curve;
    curve.Default = 0;
    const float total = GetTotalLength(Points);
    // A single point has no length to place its key along; such a stroke draws nothing anyway.
    if (total > 0) {
        float along = 0;
        for (size_t i = 0; i < Points.size(); ++i) {
            if (i > 0) along += (Points[i] - Points[i - 1]).Length();
            curve.AddKey(along / total,
                         std::max(0.0f, relativeWidth * offsetWidth + PenWidth[i] * relativeWidth));
        }
    }
    target.WidthCurve = std::move(curve);
    target.WidthMultiplier = localPerWorld;
}

void DrawnPath::setOpacity(float relative) {
    if (!line) return;
    line->Line.StartColor.A = palette::PEN_INK.A * relative * StartOpacity;
    line->Line.EndColor.A = palette::PEN_INK.A * relative * EndOpacity;
}

void DrawnPath::FadeOut() {
    if (fading) return;
    if (Points.empty()) {
        Destroy();
        return;
    }
    fading = true;
    fadeWidth = FADE_FIRST_WIDTH;
    fadeOpacity = currentRelativeOpacity - FADE_OPACITY_STEP;
    fadeStep();
}

// Single-precision steps on purpose: 0.9 less nine tenths lands just below zero, so the tenth step
// draws nothing and the stroke goes before an eleventh, about half a second after the fade began.
void DrawnPath::fadeStep() {
    ++fadeSteps;
    if (line) ApplyPenWidth(line->Line, fadeWidth, 0);
    setOpacity(fadeOpacity);
    currentRelativeOpacity = fadeOpacity;
    Invoke(FADE_STEP_SECONDS, [this] {
        if (fadeWidth < 0) {
            Destroy();
            return;
        }
        fadeWidth -= FADE_WIDTH_STEP;
        fadeOpacity -= FADE_OPACITY_STEP;
        fadeStep();
    });
}

}  // namespace hm
