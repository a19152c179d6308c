#pragma once
// What the game asks of the desktop: screen size and density, language, version, clock, web pages,
// quitting, and a private temp folder.
#include <functional>

#include "engine/platform/Device.h"

struct SDL_Window;

namespace hm {

class SdlDevice final : public Device {
public:
    // Density used when the display does not report one (Android's baseline density).
    static constexpr float FALLBACK_DPI = 160.0f;

    // `window` (may be null) gives the screen size and the display; `quit` is what Quit() runs.
    SdlDevice(SDL_Window* window, std::function<void()> quit);

    int ScreenWidthPixels() const override;
    int ScreenHeightPixels() const override;
    float Dpi() const override;
    std::string SystemLanguage() const override;
    std::string AppVersion() const override;
    LocalDateTime Now() const override;
    bool OpenUrl(const std::string& url) override;
    void Quit() override;
    std::filesystem::path TempFolder() const override;

    // Off in scripted runs: random taps on a link must not start the user's browser.
    bool OpensUrls = true;

    // "ja…" as the first preferred locale means Japanese; anything else, or none, English.
    static std::string LanguageFromLocale(const char* language);
    // A reported density outside what screens have (broken drivers report 0 or absurd values) is replaced.
    static float SaneDpi(float reported);

private:
    SDL_Window* window;
    std::function<void()> quit;
};

}  // namespace hm
