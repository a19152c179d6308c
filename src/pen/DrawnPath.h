#pragma once
// One stroke of the scratch pad: a polyline through the points the pen accepted, drawn as one line
// whose width is given per point along its length. Erasing does not cut a stroke away at once: it
// shrinks and fades for about half a second, so the child sees the pad being wiped.
//
// Points are world units (as the pen hands them over); the line lives in the stroke's own local
// space, which is its parent's. The conversion is fixed when the stroke begins (`Begin`), so a plate
// that shakes or scales afterwards carries its strokes with it.
#include <vector>

#include "core/Affine.h"
#include "core/Vec2.h"
#include "engine/View.h"
#include "engine/lines/LineRenderer.h"

namespace hm {

class LineView;

class DrawnPath final : public View {
public:
    static constexpr float FADE_STEP_SECONDS = 0.05f;
    static constexpr float FADE_FIRST_WIDTH = 0.9f;
    static constexpr float FADE_WIDTH_STEP = 0.1f;
    static constexpr float FADE_OPACITY_STEP = 0.05f;

    explicit DrawnPath(std::string name = "DrawnPath");

    // Where the stroke's world points land in its local space, and how many local units one world
    // unit of width is.
    void Begin(const Affine& worldToLocal, float localPerWorld);

    void AddPoint(float x, float y, float referenceX, float referenceY, float width);
    // Shrinks, fades and destroys the stroke; a stroke without points goes at once.
    void FadeOut();
    bool IsFading() const { return fading; }
    int FadeSteps() const { return fadeSteps; }

    static float GetTotalLength(const std::vector<Vec2>& points);
    // Rebuilds the line's width curve: a key per point at its share of the stroke's length.
    void ApplyPenWidth(LineRenderer& line, float relativeWidth, float offsetWidth) const;

    std::vector<Vec2> Points;  // world units, in drawing order
    std::vector<Vec2> ReferencePoints;
    std::vector<float> PenWidth;
    float currentPenWidth = 1.0f;
    float currentRelativeOpacity = 1.0f;
    float StartOpacity = 1.0f;
    float EndOpacity = 1.0f;

    // The drawn line; none before the first point.
    LineView* Line() const { return line; }

private:
    void fadeStep();
    void setOpacity(float relative);

    Affine worldToLocal;
    float localPerWorld = 1.0f;
    LineView* line = nullptr;
    float fadeWidth = FADE_FIRST_WIDTH;
    float fadeOpacity = 1.0f;
    int fadeSteps = 0;
    bool fading = false;
};

}  // namespace hm
