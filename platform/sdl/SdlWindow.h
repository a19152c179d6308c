#pragma once
// The game's desktop window: a resizable portrait window (HiDPI aware) with an SDL renderer, the
// event loop's input translation and the frame's drawing. The loop itself lives in app/game.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/SdlInputTranslator.h"
#include "platform/sdl/SdlRenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace hm {

class Engine;

class SdlWindow final {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;
    static constexpr int MIN_WIDTH = 270;  // below this the keypad's digits get too small to tap
    static constexpr int MIN_HEIGHT = 480;

    // Nullptr, with the reason logged, when SDL has no display or renderer.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width = DEFAULT_WIDTH,
                                             int height = DEFAULT_HEIGHT);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Drawable size in pixels (larger than the window's size on HiDPI screens).
    void GetDrawableSize(int& width, int& height) const;
    SdlRenderBackend& Backend() { return *backend; }
    SDL_Window* NativeWindow() const { return window; }
    const std::string& RendererName() const { return rendererName; }

    // Handles every pending event: input goes to the engine, a resize updates its target size, and
    // text input follows Engine::WantsTextInput. False once the user or RequestQuit asked to quit.
    bool PollEvents(Engine& engine);
    void RequestQuit() { quitRequested = true; }
    // Runs with true when the window goes out of sight (hidden, minimised, the app sent to the
    // background) and with false when it is back; once per change, from PollEvents.
    std::function<void(bool)> OnBackgroundChanged;

    // Draws the engine's current render list and shows it.
    void DrawAndPresent(const Engine& engine);

private:
    SdlWindow() = default;
    void updateSizes(Engine& engine);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    SdlInputTranslator input;
    std::vector<InputEvent> pending;
    std::string rendererName;
    bool quitRequested = false;
    bool textInputOn = false;
    bool inBackground = false;
};

}  // namespace hm
