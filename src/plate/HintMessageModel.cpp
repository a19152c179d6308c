/*
 * Holds the hint balloon's arithmetic, free of any view. The two placement functions are pure
 * calculations, while Open and Advance run a small state machine that counts seconds within the
 * current phase.
 */
#include "plate/HintMessageModel.h"

#include <algorithm>

namespace hm {

HintBalloonPlacement HintMessageModel::Placement(float frameLayoutWidth, float frameLayoutHeight) {
    return {{0.0f, -BOTTOM_OFFSET_RATIO * frameLayoutHeight}, frameLayoutWidth, BALLOON_HEIGHT};
}

HintBalloonPlacement HintMessageModel::PlacementOffQuestion(float frameWidth, float frameHeight,
                                                            float questionTop, float questionBottom,
                                                            float blankY) {
    const float half = frameHeight * 0.5f;
    // With a frame 600 high and the question ending at -100, below is -100 + 300 - 32 = 168. The
    // balloon is then 168 high, centred at -200.
    const float below = questionBottom - (-half) - 2 * BALLOON_GAP;
    const float above = half - questionTop - 2 * BALLOON_GAP;
    const float width = frameWidth - 2 * BALLOON_GAP;
    const float bottomEdge = -half + BALLOON_GAP;
    const float topEdge = half - BALLOON_GAP;
    // With too little room the band edges are ignored and the balloon is held against the top or
    // bottom edge, which is how the last return uses it with a room of 0.
    auto inBand = [&](float bandTop, float bandBottom, float room, bool atTop) {
        const float height =
            std::min(std::clamp(room, BALLOON_HEIGHT, MAX_BALLOON_HEIGHT), frameHeight - 2 * BALLOON_GAP);
        const float centre = room >= BALLOON_HEIGHT ? (bandTop + bandBottom) * 0.5f
                             : atTop                ? topEdge - height * 0.5f
                                                    : bottomEdge + height * 0.5f;
        return HintBalloonPlacement{{0.0f, centre}, width, height};
    };
    if (below >= BALLOON_HEIGHT) return inBand(questionBottom - BALLOON_GAP, bottomEdge, below, false);
    if (above >= BALLOON_HEIGHT) return inBand(topEdge, questionTop + BALLOON_GAP, above, true);
    // No free band: the half the blank is not in.
    return blankY < 0 ? inBand(topEdge, topEdge, 0, true) : inBand(bottomEdge, bottomEdge, 0, false);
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
        // The overshoot counts towards closing: a 3.5 s step with the default times leaves 1.5 s,
        // so the next call reaches Gone.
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
