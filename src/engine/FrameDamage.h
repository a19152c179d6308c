#pragma once
// Which parts of the screen a frame changes, found by comparing its render list with the last one:
// a target that keeps its pixels between frames then needs only those parts drawn again. A play
// that nobody touches moves its timer bar and the egg's wiggle; drawing the whole screen for them
// costs a software GL several milliseconds of fill a frame for a few thousand pixels of change.
//
// The lists are compared batch by batch, then triangle by triangle, each triangle keyed by its
// vertices and its batch's texture (and version), blend and clip. At each level the items both lists
// share at the start and at the end are unchanged; between them, runs of the same length are
// compared at each position (a batch with other triangles is compared the same way inside), others
// count as changed throughout. A pixel outside every changed triangle of either list is then
// covered by the same triangles in the same order, so it already shows the new frame.
#include <cstdint>
#include <vector>

#include "engine/RenderList.h"

namespace hm {

class FrameDamage final {
public:
    // Pixels added around a changed triangle: its anti-aliased fringe, and texels that linear
    // filtering reads from beside it.
    static constexpr int MARGIN = 2;
    // Targets larger than this (in either direction) are always drawn whole.
    static constexpr int MAX_SIDE = 32767;
    // Changed areas are kept to a few rectangles, each drawn in its own pass.
    static constexpr size_t MAX_RECTS = 4;
    // Past this share of the target, drawing the whole frame costs no more than its parts.
    static constexpr double FULL_SHARE = 0.5;
    // More separate changes than this (a scatter of confetti) make a full frame: joining them is
    // quadratic in their number, and they would cover much of the screen anyway.
    static constexpr size_t MANY = 64;

    struct Result {
        bool Full = true;             // draw everything (the first frame, a new size, too much changed)
        std::vector<ClipRect> Rects;  // otherwise the parts to draw again; empty when nothing changed
    };

    // Compares `list` with the list of the previous call and remembers it for the next.
    const Result& Compare(const RenderList& list);
    // Of batch `batch` of the list last compared, the triangles (counted from the batch's first)
    // that reach into `r`: a pass over one part needs no others.
    void TrianglesIn(size_t batch, const ClipRect& r, std::vector<uint32_t>& out) const;
    // The next comparison is Full: what the target holds is no longer the last list's picture.
    void Forget() { known = false; }

private:
    struct Box {
        int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // half-open pixel bounds
        bool Empty() const { return X1 <= X0 || Y1 <= Y0; }
    };
    // Kept for every triangle of two frames, so kept small: bounds within the target fit 16 bits.
    struct Tri {
        uint64_t Key = 0;
        int16_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
        Box Bounds() const { return {X0, Y0, X1, Y1}; }
    };
    struct Batch {
        uint64_t Key = 0;  // its state and every triangle's key
        size_t First = 0, Count = 0;
        Box Area;
        Box Bounds() const { return Area; }
    };
    struct Digest {
        std::vector<Tri> Tris;
        std::vector<Batch> Batches;
    };
    void digest(const RenderList& list);
    void add(const Box& box);
    // The items both runs share at the start and the end are unchanged; runs of one length are
    // then compared at each position (`changed` gets the pairs that differ), others have all
    // their middle items changed.
    template <typename Item, typename Changed>
    void compareRuns(const Item* was, size_t n, const Item* is, size_t m, Changed changed);
    void compareBatch(const Batch& before, const Batch& after);
    void settle();

    Digest previous, current;
    std::vector<Box> boxes;
    Result result;
    bool known = false;
    int width = 0, height = 0;
    uint32_t clear = 0;
};

}  // namespace hm
