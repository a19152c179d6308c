#pragma once
// Draws without a screen: SDL's "offscreen" video driver with the OpenGL renderer (Mesa's llvmpipe on
// a machine without a GPU), no X server needed. SDL's software renderer is used only when OpenGL is
// missing: it snaps vertices to whole pixels, which ruins anti-aliased edges.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/SdlRenderBackend.h"

struct SDL_Window;

namespace hm {

class HeadlessRenderer final {
public:
    enum class Kind { OpenGl, Software };

    // Nullptr (with the reason logged) when SDL cannot give any renderer. `preferred` = Software is
    // for comparing the two; the game and the tools always ask for OpenGL.
    static std::unique_ptr<HeadlessRenderer> Create(int width, int height, Kind preferred = Kind::OpenGl);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    SdlRenderBackend& Backend() { return *backend; }
    int Width() const { return width; }
    int Height() const { return height; }
    // SDL's name of the renderer in use: "opengl", or "software" after a fallback.
    const std::string& RendererName() const { return rendererName; }
    // The GL driver's own description ("llvmpipe (LLVM …)"); empty for the software renderer.
    const std::string& GlRenderer() const { return glRenderer; }

    // Writes the last drawn frame as an RGB PNG; false with the reason logged.
    bool SavePng(const std::filesystem::path& file);

private:
    HeadlessRenderer() = default;

    int width = 0, height = 0;
    SDL_Window* window = nullptr;
    struct SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> backend;
    std::string rendererName;
    std::string glRenderer;
};

}  // namespace hm
