/*
 * Collects a frame's vertices, indices and batches, and tells whether two frames would look alike.
 * Drawing code sets a state, adds vertices, then adds indices that refer to them; a batch is
 * opened only when indices arrive after a state change, so batches cover consecutive index ranges.
 * SameDrawing compares two lists directly, while Fingerprint reduces one to a 64-bit number. The
 * texture functions expand pixels to RGBA, number textures and gather retired ids under a lock.
 */
#include "engine/RenderList.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

namespace hm {

// Returns the texture's own storage if it is RGBA already, otherwise a copy in `scratch`, so the
// pointer lasts only until that storage changes. Null means an empty size or a buffer whose length
// does not match it.
const uint8_t* Texture::RgbaPixels(std::vector<uint8_t>& scratch) const {
    if (Width <= 0 || Height <= 0) return nullptr;
    const size_t texels = static_cast<size_t>(Width) * static_cast<size_t>(Height);
    if (Pixels.size() != texels * BytesPerTexel()) return nullptr;
    if (PixelFormat == Format::Rgba) return Pixels.data();
    scratch.resize(texels * 4);
    for (size_t i = 0; i < texels; ++i) {
        // The single byte becomes alpha over white: 128 turns into 255, 255, 255, 128.
        scratch[i * 4] = scratch[i * 4 + 1] = scratch[i * 4 + 2] = 255;
        scratch[i * 4 + 3] = Pixels[i];
    }
    return scratch.data();
}

uint32_t Texture::NewId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

namespace {
std::mutex retiredMutex;
std::vector<uint32_t> retired;
}  // namespace

void Texture::Retire(uint32_t id) {
    std::lock_guard lock(retiredMutex);
    retired.push_back(id);
}

std::vector<uint32_t> Texture::TakeRetired() {
    std::lock_guard lock(retiredMutex);
    // Swapping the list out under the lock hands each entry over once, even while other threads
    // retire more.
    return std::exchange(retired, {});
}

void RenderList::Clear() {
    // A frame starts on the default colour; a backdrop may take it over (ShapeView).
    const RenderList defaults;
    ClearR = defaults.ClearR;
    ClearG = defaults.ClearG;
    ClearB = defaults.ClearB;
    ClearA = defaults.ClearA;
    // Clearing keeps the vectors' capacity, so the next frame can reuse the memory.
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
    // A batch that has no indices yet takes the new state instead of staying behind empty. Its
    // FirstIndex still holds, as no index was added since it was opened.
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
    // The position in the whole list, not in the batch, is the base for indices that refer to
    // these vertices.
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
    // Enabled clips move by the same whole pixels as the vertices, so each batch is cut at the
    // same place in the picture.
    for (RenderBatch& b : batches) {
        if (!b.Clip.Enabled()) continue;
        b.Clip.X += dx;
        b.Clip.Y += dy;
    }
}

// Goes from cheap tests to dear ones, comparing vertices field by field only when their bytes
// differ. Clear colour, target size and texture version take no part in the result.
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
        // Only positions get the tolerance: X of 10.0004 matches 10, but texture coordinates and
        // colours must be equal.
        if (std::fabs(a.X - b.X) > SAME_POSITION || std::fabs(a.Y - b.Y) > SAME_POSITION || a.U != b.U ||
            a.V != b.V || a.R != b.R || a.G != b.G || a.B != b.B || a.A != b.A)
            return false;
    }
    return true;
}

namespace {

// Eight bytes at a time with a multiply-rotate mix: the fingerprint of a busy frame costs a few
// tens of microseconds, far below the draw it may save.
struct Hasher {
    uint64_t h = 0x9E3779B97F4A7C15ULL;
    void Word(uint64_t w) {
        h ^= w * 0xBF58476D1CE4E5B9ULL;
        // The rotation brings high bits down before the multiplication, whose carries only travel
        // upwards.
        h = (h << 27 | h >> 37) * 0x94D049BB133111EBULL;
    }
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t w = 0;
            std::memcpy(&w, p + i, 8);
            Word(w);
        }
        uint64_t tail = 0;
        if (size > i) std::memcpy(&tail, p + i, size - i);
        // The size goes into the top byte, so 4 and 5 zero bytes feed different words although
        // their tails are equal.
        Word(tail ^ (static_cast<uint64_t>(size) << 56));
    }
};

}  // namespace

// Equal lists give equal numbers; different ones can in principle collide.
uint64_t RenderList::Fingerprint() const {
    Hasher h;
    h.Word(static_cast<uint64_t>(static_cast<uint32_t>(targetWidth)) << 32 |
           static_cast<uint32_t>(targetHeight));
    h.Word(static_cast<uint64_t>(ClearR) | static_cast<uint64_t>(ClearG) << 8 |
           static_cast<uint64_t>(ClearB) << 16 | static_cast<uint64_t>(ClearA) << 24);
    // Positions as whole device pixels: a frame in which nothing moved by a pixel (a timer bar
    // creeping a fifth of a pixel a frame, a breathing egg) draws the picture already on screen,
    // give or take the anti-aliasing of one edge pixel, and is not drawn again.
    for (const Vertex& v : vertices) {
        // Goes through a signed integer because converting a negative float straight to unsigned
        // is undefined. 9.6 and 10.4 both give 10, while 10.4 and 10.6 differ.
        const auto x = static_cast<uint32_t>(static_cast<int32_t>(std::lround(v.X)));
        const auto y = static_cast<uint32_t>(static_cast<int32_t>(std::lround(v.Y)));
        uint32_t u = 0, t = 0, rgba = 0;
        std::memcpy(&u, &v.U, 4);
        std::memcpy(&t, &v.V, 4);
        // Reads four bytes from R on, which relies on the colour channels lying side by side.
        std::memcpy(&rgba, &v.R, 4);
        h.Word(static_cast<uint64_t>(x) << 32 | y);
        h.Word(static_cast<uint64_t>(u) << 32 | t);
        h.Word(rgba);
    }
    h.Word(vertices.size());
    h.Bytes(indices.data(), indices.size() * sizeof(uint32_t));
    for (const RenderBatch& b : batches) {
        // Id and Version stand in for the address, so a new texture at a reused address is not
        // taken for the old one.
        h.Word(b.Tex ? (static_cast<uint64_t>(b.Tex->Id) << 32 | b.Tex->Version) : 0);
        h.Word(static_cast<uint64_t>(b.Blend) << 32 | b.FirstIndex);
        h.Word(static_cast<uint64_t>(b.IndexCount));
        h.Word(static_cast<uint64_t>(static_cast<uint32_t>(b.Clip.X)) << 32 |
               static_cast<uint32_t>(b.Clip.Y));
        h.Word(static_cast<uint64_t>(static_cast<uint32_t>(b.Clip.W)) << 32 |
               static_cast<uint32_t>(b.Clip.H));
    }
    return h.h;
}

}  // namespace hm
