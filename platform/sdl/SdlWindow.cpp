/*
 * Opens the game's window through SDL, feeds its events to the engine and puts the engine's render
 * list on screen. Create builds things in a fixed order (SDL video, window, renderer, backend),
 * and the destructor takes them down in reverse, leaving SDL video running. In the loop,
 * WaitEvents sleeps and then joins PollEvents, which passes each queued event to handle; there it
 * may change the shared flags for quitting, redrawing and visibility, and is translated into
 * engine input. Inject, Resize and WakeLoop only push events onto SDL's queue, so their effects
 * arrive by that same path.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "core/Log.h"
#include "engine/Engine.h"

namespace hm {
namespace {

// The window icon: an egg with spots, drawn here so the icon needs no file.
void setEggIcon(SDL_Window* window) {
    // Pixels start as 0, fully transparent in ARGB, so whatever the loop skips stays see-through
    // around the egg.
    constexpr int SIZE = 64;
    std::vector<uint32_t> pixels(SIZE * SIZE, 0);
    // Ellipse test: the offset from the centre is scaled by each radius, so a sum of 1 lies
    // exactly on the edge.
    auto inside = [](float x, float y, float cx, float cy, float rx, float ry) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            // Half a pixel is added to sample at pixel centres. The upper half-width grows from
            // 22.1 at fy 6.5 to 27.9 at fy 35.5, which meets the lower half's 28 without a visible
            // step.
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            // Narrower at the top, as eggs are.
            const float ry = fy < 36 ? 30.0f : 26.0f, rx = fy < 36 ? 22.0f + (fy - 6) * 0.2f : 28.0f;
            // The outline is the same shape with radii 2.5 larger, so the egg's own test below
            // leaves a brown rim.
            if (!inside(fx, fy, 32, 36, rx + 2.5f, ry + 2.5f)) continue;
            uint32_t argb = 0xFF68331C;  // outline: the letters' brown
            if (inside(fx, fy, 32, 36, rx, ry)) {
                argb = 0xFFFFF3D6;
                if (inside(fx, fy, 22, 28, 5, 5) || inside(fx, fy, 40, 42, 6, 6) ||
                    inside(fx, fy, 30, 52, 4, 3))
                    argb = 0xFFF2847A;
            }
            pixels[static_cast<size_t>(y * SIZE + x)] = argb;
        }
    // The surface borrows the vector's memory, so pixels must outlive it, and freeing the surface
    // leaves the vector alone. A row is 64 * 4 = 256 bytes.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), SIZE, SIZE, 32, SIZE * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);  // SDL copies the pixels
    SDL_FreeSurface(icon);
}

// GLX_MESA_copy_sub_buffer: copies part of the back buffer to the window without a swap, so the
// back buffer keeps the frame and the next one draws only what changed. Looked up through SDL's
// GL library, with GLX's own types as plain pointers, so no GL headers are needed; an X11 window
// drawn by SDL's OpenGL renderer through GLX is the only case that has it.
SdlRenderBackend::ShowParts findSubBufferCopy(SDL_Renderer* renderer) {
    // Unset, empty or "0" leaves partial frames possible; another value makes the backend keep to
    // whole frames.
    if (const char* whole = std::getenv("HATCHMATH_WHOLE_FRAMES");
        whole && *whole && std::strcmp(whole, "0") != 0)
        return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    // GLX calls mean something only under X11 with the "opengl" renderer, so both names are
    // checked before a GLX function is looked up or called.
    if (!driver || std::strcmp(driver, "x11") != 0 || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !info.name || std::strcmp(info.name, "opengl") != 0)
        return nullptr;
    using Display = void*;
    using Drawable = unsigned long;
    using GetDisplay = Display (*)();
    using GetDrawable = Drawable (*)();
    using GetContext = void* (*)();
    using QueryContext = int (*)(Display, void*, int, int*);
    using QueryExtensions = const char* (*)(Display, int);
    using CopySubBuffer = void (*)(Display, Drawable, int, int, int, int);
    auto getDisplay = reinterpret_cast<GetDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto getDrawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto getContext = reinterpret_cast<GetContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    auto queryExtensions =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    // Found addresses alone prove nothing: GLX may hand out a pointer for a function the driver
    // lacks. The extension list below decides.
    if (!getDisplay || !getDrawable || !getContext || !queryContext || !queryExtensions || !copy)
        return nullptr;
    // The renderer's context is current once it has drawn; a flush makes sure of it.
    SDL_RenderFlush(renderer);
    Display display = getDisplay();
    void* context = getContext();
    if (!display || !context || !getDrawable()) return nullptr;
    constexpr int GLX_SCREEN = 0x800C;
    int screen = 0;
    if (queryContext(display, context, GLX_SCREEN, &screen) != 0) screen = 0;
    const char* extensions = queryExtensions(display, screen);
    const std::string name = "GLX_MESA_copy_sub_buffer";
    if (!extensions) return nullptr;
    // Spaces are put around both the list and the name so that only a whole word matches, not a
    // longer extension name that contains this one.
    const std::string list = std::string(" ") + extensions + " ";
    if (list.find(" " + name + " ") == std::string::npos) return nullptr;
    // Display and drawable are asked for again on each call rather than captured, so the copy goes
    // to whatever is current then. False means nothing was copied.
    return [getDisplay, getDrawable, copy](const std::vector<ClipRect>& rects, int outputHeight) {
        // Flushed by the caller, so the renderer's context is the current one.
        Display d = getDisplay();
        const Drawable w = getDrawable();
        if (!d || !w) return false;
        // The flip turns a top-left origin into a bottom-left one: in a 960 high output, a
        // rectangle at Y 100 with H 50 starts at 960 - 100 - 50 = 810.
        for (const ClipRect& r : rects)
            if (r.Enabled()) copy(d, w, r.X, outputHeight - r.Y - r.H, r.W, r.H);  // GL's rows run upwards
        return true;
    };
}

}  // namespace

// The hints come before SDL_InitSubSystem so that SDL's video start-up already sees them. A
// missing GL library is only logged, since the software renderer may still do; no video, window or
// renderer at all gives nullptr.
std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height) {
    // Touch and mouse are told apart by the translator; SDL's copies of one as the other are off.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // The GL driver stays loaded until the process ends: closing the window then does not unload
    // Mesa, whose start-up globals would otherwise show as leaks of a library that is gone.
    if (SDL_GL_LoadLibrary(nullptr) != 0) Log::Info(std::string("No OpenGL library: ") + SDL_GetError());
    // The constructor is private, so std::make_unique cannot reach it. From here on an early
    // return lets the destructor release what was already made.
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    self->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!self->window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(self->window, MIN_WIDTH, MIN_HEIGHT);
    setEggIcon(self->window);
    self->renderer = SDL_CreateRenderer(
        self->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!self->renderer) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                  "); using SDL's software renderer, whose edges are not anti-aliased");
        self->renderer = SDL_CreateRenderer(self->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!self->renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;  // the destructor gives back the window
    }
    // Zeroed first, so if the query fails the name stays null and rendererName ends up empty.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(self->renderer, &info);
    self->rendererName = info.name ? info.name : "";
    self->backend = std::make_unique<SdlRenderBackend>(self->renderer, SdlRenderBackend::FrameTarget::Window);
    // An empty function means the copy is not available, and the backend is then left without
    // partial redraw.
    if (auto showParts = findSubBufferCopy(self->renderer)) {
        self->backend->EnablePartialRedraw(std::move(showParts));
        Log::Info("Frames draw and show only what changed (GLX_MESA_copy_sub_buffer)");
    }
    // This also makes SDL agree with textInputOn, which starts false: afterEvents acts only on a
    // difference, so text input left on here would stay on until an entry had come and gone.
    SDL_StopTextInput();  // on only while a text entry has the focus
    return self;
}

SdlWindow::~SdlWindow() {
    // The backend was built on the renderer, so it has to go while the renderer still exists; the
    // renderer in turn goes before its window.
    backend.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    // SDL video stays up with the GL driver (see Create) until the process ends.
    if (window) SDL_DestroyWindow(window);
}

// The renderer's output size is preferred as it is what drawing really uses; the GL drawable size
// stands in when there is no renderer or it cannot tell.
void SdlWindow::GetDrawableSize(int& width, int& height) const {
    if (!renderer || SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
        SDL_GL_GetDrawableSize(window, &width, &height);
}

// Gives the translator both sizes, which differ on HiDPI screens: a 540x960 window at scale 2 has
// 1080x1920 pixels. The engine hears only of a real change, and an empty size is never passed on
// to it.
void SdlWindow::updateSizes(Engine& engine) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    GetDrawableSize(dw, dh);
    input.SetSizes(ww, wh, dw, dh);
    if (dw > 0 && dh > 0 && (dw != engine.TargetWidth() || dh != engine.TargetHeight()))
        engine.SetTargetSize(dw, dh);
}

void SdlWindow::handle(const SDL_Event& e, Engine& engine) {
    if (e.type == SDL_QUIT || e.type == SDL_APP_TERMINATING) quitRequested = true;
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_APP_DIDENTERBACKGROUND ||
        e.type == SDL_APP_DIDENTERFOREGROUND) {
        // Zero is SDL_WINDOWEVENT_NONE, so an app event matches none of the window cases below.
        const Uint8 w = e.type == SDL_WINDOWEVENT ? e.window.event : 0;
        // Left empty when the event says nothing about visibility, such as a move or a focus
        // change; the current state then stands.
        std::optional<bool> hidden;
        if (w == SDL_WINDOWEVENT_HIDDEN || w == SDL_WINDOWEVENT_MINIMIZED ||
            e.type == SDL_APP_DIDENTERBACKGROUND)
            hidden = true;
        if (w == SDL_WINDOWEVENT_SHOWN || w == SDL_WINDOWEVENT_RESTORED || w == SDL_WINDOWEVENT_MAXIMIZED ||
            e.type == SDL_APP_DIDENTERFOREGROUND)
            hidden = false;
        // Minimised and then hidden is one change, so the callback runs once. The flag is set
        // before the call so that IsHidden already agrees inside it.
        if (hidden && *hidden != inBackground) {
            inBackground = *hidden;
            if (OnBackgroundChanged) OnBackgroundChanged(inBackground);
        }
    }
    if (e.type == SDL_WINDOWEVENT) {
        // The new size reaches the engine before the redraw is asked for, so the next frame is
        // made for the right target.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes(engine);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED) {
            redrawRequested = true;
            backend->InvalidateFrame();
        }
    }
    // A device reset loses the textures themselves, while a targets reset loses only what was
    // drawn into render targets; hence the two different calls on the backend.
    if (e.type == SDL_RENDER_DEVICE_RESET) {
        backend->ForgetTextures();
        redrawRequested = true;
    }
    if (e.type == SDL_RENDER_TARGETS_RESET) {
        backend->ForgetFrame();
        redrawRequested = true;
    }
    // Each event is translated, including those handled above, because a focus loss matters to
    // input too. The vector is a member so its memory is reused.
    pending.clear();
    input.Translate(e, engine, pending);
    for (const InputEvent& ev : pending) engine.PushInput(ev);
}

// Sizes are read even when the queue is empty, so a resize the video driver did not report is
// still noticed.
bool SdlWindow::PollEvents(Engine& engine) {
    updateSizes(engine);
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine);
    return afterEvents(engine);
}

bool SdlWindow::WaitEvents(Engine& engine, double timeoutSeconds) {
    if (quitRequested) return false;
    SDL_Event e;
    bool got = false;
    // Written as a negation so that NaN, like infinity, waits without limit. Zero or less does not
    // sleep at all; 0.0162 s becomes 17 ms.
    if (!(timeoutSeconds < 1e9))
        got = SDL_WaitEvent(&e) != 0;
    else if (timeoutSeconds > 0)
        // Rounded up: waking a millisecond early would only mean a second wait.
        got = SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(timeoutSeconds * 1000.0))) != 0;
    // The wait took this event off the queue, so PollEvents would not see it again.
    if (got) handle(e, engine);
    return PollEvents(engine);
}

// Reading clears the request. It starts out true, so the first call asks for the first frame.
bool SdlWindow::TakeRedrawRequest() {
    const bool r = redrawRequested;
    redrawRequested = false;
    return r;
}

// SDL reports 0 for an unknown rate, and that or anything under 30 falls back to 1/60 s. A 144 Hz
// display gives about 6.9 ms.
double SdlWindow::FrameInterval() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 30)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

// Compares what the engine wants once the queue is drained with what SDL was last told, so SDL is
// called only when the answer changes.
bool SdlWindow::afterEvents(Engine& engine) {
    const bool wantsText = engine.WantsTextInput();
    if (wantsText != textInputOn) {
        if (wantsText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        textInputOn = wantsText;
    }
    return !quitRequested;
}

void SdlWindow::Inject(Injected what, int x, int y) {
    SDL_Event e{};
    const Uint32 windowId = SDL_GetWindowID(window);
    int ww = 1, wh = 1;
    GetWindowSize(ww, wh);
    // SDL gives finger positions as fractions of the window, so x 270 in a 540 wide window becomes
    // 0.5. The fixed ids make down, move and up one and the same finger; the max keeps a zero size
    // from dividing.
    auto fingerEvent = [&](Uint32 type) {
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 1;
        e.tfinger.x = static_cast<float>(x) / static_cast<float>(std::max(ww, 1));
        e.tfinger.y = static_cast<float>(y) / static_cast<float>(std::max(wh, 1));
        e.tfinger.pressure = 1.0f;
        e.tfinger.windowID = windowId;
    };
    switch (what) {
        case Injected::MouseDown:
        case Injected::MouseUp:
            e.type = what == Injected::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = what == Injected::MouseDown ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            break;
        case Injected::MouseMove:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = windowId;
            e.motion.x = x;
            e.motion.y = y;
            break;
        case Injected::FingerDown:
            fingerEvent(SDL_FINGERDOWN);
            break;
        case Injected::FingerMove:
            fingerEvent(SDL_FINGERMOTION);
            break;
        case Injected::FingerUp:
            fingerEvent(SDL_FINGERUP);
            break;
        // A back press needs two events: the key-down is pushed here, then the same event is
        // turned into the key-up that the shared push at the end sends.
        case Injected::Back:
            e.type = SDL_KEYDOWN;
            e.key.windowID = windowId;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = SDLK_ESCAPE;
            e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
            SDL_PushEvent(&e);
            e.type = SDL_KEYUP;
            e.key.state = SDL_RELEASED;
            break;
        case Injected::FocusLost:
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = windowId;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            break;
    }
    SDL_PushEvent(&e);
}

// Resize(100, 2000) gives 270x2000. The event carries the size read back from the window, not the
// one asked for; if the driver reports the resize as well, the second report finds the engine's
// size already right.
void SdlWindow::Resize(int width, int height) {
    SDL_SetWindowSize(window, std::max(width, MIN_WIDTH), std::max(height, MIN_HEIGHT));
    // Not every video driver reports its own resize; the loop reads the size from the window anyway.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_GetWindowSize(window, &e.window.data1, &e.window.data2);
    SDL_PushEvent(&e);
}

// A hidden or minimised window cannot usefully come to the front, so it is shown and restored
// first.
void SdlWindow::Raise() {
    SDL_ShowWindow(window);
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

// The event matches no case in handle; its arrival alone ends the wait. Sent before the loop
// sleeps, it stays queued and the next wait returns at once.
void SdlWindow::WakeLoop() {
    // SDL's queue takes events from any thread; before SDL starts there is no wait to end.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void SdlWindow::GetWindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window, &width, &height);
}

void SdlWindow::DrawAndPresent(const Engine& engine) {
    backend->Draw(engine.GetRenderList());
    backend->Present();
}

// The pixels are read before Present, because a swap may leave the back buffer's contents
// undefined. The frame is shown even if reading failed.
bool SdlWindow::DrawAndCapture(const Engine& engine, std::vector<uint8_t>& rgb, int& width, int& height) {
    backend->Draw(engine.GetRenderList());
    const bool ok = backend->ReadPixelsRGB(rgb, width, height);
    backend->Present();
    return ok;
}

}  // namespace hm
