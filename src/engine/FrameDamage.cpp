/*
 * Works out which parts of the target differ between two successive render lists, so a backend can
 * redraw just those rectangles. Compare turns the new list into hashes and pixel bounds per
 * triangle and per batch, matches them against the digest kept from the previous call, and gathers
 * the bounds of whatever differs in the shared boxes. These are merged into a few rectangles, or
 * given up for a full redraw when there are too many or they cover too much. TrianglesIn then
 * reads the same digest to pick a batch's triangles for one rectangle, so it answers for the list
 * last given to Compare.
 */
#include "engine/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace hm {
namespace {

// One step of a running hash. The result feeds the next step, so order counts: the same triangles
// drawn in another order give another key. Both multipliers are odd, hence from the same h two
// different words can't give the same result; collisions need longer chains.
uint64_t mix(uint64_t h, uint64_t w) {
    h ^= w * 0xBF58476D1CE4E5B9ULL;
    return (h << 27 | h >> 37) * 0x94D049BB133111EBULL;
}

// Hashes the raw bits, so any change of position, texture coordinate or colour changes the words.
// The copies read past the named member: Y must directly follow X, V follow U, and the four colour
// bytes lie together from R.
uint64_t vertexWords(uint64_t h, const Vertex& v) {
    uint64_t a = 0, b = 0;
    uint32_t rgba = 0;
    static_assert(sizeof(float) == 4);
    std::memcpy(&a, &v.X, 8);  // X and Y
    std::memcpy(&b, &v.U, 8);  // U and V
    std::memcpy(&rgba, &v.R, 4);
    return mix(mix(mix(h, a), b), rgba);
}

// Widened before multiplying, so the product is computed in long long, not int.
long long area(const ClipRect& r) {
    return static_cast<long long>(r.W) * r.H;
}

}  // namespace

// Fills current from the list. Triangles of all batches lie in one array, in draw order, and each
// batch keeps its First and Count into it.
void FrameDamage::digest(const RenderList& list) {
    current.Tris.clear();
    current.Batches.clear();
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<uint32_t>& indices = list.Indices();
    const Box screen{0, 0, list.TargetWidth(), list.TargetHeight()};
    for (const RenderBatch& batch : list.Batches()) {
        // The batch state seeds the key of each of its triangles, so a new texture version, blend
        // or clip marks them all as changed even if no vertex moved.
        uint64_t state = 0x9E3779B97F4A7C15ULL;
        if (batch.Tex)
            state = mix(mix(state, static_cast<uint64_t>(batch.Tex->Id) << 32 | batch.Tex->Version),
                        static_cast<uint64_t>(static_cast<uint32_t>(batch.Tex->Width)) << 32 |
                            static_cast<uint32_t>(batch.Tex->Height));
        state = mix(state, static_cast<uint64_t>(batch.Blend));
        Box limit = screen;
        if (batch.Clip.Enabled()) {
            state = mix(mix(state, static_cast<uint64_t>(static_cast<uint32_t>(batch.Clip.X)) << 32 |
                                       static_cast<uint32_t>(batch.Clip.Y)),
                        static_cast<uint64_t>(static_cast<uint32_t>(batch.Clip.W)) << 32 |
                            static_cast<uint32_t>(batch.Clip.H));
            limit = {std::max(limit.X0, batch.Clip.X), std::max(limit.Y0, batch.Clip.Y),
                     std::min(limit.X1, batch.Clip.X + batch.Clip.W),
                     std::min(limit.Y1, batch.Clip.Y + batch.Clip.H)};
        }
        // Starts inverted so the first visible triangle sets all four sides. With none visible it
        // stays inverted, and TrianglesIn returns early.
        Box all{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
        const uint32_t end =
            std::min<uint32_t>(batch.FirstIndex + batch.IndexCount, static_cast<uint32_t>(indices.size()));
        Batch digestOf;
        digestOf.Key = state;
        digestOf.First = current.Tris.size();
        // Drops an incomplete triangle at the end. Each complete one gets a Tri, even off screen,
        // so position k in the batch's run is its triangle number.
        for (uint32_t i = batch.FirstIndex; i + 3 <= end; i += 3) {
            uint64_t key = state;
            float x0 = std::numeric_limits<float>::max(), y0 = x0;
            float x1 = -x0, y1 = -x0;
            bool valid = true;
            for (uint32_t k = 0; k < 3; ++k) {
                const uint32_t index = indices[i + k];
                if (index >= vertices.size()) {
                    valid = false;  // the backend skips such a batch; it draws nothing here either
                    break;
                }
                const Vertex& v = vertices[index];
                key = vertexWords(key, v);
                x0 = std::min(x0, v.X);
                y0 = std::min(y0, v.Y);
                x1 = std::max(x1, v.X);
                y1 = std::max(y1, v.Y);
            }
            Box b = screen;
            // A triangle that reaches beyond any sane canvas (NaN or huge) is taken as covering all.
            if (valid && std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
                std::fabs(x0) < 1e7f && std::fabs(y0) < 1e7f && std::fabs(x1) < 1e7f &&
                std::fabs(y1) < 1e7f) {
                // Rounds outwards: x from 10.2 to 19.6 becomes 10 to 20 before the margin. The 1e7
                // limit above keeps the casts within int.
                b = {static_cast<int>(std::floor(x0)) - MARGIN, static_cast<int>(std::floor(y0)) - MARGIN,
                     static_cast<int>(std::ceil(x1)) + MARGIN, static_cast<int>(std::ceil(y1)) + MARGIN};
            }
            b = {std::max(b.X0, limit.X0), std::max(b.Y0, limit.Y0), std::min(b.X1, limit.X1),
                 std::min(b.Y1, limit.Y1)};
            if (b.Empty()) b = {};
            Tri tri;
            tri.Key = key;
            // Within the target, which Compare keeps to MAX_SIDE.
            auto side = [](int v) { return static_cast<int16_t>(std::clamp(v, 0, MAX_SIDE)); };
            tri.X0 = side(b.X0);
            tri.Y0 = side(b.Y0);
            tri.X1 = side(b.X1);
            tri.Y1 = side(b.Y1);
            if (!b.Empty()) {
                all = {std::min(all.X0, b.X0), std::min(all.Y0, b.Y0), std::max(all.X1, b.X1),
                       std::max(all.Y1, b.Y1)};
            }
            current.Tris.push_back(tri);
            // Folds in the triangles' keys, so equal batch keys let compareRuns pass over the
            // batch without looking at its triangles.
            digestOf.Key = mix(digestOf.Key, key);
        }
        digestOf.Count = current.Tris.size() - digestOf.First;
        digestOf.Area = all;
        current.Batches.push_back(digestOf);
    }
}

// Grows the newest box within 8 pixels on both axes: one ending at x = 100 takes in a box starting
// at 108, but not at 109. The grown box may now overlap others; settle sorts that out.
void FrameDamage::add(const Box& box) {
    if (box.Empty()) return;
    // Neighbouring changes (the triangles of one shape) grow one rectangle.
    constexpr int NEAR = 8;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        Box& b = *it;
        if (box.X0 <= b.X1 + NEAR && b.X0 <= box.X1 + NEAR && box.Y0 <= b.Y1 + NEAR &&
            b.Y0 <= box.Y1 + NEAR) {
            b = {std::min(b.X0, box.X0), std::min(b.Y0, box.Y0), std::max(b.X1, box.X1),
                 std::max(b.Y1, box.Y1)};
            return;
        }
    }
    boxes.push_back(box);
}

// Makes one join per pass and starts over, as a grown box can overlap one already checked. Each
// join removes a box, so the loop ends. MAX_RECTS must be at least 1, since the second stage needs
// a pair.
void FrameDamage::settle() {
    auto join = [](const Box& a, const Box& b) {
        return Box{std::min(a.X0, b.X0), std::min(a.Y0, b.Y0), std::max(a.X1, b.X1), std::max(a.Y1, b.Y1)};
    };
    auto size = [](const Box& b) { return static_cast<long long>(b.X1 - b.X0) * (b.Y1 - b.Y0); };
    auto overlap = [](const Box& a, const Box& b) {
        return a.X0 < b.X1 && b.X0 < a.X1 && a.Y0 < b.Y1 && b.Y0 < a.Y1;
    };
    // Overlapping rectangles become one (a pixel is drawn once), then the pairs whose union adds
    // the least area are joined until few enough are left.
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < boxes.size() && !joined; ++i)
            for (size_t j = i + 1; j < boxes.size() && !joined; ++j)
                if (overlap(boxes[i], boxes[j])) {
                    boxes[i] = join(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
        if (!joined && boxes.size() > MAX_RECTS) {
            size_t bi = 0, bj = 1;
            long long best = std::numeric_limits<long long>::max();
            for (size_t i = 0; i < boxes.size(); ++i)
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    // The pixels redrawn needlessly: two 10 × 10 boxes with a gap of 10 side by
                    // side cost 300 - 200 = 100.
                    const long long cost = size(join(boxes[i], boxes[j])) - size(boxes[i]) - size(boxes[j]);
                    if (cost < best) {
                        best = cost;
                        bi = i;
                        bj = j;
                    }
                }
            boxes[bi] = join(boxes[bi], boxes[bj]);
            boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
            joined = true;
        }
    }
}

// Yields triangle numbers within the batch, ascending, so draw order is kept. Edges are half-open:
// a triangle ending at x = 100 misses a rectangle starting there.
void FrameDamage::TrianglesIn(size_t batch, const ClipRect& r, std::vector<uint32_t>& out) const {
    out.clear();
    if (batch >= current.Batches.size()) return;
    const Batch& b = current.Batches[batch];
    const Box& a = b.Area;
    if (a.Empty() || !(a.X0 < r.X + r.W && r.X < a.X1 && a.Y0 < r.Y + r.H && r.Y < a.Y1)) return;
    const Tri* tris = current.Tris.data() + b.First;
    for (size_t k = 0; k < b.Count; ++k) {
        const Box t = tris[k].Bounds();
        if (t.X0 < r.X + r.W && r.X < t.X1 && t.Y0 < r.Y + r.H && r.Y < t.Y1)
            out.push_back(static_cast<uint32_t>(k));
    }
}

// Skips the equal head and tail and reports what lies between. From A B C to A N B C, head is 1
// and tail 2, so just N is added. The tail stops short of the head, so no item is matched twice.
template <typename Item, typename Changed>
void FrameDamage::compareRuns(const Item* was, size_t n, const Item* is, size_t m, Changed changed) {
    size_t head = 0;
    while (head < n && head < m && was[head].Key == is[head].Key) ++head;
    size_t tail = 0;
    while (tail < n - head && tail < m - head && was[n - 1 - tail].Key == is[m - 1 - tail].Key) ++tail;
    // Stops early once there are more than MANY boxes. The list is then incomplete, and Compare
    // must answer with a full redraw.
    for (size_t i = head; i < std::max(n, m) - tail && boxes.size() <= MANY; ++i) {
        // With equal counts, items pair up by position and changed can look deeper; otherwise the
        // pairing is unknown and both middles are added whole.
        if (n == m) {
            if (was[i].Key != is[i].Key) changed(was[i], is[i]);
        } else {
            if (i < n - tail) add(was[i].Bounds());
            if (i < m - tail) add(is[i].Bounds());
        }
    }
}

// Both bounds are needed: the old place must be repainted as well as the new one.
void FrameDamage::compareBatch(const Batch& before, const Batch& after) {
    compareRuns(previous.Tris.data() + before.First, before.Count, current.Tris.data() + after.First,
                after.Count, [this](const Tri& a, const Tri& b) {
                    add(a.Bounds());
                    add(b.Bounds());
                });
}

// Differences are relative to the previous call. The returned result is a member that the next
// call overwrites.
const FrameDamage::Result& FrameDamage::Compare(const RenderList& list) {
    // Must precede digest, which overwrites current; the swap also reuses the older buffers.
    std::swap(previous, current);
    digest(list);
    const uint32_t clearColour =
        static_cast<uint32_t>(list.ClearR) | static_cast<uint32_t>(list.ClearG) << 8 |
        static_cast<uint32_t>(list.ClearB) << 16 | static_cast<uint32_t>(list.ClearA) << 24;
    // Compares with the stored values before they are replaced below. The first call has none and
    // gives a full redraw, yet its digest is kept for the next.
    const bool sameTarget = known && width == list.TargetWidth() && height == list.TargetHeight() &&
                            clear == clearColour && width <= MAX_SIDE && height <= MAX_SIDE;
    known = true;
    width = list.TargetWidth();
    height = list.TargetHeight();
    clear = clearColour;
    result.Rects.clear();
    result.Full = !sameTarget;
    if (result.Full) return result;

    boxes.clear();
    compareRuns(previous.Batches.data(), previous.Batches.size(), current.Batches.data(),
                current.Batches.size(), [this](const Batch& a, const Batch& b) { compareBatch(a, b); });
    if (boxes.size() > MANY) {
        result.Full = true;
        return result;
    }
    settle();
    // After settle no two boxes overlap, so the sum counts no pixel twice. No rectangles with Full
    // unset means nothing changed.
    long long changed = 0;
    for (const Box& b : boxes) {
        const ClipRect r{b.X0, b.Y0, b.X1 - b.X0, b.Y1 - b.Y0};
        changed += area(r);
        result.Rects.push_back(r);
    }
    if (static_cast<double>(changed) >
        FULL_SHARE * static_cast<double>(width) * static_cast<double>(height)) {
        result.Full = true;
        result.Rects.clear();
    }
    return result;
}

}  // namespace hm
