#pragma once
// A recycling list along one axis: only the cells that overlap the viewport (plus a margin) have
// views; a cell that scrolls off is deactivated and parked for reuse by a cell of the same kind.
// The list clips its content, scrolls by dragging (with a short glide after release) and scrolls
// to a cell with an ease-in-out sine motion over a given time.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ScrollListDataSource.h"
#include "engine/Signal.h"
#include "engine/View.h"

namespace hm {

class ScrollList : public View {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollList(std::string name = {}, Axis axis = Axis::Vertical);

    // The source is not owned; it must outlive the list or be cleared first.
    void SetDataSource(ScrollListDataSource* source);
    // Re-reads counts and sizes and rebinds the visible cells (all views go back to the pool first).
    void ReloadData();

    Axis GetAxis() const { return axis; }
    float Spacing = 0;            // between cells, canvas units
    float PaddingStart = 0;       // before the first cell
    float PaddingEnd = 0;         // after the last cell
    float ViewMargin = 0;         // extra length beyond the viewport that still gets views
    float Deceleration = 0.135f;  // glide velocity kept per second after release
    bool Draggable = true;

    // Distance scrolled from the start, clamped to 0 … MaxScroll().
    float ScrollPosition() const { return position; }
    void SetScrollPosition(float p);
    float MaxScroll() const;
    float ContentLength() const;
    float ViewportLength() const;
    // Start of a cell along the axis, in content units.
    float CellOffset(int dataIndex) const;
    int CellCount() const { return static_cast<int>(sizes.size()); }

    // Moves so that the point `alignment` of the way along the cell meets the point `alignment` of
    // the way along the viewport (0: cell at the start, 0.5: centred, 1: at the end), clamped to
    // the scroll range; duration 0 jumps. onDone runs when it arrives (not if a touch or another
    // scroll interrupts it).
    void ScrollToCell(int dataIndex, float duration, float alignment = 0, std::function<void()> onDone = {});
    bool IsScrollingToCell() const { return autoScroll.Active; }
    void StopMotion();

    // Recycling, for data sources.
    template <typename T, typename... Args>
    T& DequeueOrCreate(const std::string& kind, Args&&... args) {
        if (View* v = dequeue(kind)) return static_cast<T&>(*v);
        T& made = content->AddChild<T>(std::forward<Args>(args)...);
        registerCell(made, kind);
        return made;
    }
    // The bound view of a data index, nullptr when it has none (scrolled off).
    View* GetCellViewAt(int dataIndex) const;
    std::vector<int> VisibleIndices() const;  // ascending
    // First and last data index that has a view; -1 when none has.
    int FirstBoundIndex() const;
    int LastBoundIndex() const;
    int CellViewCount() const;  // views created, bound or pooled
    View& Content() { return *content; }

    Signal<float> OnScrolled;  // the new position
    Signal<int> OnCellBound;   // a cell got a view (became visible)

    void Update(float dt) override;
    bool OnPointerDown(PointerEvent& e) override;
    void OnPointerMove(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerCancel() override;
    bool WantsDrag(const PointerEvent& e) override;

private:
    struct CellRecord {
        Handle<View> V;
        std::string Kind;
    };
    struct AutoScroll {
        bool Active = false;
        float From = 0, To = 0, Duration = 0, Elapsed = 0;
        std::function<void()> OnDone;
    };
    View* dequeue(const std::string& kind);
    const CellRecord* findCell(const View& v) const;
    void registerCell(View& v, const std::string& kind);
    void recycle(int dataIndex);
    void refresh();
    void layoutContent();
    float along(Vec2 v) const { return axis == Axis::Vertical ? v.Y : v.X; }
    float clampPosition(float p) const;

    Axis axis;
    ScrollListDataSource* source = nullptr;
    View* content = nullptr;
    std::vector<float> sizes;
    std::vector<float> offsets;
    std::vector<CellRecord> cells;      // every view made through DequeueOrCreate
    std::map<int, Handle<View>> bound;  // data index → view
    std::vector<Handle<View>> pool;     // parked, inactive
    float position = 0;
    float velocity = 0;
    float dragAccum = 0;  // drag distance since the last Update, for the glide velocity
    bool dragging = false;
    AutoScroll autoScroll;
};

}  // namespace hm
