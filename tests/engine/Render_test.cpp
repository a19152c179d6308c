/*
 * Checks what a frame leaves in the render list: the order in which views are drawn, and the
 * position, colour, blend and clip of their geometry. Small views with known output are put in the
 * tree, Tick runs a frame, and the vertices and batches are read back. Transform, alpha and clip
 * pass from parent to child, and the list holds target pixels and 8-bit colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"

namespace hm {
namespace {

// Fills its rectangle with its own colour; the red channel names it in the render list.
class Swatch final : public View {
public:
    Swatch(std::string n, uint8_t id) : View(std::move(n)), id(id) {}
    void Draw(DrawContext& ctx) override {
        // Dividing by 255 makes the id come back as the vertex's 8-bit red value, which drawnIds
        // reads.
        ctx.FillRect(LocalRect(), Color{static_cast<float>(id) / 255.0f, 1, 1, 1});
    }

private:
    uint8_t id;
};

// Draws one arbitrary triangle with per-vertex colours in its local space.
class Triangle final : public View {
public:
    void Draw(DrawContext& ctx) override {
        const Vec2 p[3] = {{0, 0}, {100, 0}, {0, 50}};
        const Color c[3] = {Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF, 0.5f)};
        const uint32_t idx[3] = {0, 1, 2};
        ctx.Emit(p, nullptr, c, Color::White(), 3, idx, 3, nullptr, BlendMode::Additive);
    }
};

std::vector<int> drawnIds(const RenderList& list) {
    std::vector<int> ids;
    const auto& idx = list.Indices();
    // A filled rectangle is two triangles, or six indices, so each step of six is one swatch. This
    // holds only while the list contains nothing but such rectangles.
    for (size_t i = 0; i < idx.size(); i += 6) ids.push_back(list.Vertices()[idx[i]].R);
    return ids;
}

TEST(DrawOrder, LayerThenOrderThenTreeOrder) {
    Engine engine(1080, 1920);
    View& root = engine.Root();
    auto& dialog = root.AddChild<Swatch>("dialog", 1);
    dialog.SetDrawLayer("Dialogs");
    auto& a = root.AddChild<Swatch>("a", 2);  // default layer, tree order
    a.AddChild<Swatch>("a child", 3);         // inherits a's layer, after it
    auto& mainPanel = root.AddChild<Swatch>("main", 4);
    mainPanel.SetDrawLayer("MainPanel");
    mainPanel.AddChild<Swatch>("main child", 5);
    auto& b = root.AddChild<Swatch>("b", 6);
    b.SetDrawOrder(-1);  // default layer, before a
    auto& pen = root.AddChild<Swatch>("pen", 7);
    pen.SetDrawLayer("DrawContents", 2);
    auto& pen2 = root.AddChild<Swatch>("pen2", 8);
    pen2.SetDrawLayer("DrawContents", 1);
    for (auto* v : std::vector<View*>{&dialog, &a, &mainPanel, &b, &pen, &pen2})
        v->Place({0, 0}, {0, 0}, {}, {10, 10});
    engine.Tick(0.016f);
    // MainPanel comes first with 4 and its child 5, then the default layer: 6 with order −1, then
    // 2 and its child 3. DrawContents puts 8 with order 1 before 7 with order 2, and Dialogs ends
    // with 1 although it was added first.
    EXPECT_EQ(drawnIds(engine.GetRenderList()), (std::vector<int>{4, 5, 6, 2, 3, 8, 7, 1}));
}

TEST(DrawOrder, UnknownLayerIsLoggedAndDrawsOnTheDefaultLayer) {
    LogCapture cap;
    Engine engine;
    auto& v = engine.Root().AddChild<Swatch>("v", 1);
    v.SetDrawLayer("Nowhere");
    EXPECT_TRUE(cap.HasError("Unknown draw layer:Nowhere"));
    EXPECT_EQ(Engine::LayerIndex(""), 2);
    auto items = engine.CollectDrawOrder();
    // The view is kept and drawn on layer 2, the default, instead of being lost with its unknown
    // name.
    EXPECT_EQ(items.back().Layer, 2);
}

TEST(DrawContextTest, VerticesAreTransformedToTargetPixelsAndTinted) {
    Engine engine(540, 960);  // half scale
    View& parent = engine.Root().AddChild<View>();
    parent.Place({0, 0}, {0, 0}, {200, 100}, {400, 400});
    parent.Tint = Color::Hex(0xFFFFFF);
    parent.Alpha = 0.5f;
    Triangle& t = parent.AddChild<Triangle>();
    // The position is relative to the parent, so the triangle's origin on the canvas is (200 + 10,
    // 100 + 20) = (210, 120).
    t.Place({0, 0}, {0, 0}, {10, 20}, {100, 50});
    t.LocalScale = {2, 1};
    engine.Tick(0.016f);
    const RenderList& list = engine.GetRenderList();
    ASSERT_EQ(list.Vertices().size(), 3u);
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].Blend, BlendMode::Additive);
    const Vertex& v1 = list.Vertices()[1];
    // (100, 0) local → scaled ×2 → +(210, 120) canvas → ×0.5 pixels = (205, 60).
    EXPECT_FLOAT_EQ(v1.X, 205.0f);
    EXPECT_FLOAT_EQ(v1.Y, 60.0f);
    EXPECT_EQ(v1.G, 255);
    EXPECT_EQ(v1.A, 128);  // parent alpha 0.5 reaches the child
    // This vertex has an alpha of 0.5 itself, so with the parent's 0.5 it gets 0.25 × 255 = 63.75,
    // rounded to 64.
    EXPECT_EQ(list.Vertices()[2].A, 64);
    EXPECT_EQ(list.TargetWidth(), 540);
}

TEST(DrawContextTest, AnimatedAlphaMultipliesDownAndInvisibleGeometryIsSkipped) {
    Engine engine;
    auto& outer = engine.Root().AddChild<Swatch>("outer", 1);
    outer.Place({0, 0}, {0, 0}, {}, {10, 10});
    auto& inner = outer.AddChild<Swatch>("inner", 2);
    inner.Place({0, 0}, {0, 0}, {}, {10, 10});
    // Anim.Alpha is a factor beside Alpha, and both carry down: inner ends at 0.5 × 0.5 = 0.25.
    outer.Anim.Alpha = 0.5f;
    inner.Alpha = 0.5f;
    engine.Tick(0.016f);
    const auto& verts = engine.GetRenderList().Vertices();
    // Each rectangle has four vertices: 0 to 3 belong to outer, 4 to 7 to inner.
    ASSERT_EQ(verts.size(), 8u);
    EXPECT_EQ(verts[0].A, 128);
    EXPECT_EQ(verts[4].A, 64);
    EXPECT_NEAR(inner.EffectiveColor().A, 0.25f, 1e-6f);
    outer.Alpha = 0;
    engine.Tick(0.016f);
    EXPECT_TRUE(engine.GetRenderList().Vertices().empty());
    // Alpha goes back to 1 so that the empty list can only come from the view being inactive.
    outer.Alpha = 1;
    outer.SetActive(false);
    engine.Tick(0.016f);
    EXPECT_TRUE(engine.GetRenderList().Vertices().empty());
}

// Tessellators that write the list themselves do not see the tint's alpha before they emit; a faded
// subtree must still cost the backend nothing.
TEST(DrawContextTest, FadedOutSubtreeIsNotDrawnEvenByViewsWritingTheListThemselves) {
    class Direct final : public View {
    public:
        void Draw(DrawContext& ctx) override {
            RenderList& list = ctx.Begin();
            const Vertex v[3] = {{0, 0, 0, 0, 255, 255, 255, 255},
                                 {10, 0, 0, 0, 255, 255, 255, 255},
                                 {0, 10, 0, 0, 255, 255, 255, 255}};
            // The triangle's indices count from the start of the whole list, so they build on the
            // index returned for the first new vertex; another view may have written before.
            const uint32_t first = list.AddVertices(v, 3);
            list.AddTriangle(first, first + 1, first + 2);
        }
    };
    Engine engine;
    View& backdrop = engine.Root().AddChild<View>();
    backdrop.AddChild<Direct>();
    engine.Root().AddChild<Direct>();
    engine.Tick(0.016f);
    EXPECT_EQ(engine.GetRenderList().TriangleCount(), 2u);
    // Only the branch under backdrop fades; the view directly under the root still adds its
    // triangle.
    backdrop.Alpha = 0;
    engine.Tick(0.016f);
    EXPECT_EQ(engine.GetRenderList().TriangleCount(), 1u);
}

TEST(DrawContextTest, ClipChildrenClipsDescendantsInTargetPixelsButNotItself) {
    Engine engine(540, 960);
    auto& frame = engine.Root().AddChild<Swatch>("frame", 1);
    frame.Place({0, 0}, {0, 0}, {100, 200}, {300, 400});
    frame.ClipChildren = true;
    auto& inner = frame.AddChild<Swatch>("inner", 2);
    inner.Place({0, 0}, {0, 0}, {}, {1000, 1000});
    auto& nested = inner.AddChild<View>();
    nested.ClipChildren = true;  // a nested clip intersects with the outer one
    // On the canvas this clip spans x 50 to 250 and y 300 to 1300. Cut by the frame's 100 to 400
    // and 200 to 600, it leaves 100 to 250 and 300 to 600, which at half scale is (50, 150, 75,
    // 150).
    nested.Place({0, 0}, {0, 0}, {-50, 100}, {200, 1000});
    // This rectangle covers canvas x 50 to 60, left of the clip, and still gets a batch: lying
    // outside the clip does not drop geometry from the list.
    nested.AddChild<Swatch>("deep", 3).Place({0, 0}, {0, 0}, {}, {10, 10});
    engine.Tick(0.016f);
    const auto& batches = engine.GetRenderList().Batches();
    // The three swatches have three different clips, and each clip needs a batch of its own.
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_FALSE(batches[0].Clip.Enabled());
    EXPECT_EQ(batches[1].Clip, (ClipRect{50, 100, 150, 200}));
    EXPECT_EQ(batches[2].Clip, (ClipRect{50, 150, 75, 150}));
}

TEST(EngineFrame, DtIsClampedAndNegativeTimeIgnored) {
    Engine engine;
    engine.Tick(5.0f);
    EXPECT_NEAR(engine.Time(), 0.1, 1e-6);
    // A negative step adds no time but still counts as a frame.
    engine.Tick(-1.0f);
    EXPECT_NEAR(engine.Time(), 0.1, 1e-6);
    EXPECT_EQ(engine.FrameCount(), 2u);
}

}  // namespace
}  // namespace hm
