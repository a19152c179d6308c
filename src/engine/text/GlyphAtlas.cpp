/*
 * Bakes glyphs the first time they are asked for and keeps their boxes and uv in a map, so a later
 * request is only a lookup. A miss is rasterized, dilated if there is an outline, packed onto a
 * shelf and copied into the pixels; when packing fails the texture is enlarged and packing is
 * tried again. The shelf cursor, the pixels and the cached uv all describe one texture, so they
 * have to change together.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"

namespace hm {
namespace {

constexpr int PADDING = 1;

// Grows the coverage by `r` pixels with a soft edge: the outline of a white-outlined caption.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& a, int w, int h, int r, int& outW, int& outH) {
    outW = w + 2 * r;
    outH = h + 2 * r;
    std::vector<uint8_t> out(static_cast<size_t>(outW) * static_cast<size_t>(outH), 0);
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            float best = 0;
            for (int dy = -r; dy <= r && best < 255; ++dy) {
                int sy = y - r + dy;
                if (sy < 0 || sy >= h) continue;
                for (int dx = -r; dx <= r; ++dx) {
                    int sx = x - r + dx;
                    if (sx < 0 || sx >= w) continue;
                    // Full weight up to r - 0.5 pixels away, then a linear fall to zero at r +
                    // 0.5. With r = 2, distance 1 weighs 1, distance 2 weighs 0.5 and the corner
                    // at 2.83 weighs 0.
                    float weight = std::clamp(
                        static_cast<float>(r) + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f,
                        1.0f);
                    best = std::max(best, weight * a[static_cast<size_t>(sy * w + sx)]);
                }
            }
            out[static_cast<size_t>(y * outW + x)] = static_cast<uint8_t>(std::lround(best));
        }
    return out;
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int bakePx, int outlinePx)
    : font(font), bakePx(bakePx), outlinePx(outlinePx) {
    tex.Id = Texture::NewId();
    tex.Width = tex.Height = INITIAL_SIZE;
    // Coverage only: the texels are white, so the vertex colour alone decides the tint.
    tex.PixelFormat = Texture::Format::Alpha;
    tex.Pixels.assign(static_cast<size_t>(INITIAL_SIZE) * INITIAL_SIZE, 0);
    tex.Version = 1;
}

// Fills shelves left to right, each as tall as its tallest glyph. In an empty atlas a 20x30 glyph
// lands at (1, 1) and leaves shelfX at 21; the shelf after it starts at 32. A failed call may
// already have opened a new shelf, and the retry after grow() carries on from there.
bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    if (shelfX + w + PADDING > tex.Width) {
        shelfY += shelfH + PADDING;
        shelfX = 0;
        shelfH = 0;
    }
    if (shelfY + h + PADDING > tex.Height || w + PADDING > tex.Width) return false;
    x = shelfX + PADDING;
    y = shelfY + PADDING;
    shelfX += w + PADDING;
    shelfH = std::max(shelfH, h + PADDING);
    return true;
}

void GlyphAtlas::grow() {
    const int oldW = tex.Width, oldH = tex.Height;
    if (oldW >= MAX_SIZE && oldH >= MAX_SIZE) {
        // Full at the largest size: start over; glyphs bake again as they are asked for.
        glyphs.clear();
        std::fill(tex.Pixels.begin(), tex.Pixels.end(), 0);
        shelfX = shelfY = shelfH = 0;
        ++tex.Version;
        return;
    }
    // Grow the height first (the packer's shelves run across), then the width.
    const int newW = oldH > oldW ? oldW * 2 : oldW;
    const int newH = oldH > oldW ? oldH : oldH * 2;
    std::vector<uint8_t> px(static_cast<size_t>(newW) * static_cast<size_t>(newH), 0);
    // Copied row by row because a wider texture has a longer stride.
    for (int y = 0; y < oldH; ++y)
        std::copy_n(tex.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * oldW, oldW,
                    px.begin() + static_cast<std::ptrdiff_t>(y) * newW);
    tex.Pixels = std::move(px);
    tex.Width = newW;
    tex.Height = newH;
    const float su = static_cast<float>(oldW) / static_cast<float>(newW);
    const float sv = static_cast<float>(oldH) / static_cast<float>(newH);
    // Pixels stay where they were, so uv shrink with the ratio: texel 64 is u 0.25 at width 256
    // and 0.125 at 512.
    for (auto& [index, g] : glyphs) {
        g.U0 *= su;
        g.U1 *= su;
        g.V0 *= sv;
        g.V1 *= sv;
    }
    ++tex.Version;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(int glyphIndex) {
    auto it = glyphs.find(glyphIndex);
    if (it != glyphs.end()) return it->second;

    Font::Bitmap b = font.Rasterize(glyphIndex, static_cast<float>(bakePx));
    Glyph g;
    if (b.Width > 0 && b.Height > 0) {
        int w = b.Width, h = b.Height;
        std::vector<uint8_t> alpha = std::move(b.Alpha);
        if (outlinePx > 0) alpha = dilate(alpha, b.Width, b.Height, outlinePx, w, h);
        int x = 0, y = 0;
        int attempts = 0;
        while (!place(w, h, x, y)) {
            grow();
            // Going from 256 to 4096 on both sides takes eight doublings. The entry inserted here
            // is Empty, so later requests find it and do not try again.
            if (++attempts > 8)
                return glyphs[glyphIndex];  // a glyph larger than the largest atlas: draw nothing
        }
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c)
                tex.Pixels[static_cast<size_t>(y + r) * static_cast<size_t>(tex.Width) +
                           static_cast<size_t>(x + c)] = alpha[static_cast<size_t>(r * w + c)];
        ++tex.Version;
        g.X0 = static_cast<float>(b.OffsetX - outlinePx);
        g.Y0 = static_cast<float>(b.OffsetY - outlinePx);
        g.X1 = g.X0 + static_cast<float>(w);
        g.Y1 = g.Y0 + static_cast<float>(h);
        // Computed only after packing has succeeded, since grow() changes the size these divide
        // by.
        g.U0 = static_cast<float>(x) / static_cast<float>(tex.Width);
        g.V0 = static_cast<float>(y) / static_cast<float>(tex.Height);
        g.U1 = static_cast<float>(x + w) / static_cast<float>(tex.Width);
        g.V1 = static_cast<float>(y + h) / static_cast<float>(tex.Height);
        g.Empty = false;
    }
    // The reference survives later insertions, but a grow() rescales its uv and a start-over
    // destroys it.
    return glyphs.emplace(glyphIndex, g).first->second;
}

}  // namespace hm
