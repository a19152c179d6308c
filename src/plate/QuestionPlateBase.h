#pragma once
// The frame the question plate sits in. Shortly after it is created (once the play panel's layout
// has settled) it works out its size in world units and the screen-relative corners where the play
// panel puts the hint and erase buttons.
#include <string>

#include "engine/View.h"
#include "plate/PlateFrameGeometry.h"

namespace hm {

class QuestionPlateBase final : public View {
public:
    static constexpr float ADJUST_DELAY = 0.05f;

    explicit QuestionPlateBase(std::string name = "QuestionPlateBase");

    // The device class decides the frame's aspect; the play panel sets it from the run parameters.
    bool IsTablet = false;
    const PlateFrameMetrics& Metrics() const { return metrics; }
    bool IsAdjusted() const { return adjusted; }
    float FrameWidth() const { return metrics.FrameWidth; }
    float FrameHeight() const { return metrics.FrameHeight; }

private:
    void adjustWidth();

    PlateFrameMetrics metrics;
    bool adjusted = false;
};

}  // namespace hm
