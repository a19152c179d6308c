#pragma once
// The device of a headless run: every answer is set by the caller, so a run is reproducible.
#include <optional>
#include <vector>

#include "engine/platform/Device.h"

namespace hm {

class HeadlessDevice final : public Device {
public:
    int Width = 1080, Height = 1920;
    float DpiValue = 160.0f;
    std::string Language = "ENGLISH";
    std::string Version = HATCHMATH_VERSION;
    std::optional<LocalDateTime> FixedNow;  // unset: the real local time
    std::filesystem::path Temp;             // empty: a private folder under the system temp folder

    // What the game asked for, for the caller to inspect.
    std::vector<std::string> OpenedUrls;
    bool QuitRequested = false;

    int ScreenWidthPixels() const override { return Width; }
    int ScreenHeightPixels() const override { return Height; }
    float Dpi() const override { return DpiValue; }
    std::string SystemLanguage() const override { return Language; }
    std::string AppVersion() const override { return Version; }
    LocalDateTime Now() const override;
    bool OpenUrl(const std::string& url) override {
        OpenedUrls.push_back(url);
        return true;
    }
    void Quit() override { QuitRequested = true; }
    std::filesystem::path TempFolder() const override;
};

}  // namespace hm
