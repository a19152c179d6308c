#include "engine/SpriteSheet.h"

#include <algorithm>

namespace hm {

SpriteSheet::SpriteSheet() {
    texture.Id = Texture::NewId();
    texture.Source = &list;
    texture.Smooth = true;
}

SpriteSheet::~SpriteSheet() {
    Texture::Retire(texture.Id);
}

RenderList& SpriteSheet::Redraw(float key, int width, int height) {
    list.Clear();
    // Whole blocks (Texture::DrawnSize): a sheet drawn again for each size of a window being
    // resized leaves no texture of every size behind. Copies address it by pixels, so the spare
    // texels are never shown.
    texture.Width = Texture::DrawnSize(width);
    texture.Height = Texture::DrawnSize(height);
    list.SetTargetSize(texture.Width, texture.Height);
    list.ClearA = 0;
    ++texture.Version;
    drawnKey = key;
    drawn = true;
    return list;
}

void SpriteSheet::Stamp(RenderList& frame, const ClipRect& clip, const Rect& from, const Vec2 (&corners)[4],
                        const Color& color, bool addsLight) const {
    if (texture.Width <= 0 || texture.Height <= 0) return;
    const float w = static_cast<float>(texture.Width), h = static_cast<float>(texture.Height);
    const float u0 = from.X / w, v0 = from.Y / h, u1 = (from.X + from.W) / w, v1 = (from.Y + from.H) / h;
    // The texels are premultiplied, so the colour that multiplies them must be too; alpha 0 makes
    // the premultiplied blend add.
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    const uint8_t r = UnitToByte(color.R * alpha), g = UnitToByte(color.G * alpha),
                  b = UnitToByte(color.B * alpha);
    const uint8_t a = addsLight ? 0 : UnitToByte(alpha);
    const Vertex quad[4] = {{corners[0].X, corners[0].Y, u0, v0, r, g, b, a},
                            {corners[1].X, corners[1].Y, u1, v0, r, g, b, a},
                            {corners[2].X, corners[2].Y, u1, v1, r, g, b, a},
                            {corners[3].X, corners[3].Y, u0, v1, r, g, b, a}};
    frame.SetState(&texture, BlendMode::Premultiplied, clip);
    const uint32_t first = frame.AddVertices(quad, 4);
    frame.AddTriangle(first, first + 1, first + 2);
    frame.AddTriangle(first, first + 2, first + 3);
}

}  // namespace hm
