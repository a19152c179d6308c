#pragma once
// The plate frame's size in world units and its corner anchors (where the play panel puts the hint
// and erase buttons), and which touches on the plate go to the scratch pad. World units are y-up.
#include "core/Vec2.h"

namespace hm {

struct PlateFrameMetrics {
    float FrameWidth = 0;  // world units
    float FrameHeight = 0;
    float FrameRelativeWidth = 0;   // of the visible world width
    float FrameRelativeHeight = 0;  // of the visible world height
    float MinLayoutWidth = 0;       // layout units: the frame is never narrower than this
    Vec2 TopRightCornerPos;         // screen-relative
    Vec2 TopLeftCornerPos;
    Vec2 BottomRightCornerPos;
    Vec2 BottomLeftCornerPos;
};

enum class PlateTouchRoute { ScratchPad, EndStroke };

class PlateFrameGeometry final {
public:
    static constexpr float FRAME_HEIGHT_TO_WIDTH_RATIO_PHONE = 0.95f;
    static constexpr float FRAME_HEIGHT_TO_WIDTH_RATIO_TABLET = 1.1f;
    static constexpr float CORNER_RATIO = 0.45f;
    static constexpr float HINT_BUTTON_MARGIN = 1.2f;

    // frameLayoutHeight and panelLayoutHeight in layout units; the visible world size and the
    // frame's world y in world units.
    static PlateFrameMetrics Size(bool isTablet, float frameLayoutHeight, float panelLayoutHeight,
                                  float visibleWorldWidth, float visibleWorldHeight, float frameWorldY);

    // A touch at world point p on a plate centred at `plate`, with the frame's world size and the
    // play panel's relative button size: inside the frame (edges included) and clear of the hint
    // and erase buttons it draws; anywhere else it ends a stroke in progress.
    static PlateTouchRoute RouteTouch(Vec2 p, Vec2 plate, float frameWidth, float frameHeight,
                                      float relativeButtonSize);
};

}  // namespace hm
