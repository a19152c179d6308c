#pragma once
// What a view's Draw receives: the frame's render list, the map from the view's local space
// (its rect transform, y-down) to target pixels, the colour and alpha inherited down the tree,
// and the clip rectangle of its clipping ancestors. A view draws arbitrary triangles with Emit;
// tessellators that write the RenderList themselves start with Begin() and use Transform() and
// Tinted().
#include <cstdint>

#include "core/Affine.h"
#include "core/Color.h"
#include "core/Rect.h"
#include "core/Vec2.h"
#include "engine/RenderList.h"

namespace hm {

// Whether the local rectangle `r` mapped through `xf` covers a whole target of `width` × `height`
// pixels without turning (a backdrop, a panel's paper).
inline bool CoversTarget(const Affine& xf, const Rect& r, int width, int height) {
    if (xf.B != 0 || xf.C != 0 || xf.A <= 0 || xf.D <= 0) return false;
    const Vec2 a = xf.Apply(r.Min()), b = xf.Apply(r.Max());
    return a.X <= 0 && a.Y <= 0 && b.X >= static_cast<float>(width) && b.Y >= static_cast<float>(height);
}

class DrawContext final {
public:
    DrawContext(RenderList& list, const Affine& localToPixels, const Color& tint, const ClipRect& clip);

    RenderList& List() const { return *list; }
    const Affine& Transform() const { return transform; }
    const Color& Tint() const { return tint; }
    const ClipRect& Clip() const { return clip; }
    // Target pixels per local unit (mean of both axes).
    float PixelScale() const { return transform.Scale(); }

    // For tessellators that write the list themselves: selects texture, blend and this view's clip
    // (always go through here so clipping holds), then add vertices already mapped by Transform()
    // with colours passed through Tinted().
    RenderList& Begin(const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha) const {
        list->SetState(texture, blend, clip);
        return *list;
    }
    // A colour as it must reach the vertices: multiplied by the inherited tint.
    Color Tinted(const Color& c) const { return c * tint; }
    static Vertex MakeVertex(Vec2 pixel, Vec2 uv, const Color& c);

    // Triangles in local space: `positions` (and `uvs`, may be null) per vertex, one colour per
    // vertex (`colors`) or one for all (`color`, when `colors` is null); indices relative to the
    // first vertex. Colours are tinted; positions are transformed.
    void Emit(const Vec2* positions, const Vec2* uvs, const Color* colors, const Color& color,
              uint32_t vertexCount, const uint32_t* indices, uint32_t indexCount,
              const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha) const;
    // A solid or textured rectangle in local space (two triangles).
    void FillRect(const Rect& r, const Color& c, const Texture* texture = nullptr,
                  BlendMode blend = BlendMode::Alpha) const;

    // The same context seen through an extra local transform (a sub-part drawn rotated or offset).
    DrawContext WithLocal(const Affine& local) const;
    DrawContext WithTint(const Color& extra) const;

private:
    RenderList* list;
    Affine transform;
    Color tint;
    ClipRect clip;
};

}  // namespace hm
