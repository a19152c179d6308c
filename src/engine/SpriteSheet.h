#pragma once
// Small drawings made once into one texture and shown as textured quads: many copies of one shape
// (a flight of glowing balls and their trails) then cost two triangles each instead of their
// outlines and fringes, and a software rasteriser sets up a few dozen triangles, not thousands.
//
// The backend draws the texture from the sheet's own list, as it draws a kept drawing, so its
// colours are premultiplied: a copy can both cover (alpha) and add light (colour with alpha 0) in
// one batch. The texture is sampled between its texels, so a copy may land anywhere and at any
// size; it comes out a little softer than the shape drawn directly, which suits glows.
#include <cstdint>

#include "core/Color.h"
#include "core/Rect.h"
#include "core/Vec2.h"
#include "engine/RenderList.h"

namespace hm {

class SpriteSheet final {
public:
    SpriteSheet();
    ~SpriteSheet();
    SpriteSheet(const SpriteSheet&) = delete;
    SpriteSheet& operator=(const SpriteSheet&) = delete;

    // Whether the sheet was last drawn for `key` (what its drawings depend on, such as their size
    // in pixels): callers redraw it only when that changes.
    bool Holds(float key) const { return drawn && key == drawnKey; }
    // The list to draw the sheet into anew, in the sheet's own `width` × `height` pixels, on a
    // transparent ground. Copies stamped from now on show the new drawing.
    RenderList& Redraw(float key, int width, int height);

    // A copy of the sheet's pixel rectangle `from` as the quad `corners` (top-left, top-right,
    // bottom-right, bottom-left, in target pixels), within `clip`, its texels multiplied by `color`
    // (straight alpha: white at alpha a fades a copy, a colour tints a white shape). With
    // `addsLight` the copy adds its colour to what lies below and covers nothing, as an additive
    // shape does; it shares the batch of copies that cover.
    void Stamp(RenderList& frame, const ClipRect& clip, const Rect& from, const Vec2 (&corners)[4],
               const Color& color, bool addsLight = false) const;

    const Texture& GetTexture() const { return texture; }

private:
    Texture texture;
    RenderList list;
    float drawnKey = 0;
    bool drawn = false;
};

}  // namespace hm
