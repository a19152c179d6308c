/*
 * Gives FrameDamage one render list after another and checks what it says must be redrawn: the
 * whole frame, or a set of rectangles. Compare remembers the list it was given last, so the order
 * of calls matters: the first call only sets the baseline and the second holds the answer. A Scene
 * describes a frame, build() turns it into a list, and changing one field gives a known
 * difference. covers() and touches() then check the rectangles from both sides, for what they must
 * include and what they must leave alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/FrameDamage.h"

namespace hm {
namespace {

constexpr int W = 540, H = 960;

// Adds two triangles that share the diagonal from the first corner to the third, using the state
// set last on the list. Triangle numbers therefore go up by two for each quad.
void quad(RenderList& list, float x, float y, float w, float h, uint8_t r = 200) {
    const Vertex v[4] = {{x, y, 0, 0, r, 100, 50, 255},
                         {x + w, y, 1, 0, r, 100, 50, 255},
                         {x + w, y + h, 1, 1, r, 100, 50, 255},
                         {x, y + h, 0, 1, r, 100, 50, 255}};
    const uint32_t first = list.AddVertices(v, 4);
    list.AddTriangle(first, first + 1, first + 2);
    list.AddTriangle(first, first + 2, first + 3);
}

// A play-like frame: a paper quad, a row of "keys", a timer bar of the given width, a glyph run
// (textured) of `glyphs` quads, then an egg of the given colour.
struct Scene {
    float Bar = 300;
    int Glyphs = 3;
    float EggX = 200;
    uint8_t EggRed = 200;
    uint32_t AtlasVersion = 1;
    int Width = W;
};

// Render lists keep a pointer to this texture, so it has to outlive them. build() overwrites its
// version, which also shows through lists built earlier: compare the old list before building one
// with another version.
Texture atlas;

RenderList build(const Scene& s) {
    RenderList list;
    list.SetTargetSize(s.Width, H);
    list.SetState(nullptr, BlendMode::Alpha, {});
    quad(list, 0, 0, static_cast<float>(s.Width), H, 250);
    for (int k = 0; k < 4; ++k) quad(list, 40.0f + 120.0f * static_cast<float>(k), 700, 100, 80);
    quad(list, 100, 80, s.Bar, 12);
    atlas.Id = 77;
    atlas.Width = atlas.Height = 64;
    atlas.Version = s.AtlasVersion;
    // The changes of state split the frame into three batches: 0 holds the paper, keys and bar, 1
    // the glyphs, 2 the egg.
    list.SetState(&atlas, BlendMode::Alpha, {});
    for (int g = 0; g < s.Glyphs; ++g) quad(list, 150.0f + 30.0f * static_cast<float>(g), 400, 24, 40);
    list.SetState(nullptr, BlendMode::Alpha, {});
    quad(list, s.EggX, 150, 120, 150, s.EggRed);
    return list;
}

// One rectangle alone must contain the whole area; two that cover it only together do not count.
bool covers(const std::vector<ClipRect>& rects, int x0, int y0, int x1, int y1) {
    for (const ClipRect& r : rects)
        if (r.X <= x0 && r.Y <= y0 && r.X + r.W >= x1 && r.Y + r.H >= y1) return true;
    return false;
}

// Rectangles that merely share an edge do not touch.
bool touches(const std::vector<ClipRect>& rects, int x0, int y0, int x1, int y1) {
    for (const ClipRect& r : rects)
        if (r.X < x1 && x0 < r.X + r.W && r.Y < y1 && y0 < r.Y + r.H) return true;
    return false;
}

TEST(FrameDamage, FirstFrameNewSizeAndForgetDrawWhole) {
    FrameDamage damage;
    const Scene s;
    const RenderList a = build(s);
    EXPECT_TRUE(damage.Compare(a).Full);
    EXPECT_FALSE(damage.Compare(a).Full);
    EXPECT_TRUE(damage.Compare(a).Rects.empty()) << "the same picture changes nothing";
    Scene wider = s;
    wider.Width = W + 10;
    EXPECT_TRUE(damage.Compare(build(wider)).Full);
    damage.Forget();
    // This size was compared just before, so without Forget the result would be an empty set of
    // rectangles.
    EXPECT_TRUE(damage.Compare(build(wider)).Full);
    RenderList cleared = build(wider);
    cleared.ClearG = 0;
    EXPECT_TRUE(damage.Compare(cleared).Full) << "another clear colour";
}

// What changed, old place and new, is covered (with its fringe); what did not is left alone.
TEST(FrameDamage, CoversWhatChangedAndNothingFarFromIt) {
    struct Case {
        const char* What;
        std::function<void(Scene&)> Change;
        // For a moved shape this is the union of both places: the egg covers 200 to 320 before and
        // 210 to 330 after, so 200 to 330. The glyph that goes is the third, at 150 + 2 * 30 =
        // 210.
        int X0, Y0, X1, Y1;  // must be covered
    };
    const Case cases[] = {
        {"timer bar shrinks", [](Scene& s) { s.Bar = 280; }, 100, 80, 400, 92},
        {"egg moves", [](Scene& s) { s.EggX = 210; }, 200, 150, 330, 300},
        {"egg changes colour", [](Scene& s) { s.EggRed = 90; }, 200, 150, 320, 300},
        // Fewer triangles inside one batch: the glyphs after the change, and the egg, stay put.
        {"a glyph goes", [](Scene& s) { s.Glyphs = 2; }, 210, 400, 234, 440},
        {"a glyph comes", [](Scene& s) { s.Glyphs = 4; }, 240, 400, 264, 440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        FrameDamage damage;
        const Scene before;
        Scene after = before;
        c.Change(after);
        damage.Compare(build(before));
        const FrameDamage::Result& r = damage.Compare(build(after));
        ASSERT_FALSE(r.Full);
        ASSERT_FALSE(r.Rects.empty());
        // The margin is asked for on the left and top only; on the right and bottom the bare shape
        // must be covered.
        EXPECT_TRUE(covers(r.Rects, c.X0 - FrameDamage::MARGIN, c.Y0 - FrameDamage::MARGIN, c.X1, c.Y1));
        EXPECT_FALSE(touches(r.Rects, 40, 700, 500, 780)) << "the keys did not change";
        long long area = 0;
        for (const ClipRect& rect : r.Rects) area += static_cast<long long>(rect.W) * rect.H;
        // The limit is a twentieth of the target, 25920 pixels. The largest case, the moved egg,
        // needs 130 * 150 = 19500 before margins.
        EXPECT_LT(area, W * H / 20);
    }
}

TEST(FrameDamage, NewTextureVersionRedrawsItsTrianglesOnly) {
    FrameDamage damage;
    Scene s;
    damage.Compare(build(s));
    s.AtlasVersion = 2;
    // The geometry is the same as before, so only the atlas version can cause damage: the three
    // glyphs from 150 to 234, but not the untextured egg.
    const FrameDamage::Result& r = damage.Compare(build(s));
    ASSERT_FALSE(r.Full);
    EXPECT_TRUE(covers(r.Rects, 150, 400, 234, 440));
    EXPECT_FALSE(touches(r.Rects, 200, 150, 320, 300));
}

TEST(FrameDamage, MuchChangedOrScatteredIsAWholeFrame) {
    FrameDamage damage;
    damage.Compare(build(Scene{}));
    RenderList moved = build(Scene{});
    for (Vertex& v : moved.MutableVertices()) v.X += 1;  // everything, the paper too
    EXPECT_TRUE(damage.Compare(moved).Full);

    // Confetti: many small, far-apart changes.
    RenderList a, b;
    for (RenderList* list : {&a, &b}) {
        list->SetTargetSize(W, H);
        list->SetState(nullptr, BlendMode::Alpha, {});
    }
    // The factors spread the quads over the target in a repeatable way. Each changes 6 by 4
    // pixels, 4800 in all and under one percent of the target, so it is the scatter and not the
    // area that asks for a whole frame.
    for (int k = 0; k < 200; ++k) {
        const float x = static_cast<float>((k * 37) % 500), y = static_cast<float>((k * 53) % 900);
        quad(a, x, y, 4, 4);
        quad(b, x + 2, y, 4, 4);
    }
    FrameDamage confetti;
    confetti.Compare(a);
    EXPECT_TRUE(confetti.Compare(b).Full);
}

TEST(FrameDamage, TrianglesInAPartAreThoseThatReachIt) {
    FrameDamage damage;
    damage.Compare(build(Scene{}));
    std::vector<uint32_t> in;
    // The part lies on one side of the paper's diagonal, yet both paper triangles are expected:
    // reaching a part is judged more coarsely than by a triangle's exact shape.
    damage.TrianglesIn(0, {60, 720, 10, 10}, in);  // inside the first key
    EXPECT_EQ(in, (std::vector<uint32_t>{0, 1, 2, 3})) << "the paper's two and the first key's two";
    // `in` still holds the four numbers from the previous call; a size of two shows that the
    // result replaces them.
    damage.TrianglesIn(2, {205, 160, 5, 5}, in);
    EXPECT_EQ(in.size(), 2u);
    // There is no batch 9. An index past the end gives an empty result and clears what `in` held.
    damage.TrianglesIn(9, {0, 0, 5, 5}, in);
    EXPECT_TRUE(in.empty());
}

}  // namespace
}  // namespace hm
