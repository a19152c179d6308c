#include "plate/HintMessageModel.h"

namespace hm {

HintBalloonPlacement HintMessageModel::Placement(float frameLayoutWidth, float frameLayoutHeight) {
    return {{0.0f, -BOTTOM_OFFSET_RATIO * frameLayoutHeight}, frameLayoutWidth, BALLOON_HEIGHT};
}

void HintMessageModel::Open(float displayTime, float closingTime) {
    phase = HintBalloonPhase::Shown;
    elapsed = 0;
    shownFor = displayTime;
    closingFor = closingTime;
}

bool HintMessageModel::Advance(float dt) {
    if (phase == HintBalloonPhase::Closed || phase == HintBalloonPhase::Gone) return false;
    elapsed += dt;
    if (phase == HintBalloonPhase::Shown && elapsed >= shownFor) {
        phase = HintBalloonPhase::Closing;
        elapsed -= shownFor;
        return true;
    }
    if (phase == HintBalloonPhase::Closing && elapsed >= closingFor) {
        phase = HintBalloonPhase::Gone;
        return true;
    }
    return false;
}

}  // namespace hm
