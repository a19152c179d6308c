/*
 * Compares this frame's drawing with the one already in the texture and replaces the content only
 * on a difference. Begin hands out an emptied list, the views draw into it, and End crops,
 * compares and adds one quad to the frame. Each End belongs to the Begin before it.
 */
#include "engine/CachedDrawing.h"

#include <algorithm>
#include <cmath>

namespace hm {

CachedDrawing::CachedDrawing() {
    texture.Id = Texture::NewId();
    // Points at the member, not at its content, so the swap in End puts the new drawing behind the
    // same address.
    texture.Source = &kept;
}

CachedDrawing::~CachedDrawing() {
    Texture::Retire(texture.Id);
}

RenderList& CachedDrawing::Begin(int targetWidth, int targetHeight) {
    drawing.Clear();
    drawing.SetTargetSize(targetWidth, targetHeight);
    // The texture starts transparent: no backdrop may become its clear colour.
    drawing.ClearA = 0;
    return drawing;
}

void CachedDrawing::versionsOf(const RenderList& list, TextureVersions& out) {
    out.clear();
    for (const RenderBatch& b : list.Batches())
        if (b.Tex) out.emplace_back(b.Tex->Id, b.Tex->Version);
}

void CachedDrawing::End(RenderList& frame, const ClipRect& clip) {
    changed = false;
    // The bounds start inside out, so a drawing without vertices fails the size test below.
    float x0 = static_cast<float>(drawing.TargetWidth()), y0 = static_cast<float>(drawing.TargetHeight());
    float x1 = 0, y1 = 0;
    for (const Vertex& v : drawing.Vertices()) {
        x0 = std::min(x0, v.X);
        y0 = std::min(y0, v.Y);
        x1 = std::max(x1, v.X);
        y1 = std::max(y1, v.Y);
    }
    // Rounds outwards to whole pixels: x from 10.3 to 50.2 gives left 10, right 51 and a width of
    // 41.
    int left = std::max(0, static_cast<int>(std::floor(x0))),
        top = std::max(0, static_cast<int>(std::floor(y0)));
    int right = std::min(drawing.TargetWidth(), static_cast<int>(std::ceil(x1)));
    int bottom = std::min(drawing.TargetHeight(), static_cast<int>(std::ceil(y1)));
    if (clip.Enabled()) {
        left = std::max(left, clip.X);
        top = std::max(top, clip.Y);
        right = std::min(right, clip.X + clip.W);
        bottom = std::min(bottom, clip.Y + clip.H);
    }
    if (right <= left || bottom <= top) return;  // nothing on the target: keep the old content

    // Moved to the origin before the comparison, so a drawing that only shifted by whole pixels
    // still matches the kept one.
    drawing.Translate(-left, -top);
    versionsOf(drawing, drawingVersions);
    const int w = right - left, h = bottom - top;
    if (!hasKept || w != width || h != height || drawingVersions != keptVersions ||
        !drawing.SameDrawing(kept)) {
        // Swapping avoids a copy; the old list is emptied by the next Begin.
        std::swap(kept, drawing);
        std::swap(keptVersions, drawingVersions);
        width = w;
        height = h;
        // The drawing fills the top-left corner of a texture of whole blocks.
        texture.Width = Texture::DrawnSize(w);
        texture.Height = Texture::DrawnSize(h);
        kept.SetTargetSize(texture.Width, texture.Height);
        ++texture.Version;
        hasKept = true;
        changed = true;
    }

    frame.SetState(&texture, BlendMode::Premultiplied, {});
    const auto fx0 = static_cast<float>(left), fy0 = static_cast<float>(top);
    const auto fx1 = static_cast<float>(right), fy1 = static_cast<float>(bottom);
    // The texture may be larger than the drawing, so the quad samples only the drawn part.
    const float u = static_cast<float>(w) / static_cast<float>(texture.Width);
    const float v = static_cast<float>(h) / static_cast<float>(texture.Height);
    const Vertex quad[4] = {{fx0, fy0, 0, 0, 255, 255, 255, 255},
                            {fx1, fy0, u, 0, 255, 255, 255, 255},
                            {fx1, fy1, u, v, 255, 255, 255, 255},
                            {fx0, fy1, 0, v, 255, 255, 255, 255}};
    const uint32_t first = frame.AddVertices(quad, 4);
    frame.AddTriangle(first, first + 1, first + 2);
    frame.AddTriangle(first, first + 2, first + 3);
}

}  // namespace hm
