#pragma once
// The region of a shared screenshot that holds the player's drawn working: a layout view stretched
// between two anchor corners chosen per screenshot device, kept there every frame.
#include <string>

#include "engine/View.h"

namespace hm {

enum class ScreenShotDeviceType { AndroidTablet, AndroidPhone, iPhone_6p5_inch, iPhone_5p5_inch, iPad };

class DrawnLetterLayoutController final : public View {
public:
    // Anchor corners as fractions of the parent with y upwards (0 at the bottom edge).
    struct Corners {
        float XMin = 0, YMin = 0, XMax = 1, YMax = 1;
    };

    explicit DrawnLetterLayoutController(std::string name = "DrawnLetterLayoutController");

    ScreenShotDeviceType DeviceType = ScreenShotDeviceType::AndroidPhone;
    Corners android_tablet, android_phone, iphone_6p5_inch, iphone_5p5_inch, ipad;

    const Corners& CornersFor(ScreenShotDeviceType type) const;
    void Apply();
    void Update(float) override { Apply(); }
};

}  // namespace hm
