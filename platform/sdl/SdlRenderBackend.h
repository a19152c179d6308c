#pragma once
// Replays a RenderList with SDL_RenderGeometry, in one of two ways:
//   FrameTarget::Window   straight into the window's back buffer. The game window draws this way: a
//                         full-size copy per frame costs as much again as a light frame on a software
//                         GL. Reading the frame back after Present (sharing a picture) draws the
//                         last list again into the back buffer, since its content is undefined
//                         after the swap; the list must still be alive (the engine's own is).
//   FrameTarget::Texture  into a texture the size of the output, copied to the screen on Present,
//                         so the last frame can be read back at any time: the headless renderer's
//                         offscreen target, whose whole purpose is reading frames back.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/FrameDamage.h"
#include "engine/platform/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace hm {

class SdlRenderBackend final : public RenderBackend {
public:
    // Textures an engine has not drawn for this many frames are released (they come back on next use).
    static constexpr uint64_t TEXTURE_IDLE_FRAMES = 600;

    enum class FrameTarget { Window, Texture };

    // `renderer` is not owned and must outlive the backend.
    explicit SdlRenderBackend(SDL_Renderer* renderer, FrameTarget target = FrameTarget::Texture);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void GetOutputSize(int& width, int& height) const override;
    void Draw(const RenderList& list) override;
    void Present() override;
    bool ReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) override;

    // The GPU lost its textures (SDL_RENDER_DEVICE_RESET) or the frame target (SDL_RENDER_TARGETS_RESET):
    // everything is uploaded again on the next Draw.
    void ForgetTextures();
    void ForgetFrame();

    // Shows parts of the window's back buffer without swapping it (rectangles in output pixels,
    // origin top-left); false when it could not.
    using ShowParts = std::function<bool(const std::vector<ClipRect>& rects, int outputHeight)>;
    // From now on a frame draws again only what changed since the last one (FrameDamage). A frame
    // texture keeps its pixels, so it needs nothing more; the window needs `showParts`, since a swap
    // leaves its back buffer undefined. There a frame that changes little is shown with
    // `showParts` (the back buffer then holds it for the next); a frame that changes much is drawn
    // whole and swapped as before, in step with the display. SDL's software renderer keeps
    // drawing whole frames.
    void EnablePartialRedraw(ShowParts showParts = nullptr);
    // What the window shows was lost (exposed, resized): the next frame is drawn and shown whole.
    void InvalidateFrame();
    // Frames drawn in part, and pixels drawn by them (the damage), since the backend was made.
    uint64_t PartialFrames() const { return partialFrames; }
    uint64_t PartialPixels() const { return partialPixels; }

    size_t UploadedTextureCount() const { return textures.size(); }
    uint64_t TextureUploads() const { return uploads; }
    // Kept drawings (textures drawn from a list) drawn into their texture so far.
    uint64_t KeptDrawingRenders() const { return keptRenders; }
    // False on a renderer without target textures or premultiplied blending (SDL's software one):
    // known before the first frame, so the engine draws every view directly from the start.
    bool KeepsDrawings() const override { return !keptUnsupported; }

private:
    struct Uploaded {
        SDL_Texture* Tex = nullptr;
        uint32_t Version = 0;
        int Width = 0, Height = 0;
        uint64_t LastUsed = 0;
        bool Target = false;  // drawn from the texture's Source list
    };
    SDL_Texture* textureFor(const Texture& tex);
    // Draws the lists of the kept drawings this frame shows into their textures, where changed.
    void drawKeptTextures(const RenderList& list);
    SDL_Texture* keptTextureFor(const Texture& tex);
    // The batches of `list`, moved by (dx, dy) pixels, onto the current target; with `only`, clipped
    // to it, and when `list` is the one `damage` last compared, just the triangles that reach it.
    void drawBatches(const RenderList& list, float dx, float dy, const ClipRect* only = nullptr,
                     bool compared = false);
    void drawWhole(const RenderList& list);
    bool ensureFrame(int width, int height);
    void releaseIdleTextures();

    SDL_Renderer* renderer;
    FrameTarget target;
    const RenderList* lastList = nullptr;
    SDL_Texture* frame = nullptr;
    int frameWidth = 0, frameHeight = 0;
    bool frameDrawn = false;
    std::unordered_map<uint32_t, Uploaded> textures;
    std::vector<uint8_t> expanded;  // an alpha-only texture made RGBA for its upload
    std::vector<uint32_t> rebased;  // scratch: a batch's indices relative to its first vertex
    std::vector<Vertex> moved;      // scratch: a batch's vertices drawn away from where they were made
    std::vector<uint32_t> inPart;   // scratch: a batch's triangles that reach into a part drawn again
    // The renderer has no premultiplied blending (SDL's software renderer): kept drawings are then
    // drawn into the frame directly.
    bool keptUnsupported = false;
    uint64_t keptRenders = 0;
    bool partial = false;
    ShowParts showParts;
    FrameDamage damage;
    bool holdsLast = false;  // the target holds the last frame drawn (and, in the window, shown)
    bool showWhole = true;   // how Present shows the window's frame: whole (a swap) or in parts
    bool wholeByCopy = false;
    std::vector<ClipRect> shownParts;
    int drawnWidth = 0, drawnHeight = 0;
    uint64_t partialFrames = 0;
    uint64_t partialPixels = 0;
    uint64_t frameNumber = 0;
    uint64_t uploads = 0;
};

}  // namespace hm
