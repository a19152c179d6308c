#include "engine/SpriteSheet.h"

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
    list.SetTargetSize(width, height);
    list.ClearA = 0;
    texture.Width = width;
    texture.Height = height;
    ++texture.Version;
    drawnKey = key;
    drawn = true;
    return list;
}

void SpriteSheet::Stamp(RenderList& frame, const ClipRect& clip, const Rect& from, const Vec2 (&corners)[4],
                        const uint8_t (&color)[4]) const {
    if (texture.Width <= 0 || texture.Height <= 0) return;
    const float w = static_cast<float>(texture.Width), h = static_cast<float>(texture.Height);
    const float u0 = from.X / w, v0 = from.Y / h, u1 = (from.X + from.W) / w, v1 = (from.Y + from.H) / h;
    const uint8_t r = color[0], g = color[1], b = color[2], a = color[3];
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
