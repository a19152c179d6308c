#pragma once
// The device as a browser page sees it: the canvas's drawing buffer, the CSS pixel ratio, the
// browser's language and clock, links in a new tab.
#include <functional>

#include "engine/platform/Device.h"

namespace hm {

class WebDevice final : public Device {
public:
    // A CSS inch is 96 CSS pixels; the device pixel ratio scales it to the drawing buffer.
    static constexpr float CSS_DPI = 96.0f;

    explicit WebDevice(std::function<void()> quit) : quit(std::move(quit)) {}
    int ScreenWidthPixels() const override;
    int ScreenHeightPixels() const override;
    float Dpi() const override;
    std::string SystemLanguage() const override;
    std::string AppVersion() const override { return HATCHMATH_VERSION; }
    LocalDateTime Now() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    std::filesystem::path TempFolder() const override;

    // "JAPANESE" for any Japanese tag ("ja", "ja-JP"), else "ENGLISH".
    static std::string LanguageFromTag(const std::string& tag);

private:
    std::function<void()> quit;
};

}  // namespace hm
