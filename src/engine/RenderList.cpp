#include "engine/RenderList.h"

#include <atomic>

namespace hm {

uint32_t Texture::NewId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

void RenderList::Clear() {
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

}  // namespace hm
