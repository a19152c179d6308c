#include "platform/headless/HeadlessRenderer.h"

#include <SDL.h>

#include "core/Log.h"
#include "platform/headless/PngFile.h"

namespace hm {
namespace {

int renderDriverIndex(const char* name) {
    for (int i = 0, n = SDL_GetNumRenderDrivers(); i < n; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

std::string currentGlRenderer() {
    constexpr unsigned GL_RENDERER_ENUM = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(GL_RENDERER_ENUM) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// SDL video and the GL library are started once and kept until the process ends. Unloading Mesa after
// each target would cost the next target its start-up again, and what the driver keeps in its own
// globals would show as leaks once its code is gone.
bool startVideoOnce() {
    static bool started = false;
    if (started) return true;
    // A process that already runs SDL video (a window) keeps its driver; otherwise no display is used.
    const bool choseDriver = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (choseDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn Ctrl-C and kill into a quit event that no tool loop reads, leaving the tool
    // unkillable but by SIGKILL; without a window the signals keep their ordinary meaning.
    if (choseDriver) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const int init = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (choseDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (init != 0) {
        Log::Error(std::string("Cannot start SDL video for headless drawing: ") + SDL_GetError());
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) Log::Info(std::string("No OpenGL library: ") + SDL_GetError());
    started = true;
    return true;
}

}  // namespace

std::unique_ptr<HeadlessRenderer> HeadlessRenderer::Create(int w, int h, Kind preferred) {
    if (w <= 0 || h <= 0) {
        Log::Error("Headless target must have a size, not " + std::to_string(w) + "x" + std::to_string(h));
        return nullptr;
    }
    std::unique_ptr<HeadlessRenderer> self(new HeadlessRenderer());
    self->width = w;
    self->height = h;

    if (!startVideoOnce()) return nullptr;

    if (preferred == Kind::OpenGl) {
        const int gl = renderDriverIndex("opengl");
        self->window = SDL_CreateWindow("hatchmath", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (self->window && gl >= 0)
            self->renderer =
                SDL_CreateRenderer(self->window, gl, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!self->renderer) {
            Log::Info(std::string("OpenGL is not available for headless drawing (") +
                      (gl < 0 ? "SDL has no opengl renderer" : SDL_GetError()) +
                      "); falling back to SDL's software renderer, whose edges are not anti-aliased");
            if (self->window) SDL_DestroyWindow(self->window);
            self->window = nullptr;
        } else {
            self->glRenderer = currentGlRenderer();
        }
    }
    if (!self->renderer) {
        self->window = SDL_CreateWindow("hatchmath", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (self->window) self->renderer = SDL_CreateRenderer(self->window, -1, SDL_RENDERER_SOFTWARE);
        if (!self->renderer) {
            Log::Error(std::string("No headless renderer at all: ") + SDL_GetError());
            return nullptr;  // the destructor gives back what was made
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(self->renderer, &info);
    self->rendererName = info.name ? info.name : "";
    self->backend = std::make_unique<SdlRenderBackend>(self->renderer);
    return self;
}

HeadlessRenderer::~HeadlessRenderer() {
    backend.reset();  // its textures belong to the renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

bool HeadlessRenderer::SavePng(const std::filesystem::path& file) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!backend->ReadPixelsRGB(rgb, w, h)) {
        Log::Error("Nothing drawn to save as " + file.string());
        return false;
    }
    std::string error;
    if (!PngFile::WriteRgb(file, rgb, w, h, error)) {
        Log::Error("Cannot save " + file.string() + ": " + error);
        return false;
    }
    return true;
}

}  // namespace hm
