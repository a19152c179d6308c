/*
 * Converts the frame's layout size into world and screen-relative measures, and decides whether a
 * touch may write on the plate. Both halves place the corner buttons with the same CORNER_RATIO,
 * so drawn buttons and blocked touches stay together.
 */
#include "plate/PlateFrameGeometry.h"

#include <cmath>

namespace hm {

PlateFrameMetrics PlateFrameGeometry::Size(bool isTablet, float frameLayoutHeight, float panelLayoutHeight,
                                           float visibleWorldWidth, float visibleWorldHeight,
                                           float frameWorldY) {
    const float ratio = isTablet ? FRAME_HEIGHT_TO_WIDTH_RATIO_TABLET : FRAME_HEIGHT_TO_WIDTH_RATIO_PHONE;
    PlateFrameMetrics m;
    m.MinLayoutWidth = frameLayoutHeight * ratio;
    // A frame of 800 in a panel of 1600, with 10 world units visible, is 5 high and, on a phone,
    // 4.75 wide. A zero panel height gives 0 instead of a division by zero.
    const float h = panelLayoutHeight > 0 ? frameLayoutHeight * visibleWorldHeight / panelLayoutHeight : 0;
    m.FrameWidth = ratio * h;
    m.FrameHeight = h;
    m.FrameRelativeWidth = visibleWorldWidth > 0 ? m.FrameWidth / visibleWorldWidth : 0;
    m.FrameRelativeHeight = visibleWorldHeight > 0 ? h / visibleWorldHeight : 0;
    const float yc = visibleWorldHeight > 0 ? frameWorldY / visibleWorldHeight : 0;
    const float x = CORNER_RATIO * m.FrameRelativeWidth;
    const float dy = CORNER_RATIO * m.FrameRelativeHeight;
    m.TopRightCornerPos = {x, yc + dy};
    m.TopLeftCornerPos = {-x, yc + dy};
    m.BottomRightCornerPos = {x, yc - dy};
    m.BottomLeftCornerPos = {-x, yc - dy};
    return m;
}

PlateTouchRoute PlateFrameGeometry::RouteTouch(Vec2 p, Vec2 plate, float w, float h, float r) {
    const bool inside = std::fabs(p.X - plate.X) <= w / 2 && std::fabs(p.Y - plate.Y) <= h / 2;
    const Vec2 corner{CORNER_RATIO * w, CORNER_RATIO * h};
    // Both radii come from the frame's width. With w = 4 and r = 0.2, erase blocks 0.4 around the
    // bottom left corner and hint 0.48 around the top right.
    const bool nearHint = Distance(p, plate + corner) < r * w * 0.5f * HINT_BUTTON_MARGIN;
    const bool nearErase = Distance(p, plate - corner) < r * w * 0.5f;
    return inside && !nearHint && !nearErase ? PlateTouchRoute::ScratchPad : PlateTouchRoute::EndStroke;
}

}  // namespace hm
