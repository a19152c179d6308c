/*
 * Carries transform, tint and clip down to the triangles a view emits. Emit maps positions to
 * pixels, multiplies colours by the tint and appends the result to the shared render list;
 * FillRect is built on it. The With functions return changed copies that write to the same list,
 * so a parent's context stays as it was.
 */
#include "engine/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hm {
namespace {

// Rounds to nearest; every vertex goes through here, so no libm call.
uint8_t toByte(float v) {
    // Adding 0.5 before the cut rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

DrawContext::DrawContext(RenderList& l, const Affine& localToPixels, const Color& t, const ClipRect& c)
    : list(&l), transform(localToPixels), tint(t), clip(c) {}

Vertex DrawContext::MakeVertex(Vec2 p, Vec2 uv, const Color& c) {
    return {p.X, p.Y, uv.X, uv.Y, toByte(c.R), toByte(c.G), toByte(c.B), toByte(c.A)};
}

void DrawContext::Emit(const Vec2* positions, const Vec2* uvs, const Color* colors, const Color& color,
                       uint32_t vertexCount, const uint32_t* indices, uint32_t indexCount,
                       const Texture* texture, BlendMode blend) const {
    if (vertexCount == 0 || indexCount == 0) return;
    // Fully transparent geometry still costs the backend; skip it when the whole call is invisible.
    if (tint.A <= 0.0f || (!colors && color.A <= 0.0f)) return;
    static std::vector<Vertex> verts;  // reused: the main loop is single-threaded
    static std::vector<uint32_t> idx;
    verts.resize(vertexCount);
    // Without per-vertex colours the tint is applied once here rather than for each vertex.
    const Color flat = color * tint;
    for (uint32_t i = 0; i < vertexCount; ++i) {
        Vec2 uv = uvs ? uvs[i] : Vec2{0, 0};
        verts[i] = MakeVertex(transform.Apply(positions[i]), uv, colors ? colors[i] * tint : flat);
    }
    // Texture, blend and clip are selected before anything is added, so the triangles are drawn
    // with them.
    Begin(texture, blend);
    uint32_t first = list->AddVertices(verts.data(), vertexCount);
    idx.resize(indexCount);
    // The caller's indices count from its own first vertex; with first = 40, 0, 2, 3 become 40,
    // 42, 43.
    for (uint32_t i = 0; i < indexCount; ++i) idx[i] = first + indices[i];
    list->AddIndices(idx.data(), indexCount);
}

void DrawContext::FillRect(const Rect& r, const Color& c, const Texture* texture, BlendMode blend) const {
    const Vec2 pos[4] = {{r.X, r.Y}, {r.X + r.W, r.Y}, {r.X + r.W, r.Y + r.H}, {r.X, r.Y + r.H}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const uint32_t tri[6] = {0, 1, 2, 0, 2, 3};
    Emit(pos, uv, nullptr, c, 4, tri, 6, texture, blend);
}

DrawContext DrawContext::WithLocal(const Affine& local) const {
    // The extra transform is applied first and the inherited one after it.
    return DrawContext(*list, transform * local, tint, clip);
}

DrawContext DrawContext::WithTint(const Color& extra) const {
    return DrawContext(*list, transform, tint * extra, clip);
}

}  // namespace hm
