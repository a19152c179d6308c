#pragma once
// The hint balloon's timeline and placement: shown for 2 s, closing for 1 s, then gone, at which
// point the play panel gets the hint button back. A view animates the phases and advances the clock.
#include "plate/PlateGrid.h"

namespace hm {

enum class HintBalloonPhase { Closed, Shown, Closing, Gone };

struct HintBalloonPlacement {
    PlatePoint LocalPosition;  // relative to the plate
    float Width = 0;
    float Height = 0;
};

class HintMessageModel final {
public:
    static constexpr float GUIDE_DISPLAY_TIME = 2.0f;
    static constexpr float DISAPPEAR_TIME = 1.0f;
    static constexpr float BALLOON_HEIGHT = 150.0f;      // layout units
    static constexpr float BOTTOM_OFFSET_RATIO = 0.45f;  // of the frame's height, below its centre

    static constexpr float MAX_BALLOON_HEIGHT = 300.0f;  // three lines of hint text and their margins
    static constexpr float BALLOON_GAP = 16.0f;          // between the balloon and the sum or the frame
    // Over the lower part of the frame: 90 % of the way from its centre to its bottom edge.
    static HintBalloonPlacement Placement(float frameLayoutWidth, float frameLayoutHeight);
    // In the frame but off the question: the free band below the drawn question (plate coordinates,
    // y up, frame centred on 0) when it holds a balloon, else the one above, else the half away
    // from the blank being answered, so the hint never covers what it explains. The balloon grows
    // into the band, up to three lines' height.
    static HintBalloonPlacement PlacementOffQuestion(float frameLayoutWidth, float frameLayoutHeight,
                                                     float questionTop, float questionBottom, float blankY);

    void Open(float displayTime = GUIDE_DISPLAY_TIME, float closingTime = DISAPPEAR_TIME);
    // Moves the clock on; returns true when the phase changed. A balloon passes through every phase
    // even when one long step covers two of them, so Closing is never skipped.
    bool Advance(float dt);
    HintBalloonPhase Phase() const { return phase; }

private:
    HintBalloonPhase phase = HintBalloonPhase::Closed;
    float elapsed = 0;
    float shownFor = GUIDE_DISPLAY_TIME;
    float closingFor = DISAPPEAR_TIME;
};

}  // namespace hm
