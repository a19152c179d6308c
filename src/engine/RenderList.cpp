#include "engine/RenderList.h"

#include <atomic>
#include <cmath>
#include <cstring>

namespace hm {

uint32_t Texture::NewId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

void RenderList::Clear() {
    // A frame starts on the default colour; a backdrop may take it over (ShapeView).
    const RenderList defaults;
    ClearR = defaults.ClearR;
    ClearG = defaults.ClearG;
    ClearB = defaults.ClearB;
    ClearA = defaults.ClearA;
    vertices.clear();
    indices.clear();
    batches.clear();
    curTex = nullptr;
    curBlend = BlendMode::Alpha;
    curClip = {};
    stateDirty = true;
}

void RenderList::SetState(const Texture* tex, BlendMode blend, const ClipRect& clip) {
    if (tex != curTex || blend != curBlend || !(clip == curClip)) {
        curTex = tex;
        curBlend = blend;
        curClip = clip;
        stateDirty = true;
    }
}

void RenderList::ensureBatch() {
    if (!stateDirty && !batches.empty()) return;
    if (!batches.empty() && batches.back().IndexCount == 0) {
        batches.back().Tex = curTex;
        batches.back().Blend = curBlend;
        batches.back().Clip = curClip;
    } else {
        batches.push_back({curTex, curBlend, curClip, static_cast<uint32_t>(indices.size()), 0});
    }
    stateDirty = false;
}

uint32_t RenderList::AddVertices(const Vertex* v, uint32_t count) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v, v + count);
    return first;
}

void RenderList::AddIndices(const uint32_t* idx, uint32_t count) {
    ensureBatch();
    indices.insert(indices.end(), idx, idx + count);
    batches.back().IndexCount += count;
}

void RenderList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const uint32_t tri[3] = {a, b, c};
    AddIndices(tri, 3);
}

void RenderList::Translate(int dx, int dy) {
    const auto fx = static_cast<float>(dx), fy = static_cast<float>(dy);
    for (Vertex& v : vertices) {
        v.X += fx;
        v.Y += fy;
    }
    for (RenderBatch& b : batches) {
        if (!b.Clip.Enabled()) continue;
        b.Clip.X += dx;
        b.Clip.Y += dy;
    }
}

bool RenderList::SameDrawing(const RenderList& o) const {
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + 4, "vertices must compare as bytes");
    if (vertices.size() != o.vertices.size() || indices != o.indices || batches.size() != o.batches.size())
        return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const RenderBatch &a = batches[i], &b = o.batches[i];
        if (a.Tex != b.Tex || a.Blend != b.Blend || !(a.Clip == b.Clip) || a.FirstIndex != b.FirstIndex ||
            a.IndexCount != b.IndexCount)
            return false;
    }
    if (vertices.empty() ||
        std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vertex)) == 0)
        return true;
    // The same shape tessellated at another place rounds differently in the last bits of each
    // position; a thousandth of a pixel changes no pixel.
    constexpr float SAME_POSITION = 1e-3f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex &a = vertices[i], &b = o.vertices[i];
        if (std::fabs(a.X - b.X) > SAME_POSITION || std::fabs(a.Y - b.Y) > SAME_POSITION || a.U != b.U ||
            a.V != b.V || a.R != b.R || a.G != b.G || a.B != b.B || a.A != b.A)
            return false;
    }
    return true;
}

}  // namespace hm
