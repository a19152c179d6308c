/*
 * Checks a scrolling list that binds views only to the cells in its window. The list asks its data
 * source for the count, sizes and views; the source gets views through DequeueOrCreate, and cells
 * that leave the window give theirs back for reuse. The position moves by direct calls, by timed
 * scrolls that advance in Tick, and by touches queued with PushInput and handled in the next Tick.
 * After a change to the data or the spacing fields, the tests call ReloadData.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/ScrollList.h"

namespace hm {
namespace {

class Cell final : public View {
public:
    int Bound = -1;
    int Binds = 0;
};

class Cells final : public ScrollListDataSource {
public:
    int Count = 100;
    float Size = 100;
    int Made = 0;
    int GetNumberOfCells(ScrollList&) override { return Count; }
    float GetCellSize(ScrollList&, int) override { return Size; }
    View& GetCellView(ScrollList& list, int index) override {
        size_t before = static_cast<size_t>(list.CellViewCount());
        Cell& c = list.DequeueOrCreate<Cell>("cell");
        // A reused view leaves the count as it was; a rise means that the pool had none to give
        // and a new one was made.
        if (static_cast<size_t>(list.CellViewCount()) > before) ++Made;
        c.Bound = index;
        ++c.Binds;
        return c;
    }
};

struct ScrollFixture : testing::Test {
    Engine engine{1080, 1920};
    ScrollList& list = engine.Root().AddChild<ScrollList>("list");
    Cells cells;
    void SetUp() override {
        list.Place({0, 0}, {0, 0}, {0, 100}, {1080, 500});
        // Setting the source binds the first cells at once, so the tests can read them without a
        // Tick.
        list.SetDataSource(&cells);
    }
    std::vector<int> Range(int a, int b) {
        std::vector<int> r;
        for (int i = a; i <= b; ++i) r.push_back(i);
        return r;
    }
};

TEST_F(ScrollFixture, OnlyVisibleCellsHaveViewsAndViewsAreReused) {
    EXPECT_FLOAT_EQ(list.ContentLength(), 10000.0f);
    EXPECT_FLOAT_EQ(list.MaxScroll(), 9500.0f);
    // The window is 0 to 500 and cell 5 starts exactly at 500: a cell that only touches the edge
    // gets no view.
    EXPECT_EQ(list.VisibleIndices(), Range(0, 4));
    EXPECT_EQ(list.CellViewCount(), 5);

    list.SetScrollPosition(2050);  // cells 20 (partly) … 25 (partly)
    EXPECT_EQ(list.VisibleIndices(), Range(20, 25));
    EXPECT_EQ(list.FirstBoundIndex(), 20);
    EXPECT_EQ(list.LastBoundIndex(), 25);
    auto* c = static_cast<Cell*>(list.GetCellViewAt(23));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Bound, 23);
    EXPECT_EQ(list.GetCellViewAt(3), nullptr);
    // The cell's canvas rectangle follows the scroll: 23 × 100 − 2050 below the list's top at 100.
    EXPECT_NEAR(c->CanvasBounds().Y, 100 + 2300 - 2050, 1e-3f);
    EXPECT_NEAR(c->CanvasBounds().H, 100, 1e-3f);

    // Steps of 37 do not divide the cell size of 100, so the sweep passes many partial positions
    // and recycles views throughout.
    for (float p = 0; p <= 9500; p += 37) list.SetScrollPosition(p);
    list.SetScrollPosition(1e9f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 9500.0f);
    EXPECT_EQ(list.VisibleIndices(), Range(95, 99));
    EXPECT_LE(list.CellViewCount(), 6);  // 100 cells, at most one more view than fit at once
    EXPECT_EQ(cells.Made, list.CellViewCount());
    int active = 0;
    for (auto& child : list.Content().Children()) active += child->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(active, 5);  // pooled views are parked inactive
}

TEST_F(ScrollFixture, MarginSpacingAndPaddingWidenWhatIsBound) {
    list.Spacing = 10;
    list.PaddingStart = 50;
    list.ViewMargin = 100;
    list.ReloadData();
    EXPECT_FLOAT_EQ(list.CellOffset(2), 50 + 2 * 110);
    EXPECT_FLOAT_EQ(list.ContentLength(), 50 + 100 * 100 + 99 * 10);
    list.SetScrollPosition(1100);  // window 1000 … 1700 with the margin
    // Cell i spans 50 + 110 i … +100: cells 8 (930 … 1030) to 14 (1590 … 1690).
    EXPECT_EQ(list.VisibleIndices(), Range(8, 14));
}

TEST_F(ScrollFixture, ReloadRebindsAndCopesWithFewerCells) {
    list.SetScrollPosition(5000);
    cells.Count = 3;
    // Three cells are 300 long, shorter than the window of 500, so the furthest position is 0 and
    // the old 5000 is pulled back.
    list.ReloadData();
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.0f);  // nothing to scroll any more
    EXPECT_EQ(list.VisibleIndices(), Range(0, 2));
    cells.Count = 0;
    list.ReloadData();
    EXPECT_TRUE(list.VisibleIndices().empty());
    EXPECT_EQ(list.FirstBoundIndex(), -1);
    list.ScrollToCell(5, 1.0f);  // no cells: nothing happens
    EXPECT_FALSE(list.IsScrollingToCell());
}

TEST_F(ScrollFixture, ScrollToCellEasesInOutAndReportsArrival) {
    int arrived = 0;
    list.ScrollToCell(40, 1.0f, 0, [&] { ++arrived; });
    // Tick caps a step at 0.1 s, so 0.25 s has to be split over three frames.
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    engine.Tick(0.05f);  // a quarter of the way in time
    // Ease-in-out sine at 0.25: 0.5 − 0.5 cos(π/4) ≈ 0.1464.
    EXPECT_NEAR(list.ScrollPosition(), 4000 * 0.146447f, 1.0f);
    engine.Tick(0.1f);
    engine.Tick(0.1f);
    engine.Tick(0.05f);
    EXPECT_NEAR(list.ScrollPosition(), 2000.0f, 1.0f);
    // Together with the 0.5 s so far this makes 1.1 s, past the end of the one-second scroll, and
    // the callback must still run just once.
    for (int i = 0; i < 6; ++i) engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 4000.0f);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(list.VisibleIndices(), Range(40, 44));

    // Centred, clamped at the end, and instant with duration 0.
    list.ScrollToCell(50, 0, 0.5f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 5000 + 50 - 250);
    // Centring cell 99 would need 9900 + 50 − 250 = 9700, beyond the last position of 9500.
    list.ScrollToCell(99, 0, 0.5f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), 9500.0f);
}

TEST_F(ScrollFixture, ATouchInterruptsAnAutomaticScroll) {
    bool arrived = false;
    list.ScrollToCell(40, 1.0f, 0, [&] { arrived = true; });
    engine.Tick(0.1f);
    // The press lands inside the list, which spans y 100 to 600. It ends the timed scroll for
    // good, so the arrival callback never runs.
    engine.PushInput(InputEvent::Down({500, 300}));
    engine.Tick(0.1f);
    float held = list.ScrollPosition();
    for (int i = 0; i < 20; ++i) engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), held);
    EXPECT_FALSE(arrived);
}

TEST_F(ScrollFixture, DragScrollsGlidesAndStops) {
    engine.PushInput(InputEvent::Down({500, 500}));
    engine.Tick(0.016f);
    for (int i = 1; i <= 5; ++i) {
        // The finger moves up by 40 each frame and the content follows, so the position grows by 5
        // × 40 = 200.
        engine.PushInput(InputEvent::Move({500, 500.0f - 40.0f * static_cast<float>(i)}));
        engine.Tick(0.016f);
    }
    EXPECT_NEAR(list.ScrollPosition(), 200.0f, 1e-3f);
    // The release is where the last move ended, so further scrolling comes from the glide and not
    // from the finger.
    engine.PushInput(InputEvent::Up({500, 300}));
    engine.Tick(0.016f);
    float released = list.ScrollPosition();
    for (int i = 0; i < 10; ++i) engine.Tick(0.016f);
    EXPECT_GT(list.ScrollPosition(), released + 50.0f);  // keeps going after release
    for (int i = 0; i < 600; ++i) engine.Tick(0.016f);
    float settled = list.ScrollPosition();
    engine.Tick(0.016f);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), settled);  // and comes to rest
}

TEST_F(ScrollFixture, ContentIsClippedToTheList) {
    int cellItems = 0;
    for (auto& item : engine.CollectDrawOrder()) {
        // Direct children of the content view are the cells; the other views in the draw order are
        // passed over.
        if (item.Target->Parent() != &list.Content()) continue;
        ++cellItems;
        ASSERT_TRUE(item.Clipped);
        // The window has the design size, so canvas units equal pixels and the clip repeats the
        // list's own top and height.
        EXPECT_EQ(item.Clip.Y, 100);
        EXPECT_EQ(item.Clip.H, 500);
    }
    EXPECT_EQ(cellItems, 5);
}

TEST(ScrollListHorizontal, CellsRunLeftToRightAndDragFollowsX) {
    Engine engine(1080, 1920);
    ScrollList& list = engine.Root().AddChild<ScrollList>("cards", ScrollList::Axis::Horizontal);
    list.Place({0, 0}, {0, 0}, {40, 300}, {1000, 600});
    Cells cells;
    cells.Count = 12;
    cells.Size = 300;
    list.SetDataSource(&cells);
    EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{0, 1, 2, 3}));
    View* third = list.GetCellViewAt(2);
    ASSERT_NE(third, nullptr);
    // The left edge is 40 + 2 × 300 = 640; across the scroll direction the cell takes the list's
    // full 600.
    EXPECT_EQ(third->CanvasBounds(), (Rect{640, 300, 300, 600}));
    engine.PushInput(InputEvent::Down({500, 500}));
    engine.PushInput(InputEvent::Move({500, 100}));  // vertical movement does not scroll it
    engine.PushInput(InputEvent::Move({100, 100}));
    engine.PushInput(InputEvent::Up({100, 100}));
    // The four events wait in the queue and this one frame handles them in order.
    engine.Tick(0.016f);
    EXPECT_NEAR(list.ScrollPosition(), 400.0f, 1e-3f);
    // The window is now 400 to 1400: cell 1 ends at 600 and cell 4 starts at 1200, so both are
    // partly in view.
    EXPECT_EQ(list.VisibleIndices(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(ScrollListErrors, ACellViewNotMadeByTheListIsRejected) {
    class Stray final : public ScrollListDataSource {
    public:
        View Loose{"loose"};
        int GetNumberOfCells(ScrollList&) override { return 1; }
        float GetCellSize(ScrollList&, int) override { return 10; }
        View& GetCellView(ScrollList&, int) override { return Loose; }
    };
    Engine engine;
    ScrollList& list = engine.Root().AddChild<ScrollList>();
    list.Place({0, 0}, {0, 0}, {0, 0}, {100, 100});
    Stray stray;
    // The capture comes before the source is set, because binding, and with it the error, happens
    // inside that call.
    LogCapture cap;
    list.SetDataSource(&stray);
    EXPECT_TRUE(cap.HasError("ScrollList cell view not made by DequeueOrCreate: loose"));
    EXPECT_TRUE(list.VisibleIndices().empty());
    // The source is declared after the engine and so destroyed before it; detaching it first means
    // the list does not outlive a source it still points to.
    list.SetDataSource(nullptr);
}

}  // namespace
}  // namespace hm
