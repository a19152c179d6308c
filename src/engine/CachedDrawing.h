#pragma once
// A view's drawing kept as a texture between frames. The views under it still draw each frame,
// into a list of their own; when that list is the same as the one the texture holds (same
// triangles, same textures at the same versions), the frame gets one textured quad instead of
// all of them and the backend draws nothing new. Any change (a colour, a moved part, a new
// glyph) redraws the texture on the next Draw, so nothing is ever shown stale.
//
// The texture holds the pixel bounds of what was drawn, from a whole-pixel origin: a drawing
// moved by whole pixels keeps its texture, and the quad lands on pixel centres, so each texel is
// the pixel the direct drawing would have made (within rounding of premultiplied 8-bit colour).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/RenderList.h"

namespace hm {

class CachedDrawing final {
public:
    CachedDrawing();
    // Its texture is gone for good: a backend drops its copy on its next draw, not frames later
    // (a play leaves its keypad's behind, and a slow or sleeping loop draws few frames).
    ~CachedDrawing();
    CachedDrawing(const CachedDrawing&) = delete;
    CachedDrawing& operator=(const CachedDrawing&) = delete;

    // The list this frame's views draw into, in target pixels.
    RenderList& Begin(int targetWidth, int targetHeight);
    // Keeps or replaces the texture's content with what was drawn since Begin and adds the quad
    // that shows it to `frame`, within `clip` (the clip the views inherit; nothing outside it
    // can show).
    void End(RenderList& frame, const ClipRect& clip);

    const Texture& GetTexture() const { return texture; }
    // The drawing's size in pixels; its texture is that rounded up (Texture::DrawnSize).
    int Width() const { return width; }
    int Height() const { return height; }
    // Whether the last End changed the texture's content (what a backend will redraw).
    bool Changed() const { return changed; }

private:
    // A texture the kept list draws from, and the version it had then: a glyph atlas that grew.
    using TextureVersions = std::vector<std::pair<uint32_t, uint32_t>>;
    static void versionsOf(const RenderList& list, TextureVersions& out);

    Texture texture;
    RenderList kept, drawing;
    TextureVersions keptVersions, drawingVersions;
    int width = 0, height = 0;
    bool hasKept = false;
    bool changed = false;
};

}  // namespace hm
