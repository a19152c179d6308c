#pragma once
// Replays a RenderList with WebGL 1 on the page's canvas: one shader (texture × vertex colour), the
// whole frame's vertices uploaded once, one draw call per batch. A kept drawing (Texture::Source)
// is drawn into its own texture through a framebuffer, again only when its version changes; where
// that cannot be done, KeepsDrawings turns false and the game draws those views directly. The browser shows
// the canvas when the frame's callback returns, so Present has nothing to do.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/RenderBackend.h"

namespace hm {

class WebGlRenderBackend final : public RenderBackend {
public:
    // Textures the engine has not drawn for this many frames are released (they come back on use).
    static constexpr uint64_t TEXTURE_IDLE_FRAMES = 600;

    // Nullptr, with the reason logged, when the canvas gives no WebGL context.
    static std::unique_ptr<WebGlRenderBackend> Create(const std::string& canvasSelector);
    ~WebGlRenderBackend() override;
    WebGlRenderBackend(const WebGlRenderBackend&) = delete;
    WebGlRenderBackend& operator=(const WebGlRenderBackend&) = delete;

    void GetOutputSize(int& width, int& height) const override;
    void Draw(const RenderList& list) override;
    void Present() override {}
    // Valid within the frame that drew it: the drawing buffer is not preserved past it.
    bool ReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) override;
    // The last list drawn again, then read: what the screen shows, at any time (a share's picture).
    bool RedrawAndReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height);
    // Whether the last Draw reached the canvas (not while the context is lost).
    bool Drawn() const { return drawn; }

    bool ContextLost() const;
    size_t UploadedTextureCount() const { return textures.size(); }
    uint64_t DrawCalls() const { return drawCalls; }
    bool KeepsDrawings() const override { return !keptUnsupported; }
    // Times a kept drawing was drawn into its texture.
    uint64_t KeptRenders() const { return keptRenders; }

private:
    struct Uploaded {
        unsigned Name = 0;
        unsigned Framebuffer = 0;  // a kept drawing's target
        uint32_t Version = 0;
        int Width = 0, Height = 0;
        uint64_t LastUsed = 0;
    };
    WebGlRenderBackend() = default;
    bool setUp();
    void forgetGpuObjects();
    unsigned textureFor(const Texture& tex);
    void deleteUploaded(Uploaded& up);
    void drawKeptTextures(const RenderList& list);
    void drawBatches(const RenderList& list, int width, int height, bool intoTexture);
    void releaseIdleTextures();

    int context = 0;           // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    bool wideIndices = false;  // OES_element_index_uint: the list's 32-bit indices go up as they are
    unsigned program = 0, vertexBuffer = 0, indexBuffer = 0, whiteTexture = 0;
    int scaleUniform = -1, flipUniform = -1;
    std::unordered_map<uint32_t, Uploaded> textures;
    std::vector<uint8_t> expanded;  // an alpha-only texture made RGBA for its upload
    std::vector<uint16_t> narrow;   // scratch: a batch's indices rebased to 16 bits
    uint64_t frameNumber = 0;
    uint64_t drawCalls = 0;
    uint64_t keptRenders = 0;
    bool drawn = false;
    const RenderList* lastList = nullptr;
    bool keptUnsupported = false;
};

}  // namespace hm
