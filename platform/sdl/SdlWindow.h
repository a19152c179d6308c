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
union SDL_Event;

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
    // The same, after sleeping until an event comes or `timeoutSeconds` pass (infinity: no limit).
    bool WaitEvents(Engine& engine, double timeoutSeconds);
    void RequestQuit() { quitRequested = true; }
    // True once after the window system lost or resized what was shown (exposed, resized,
    // restored, a lost device): the loop must draw again even if nothing in the game changed.
    bool TakeRedrawRequest();
    // Seconds between the display's refreshes (1/60 when the display does not say): the pace
    // of a moving screen when presenting does not wait for the display.
    double FrameInterval() const;
    // Runs with true when the window goes out of sight (hidden, minimised, the app sent to the
    // background) and with false when it is back; once per change, from PollEvents.
    std::function<void(bool)> OnBackgroundChanged;
    // Hidden, minimised or in the background, as of the last events handled.
    bool IsHidden() const { return inBackground; }

    // Input put on SDL's own queue, so the next PollEvents takes it exactly as it takes a person's:
    // the script runner's random tester drives the game through this. Points are in window
    // coordinates; a finger is one touch, a focus loss drops whatever is held.
    enum class Injected { MouseDown, MouseMove, MouseUp, FingerDown, FingerMove, FingerUp, Back, FocusLost };
    void Inject(Injected what, int x = 0, int y = 0);
    // Changes the window's size as a user dragging its border would (clamped to the minimum).
    void Resize(int width, int height);
    void GetWindowSize(int& width, int& height) const;
    // Brings the window to the front, restored if it was minimised (another start of the game).
    void Raise();
    // Ends a WaitEvents early, from any thread: something outside the window has work for the loop.
    static void WakeLoop();

    // Draws the engine's current render list and shows it.
    void DrawAndPresent(const Engine& engine);
    // Draws, reads the frame back as RGB8 rows and shows it; false when it cannot be read.
    bool DrawAndCapture(const Engine& engine, std::vector<uint8_t>& rgb, int& width, int& height);

private:
    SdlWindow() = default;
    void updateSizes(Engine& engine);
    void handle(const SDL_Event& e, Engine& engine);
    bool afterEvents(Engine& engine);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    SdlInputTranslator input;
    std::vector<InputEvent> pending;
    std::string rendererName;
    bool quitRequested = false;
    bool textInputOn = false;
    bool redrawRequested = true;
    bool inBackground = false;
};

}  // namespace hm
