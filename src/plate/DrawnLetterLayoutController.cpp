/*
 * Places the view by copying the chosen device's corners into its anchors, again on every Update,
 * so a changed DeviceType or corner takes effect without a further call.
 */
#include "plate/DrawnLetterLayoutController.h"

namespace hm {

DrawnLetterLayoutController::DrawnLetterLayoutController(std::string name) : View(std::move(name)) {
    Apply();
}

const DrawnLetterLayoutController::Corners& DrawnLetterLayoutController::CornersFor(
    ScreenShotDeviceType type) const {
    switch (type) {
        case ScreenShotDeviceType::AndroidTablet:
            return android_tablet;
        case ScreenShotDeviceType::AndroidPhone:
            return android_phone;
        case ScreenShotDeviceType::iPhone_6p5_inch:
            return iphone_6p5_inch;
        case ScreenShotDeviceType::iPhone_5p5_inch:
            return iphone_5p5_inch;
        case ScreenShotDeviceType::iPad:
            return ipad;
    }
    // Reached only by a value outside the enumerators.
    return android_phone;
}

void DrawnLetterLayoutController::Apply() {
    // With YMin 0.1 and YMax 0.6 the anchors run from 0.4 to 0.9, and zero offsets keep the edges
    // exactly there.
    const Corners& c = CornersFor(DeviceType);
    // The canvas is y-down: the upper corner's y becomes the smaller anchor.
    AnchorMin = {c.XMin, 1 - c.YMax};
    AnchorMax = {c.XMax, 1 - c.YMin};
    OffsetMin = OffsetMax = {0, 0};
}

}  // namespace hm
