#include "plate/HintMessageModel.h"

namespace hm {

HintBalloonPlacement HintMessageModel::Placement(float frameLayoutWidth, float frameLayoutHeight) {
    return {{0.0f, -BOTTOM_OFFSET_RATIO * frameLayoutHeight}, frameLayoutWidth, BALLOON_HEIGHT};
}

void HintMessageModel::Open() {
    phase = HintBalloonPhase::Shown;
    elapsed = 0;
}

bool HintMessageModel::Advance(float dt) {
    if (phase == HintBalloonPhase::Closed || phase == HintBalloonPhase::Gone) return false;
    elapsed += dt;
    if (phase == HintBalloonPhase::Shown && elapsed >= GUIDE_DISPLAY_TIME) {
        phase = HintBalloonPhase::Closing;
        elapsed -= GUIDE_DISPLAY_TIME;
        return true;
    }
    if (phase == HintBalloonPhase::Closing && elapsed >= DISAPPEAR_TIME) {
        phase = HintBalloonPhase::Gone;
        return true;
    }
    return false;
}

}  // namespace hm
