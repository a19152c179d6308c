/*
 * Keeps a scroll position and turns it into a small set of bound cell views. ReloadData caches
 * each cell's length and start, and content length, scroll limits and the visible range all come
 * from those two arrays. Dragging, gliding and timed scrolls move the position through
 * SetScrollPosition, which shifts the content view and lets refresh rebind. In Update a timed
 * scroll takes precedence over a drag, and a drag over a glide.
 */
#include "engine/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "core/Easing.h"
#include "core/Log.h"

namespace hm {

ScrollList::ScrollList(std::string name, Axis a) : View(std::move(name)), axis(a) {
    ClipChildren = true;
    RaycastTarget = true;
    content = &AddChild<View>("Content");
    content->AnchorMin = {0, 0};
    content->Pivot = {0, 0};
    layoutContent();
}

void ScrollList::SetDataSource(ScrollListDataSource* s) {
    source = s;
    ReloadData();
}

void ScrollList::ReloadData() {
    for (auto it = bound.begin(); it != bound.end();) {
        int index = it->first;
        // Step past the entry first: recycle erases it from bound, which would invalidate the
        // iterator.
        ++it;
        recycle(index);
    }
    sizes.clear();
    offsets.clear();
    if (source) {
        int n = std::max(0, source->GetNumberOfCells(*this));
        sizes.reserve(static_cast<size_t>(n));
        // Spacing is added after each cell, but ContentLength ends at the last cell's own end, so
        // none trails. With PaddingStart 10, Spacing 5 and sizes 100 and 50, the offsets are 10
        // and 115 and the content is 165 plus PaddingEnd.
        float off = PaddingStart;
        for (int i = 0; i < n; ++i) {
            float size = std::max(0.0f, source->GetCellSize(*this, i));
            offsets.push_back(off);
            sizes.push_back(size);
            off += size + Spacing;
        }
    }
    // Fewer or shorter cells can leave the old position past the new end. It is set directly, so
    // OnScrolled does not run for this correction.
    position = clampPosition(position);
    layoutContent();
    refresh();
}

float ScrollList::ContentLength() const {
    if (sizes.empty()) return PaddingStart + PaddingEnd;
    return offsets.back() + sizes.back() + PaddingEnd;
}

float ScrollList::ViewportLength() const {
    return along(Size());
}

float ScrollList::MaxScroll() const {
    return std::max(0.0f, ContentLength() - ViewportLength());
}

float ScrollList::clampPosition(float p) const {
    return std::clamp(p, 0.0f, MaxScroll());
}

float ScrollList::CellOffset(int i) const {
    if (i < 0 || i >= CellCount()) return 0;
    return offsets[static_cast<size_t>(i)];
}

void ScrollList::SetScrollPosition(float p) {
    float next = clampPosition(p);
    if (next == position) return;
    position = next;
    layoutContent();
    refresh();
    OnScrolled.Emit(position);
}

void ScrollList::layoutContent() {
    float len = ContentLength();
    if (axis == Axis::Vertical) {
        content->AnchorMax = {1, 0};
        content->OffsetMin = {0, -position};
        content->OffsetMax = {0, -position + len};
    } else {
        content->AnchorMax = {0, 1};
        content->OffsetMin = {-position, 0};
        content->OffsetMax = {-position + len, 0};
    }
}

void ScrollList::registerCell(View& v, const std::string& kind) {
    cells.push_back({Handle<View>(&v), kind});
}

const ScrollList::CellRecord* ScrollList::findCell(const View& v) const {
    for (auto& c : cells) {
        if (c.V.Get() == &v) return &c;
    }
    return nullptr;
}

View* ScrollList::dequeue(const std::string& kind) {
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        View* v = it->Get();
        if (!v || v->IsDestroyed()) continue;
        const CellRecord* rec = findCell(*v);
        if (!rec || rec->Kind != kind) continue;
        pool.erase(it);
        v->SetActive(true);
        return v;
    }
    return nullptr;
}

void ScrollList::recycle(int dataIndex) {
    auto it = bound.find(dataIndex);
    if (it == bound.end()) return;
    Handle<View> h = it->second;
    bound.erase(it);
    if (View* v = h.Get(); v && !v->IsDestroyed()) {
        v->SetActive(false);
        pool.push_back(h);
    }
}

void ScrollList::refresh() {
    // Views destroyed by someone else simply leave the books.
    auto dead = [](const Handle<View>& h) { return !h.Get() || h->IsDestroyed(); };
    std::erase_if(cells, [&](const CellRecord& r) { return dead(r.V); });
    std::erase_if(pool, dead);
    for (auto it = bound.begin(); it != bound.end();) it = dead(it->second) ? bound.erase(it) : std::next(it);

    if (!source || sizes.empty()) {
        for (auto it = bound.begin(); it != bound.end();) {
            int index = it->first;
            ++it;
            recycle(index);
        }
        return;
    }
    float start = position - ViewMargin;
    float end = position + ViewportLength() + ViewMargin;
    int first = CellCount(), last = -1;
    // First cell whose end passes the start of the window.
    {
        // Halving needs cell ends that do not decrease with the index, which holds while Spacing
        // is not negative. With three unspaced cells of 100, position 150, a viewport of 100 and
        // no margin, the window is 150 to 250 and cells 1 and 2 are picked. If no cell ends past
        // the start, first is CellCount() and the range is empty.
        int lo = 0, hi = CellCount();
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (offsets[static_cast<size_t>(mid)] + sizes[static_cast<size_t>(mid)] > start)
                hi = mid;
            else
                lo = mid + 1;
        }
        first = lo;
        last = first - 1;
        while (last + 1 < CellCount() && offsets[static_cast<size_t>(last + 1)] < end) ++last;
    }
    // Recycling comes before binding so that the views just freed can serve the new cells.
    for (auto it = bound.begin(); it != bound.end();) {
        int index = it->first;
        ++it;
        if (index < first || index > last) recycle(index);
    }
    // The data source and the OnCellBound handlers may destroy this list; the handle tells whether
    // members may still be touched.
    Handle<View> self(this);
    for (int i = first; i <= last; ++i) {
        if (bound.count(i)) continue;
        View& v = source->GetCellView(*this, i);
        if (!self) return;
        if (!findCell(v) || v.Parent() != content) {
            Log::Error("ScrollList cell view not made by DequeueOrCreate: " + v.Name());
            continue;
        }
        float off = offsets[static_cast<size_t>(i)], size = sizes[static_cast<size_t>(i)];
        if (axis == Axis::Vertical) {
            v.AnchorMin = {0, 0};
            v.AnchorMax = {1, 0};
            v.OffsetMin = {0, off};
            v.OffsetMax = {0, off + size};
        } else {
            v.AnchorMin = {0, 0};
            v.AnchorMax = {0, 1};
            v.OffsetMin = {off, 0};
            v.OffsetMax = {off + size, 0};
        }
        // Recorded before the signal, so a handler can already find the view with GetCellViewAt.
        bound[i] = Handle<View>(&v);
        OnCellBound.Emit(i);
        if (!self) return;
    }
}

View* ScrollList::GetCellViewAt(int dataIndex) const {
    auto it = bound.find(dataIndex);
    return it == bound.end() ? nullptr : it->second.Get();
}

std::vector<int> ScrollList::VisibleIndices() const {
    std::vector<int> out;
    for (auto& [i, h] : bound) {
        if (h.Get()) out.push_back(i);
    }
    return out;
}

int ScrollList::FirstBoundIndex() const {
    auto v = VisibleIndices();
    return v.empty() ? -1 : v.front();
}

int ScrollList::LastBoundIndex() const {
    auto v = VisibleIndices();
    return v.empty() ? -1 : v.back();
}

int ScrollList::CellViewCount() const {
    return static_cast<int>(std::count_if(
        cells.begin(), cells.end(), [](const CellRecord& r) { return r.V.Get() && !r.V->IsDestroyed(); }));
}

void ScrollList::ScrollToCell(int dataIndex, float duration, float alignment, std::function<void()> onDone) {
    if (CellCount() == 0) return;
    int i = std::clamp(dataIndex, 0, CellCount() - 1);
    // Subtracts the aligned point of the viewport from that of the cell. A cell at 300 of length
    // 100 with alignment 0.5 in a viewport of 200 gives 300 + 50 - 100 = 250, which puts both
    // centres at 350.
    float target = clampPosition(offsets[static_cast<size_t>(i)] + sizes[static_cast<size_t>(i)] * alignment -
                                 ViewportLength() * alignment);
    velocity = 0;
    autoScroll = {};
    if (duration <= 0.0f) {
        SetScrollPosition(target);
        if (onDone) onDone();
        return;
    }
    autoScroll.Active = true;
    autoScroll.From = position;
    autoScroll.To = target;
    autoScroll.Duration = duration;
    autoScroll.OnDone = std::move(onDone);
}

void ScrollList::StopMotion() {
    velocity = 0;
    autoScroll = {};
}

void ScrollList::Update(float dt) {
    if (autoScroll.Active || dragging || velocity != 0.0f) KeepAnimating();
    if (autoScroll.Active) {
        autoScroll.Elapsed += dt;
        float u = autoScroll.Elapsed / autoScroll.Duration;
        SetScrollPosition(autoScroll.From + (autoScroll.To - autoScroll.From) * Easing::InOutSine(u));
        if (u >= 1.0f && autoScroll.Active) {
            // The callback is moved out and the record reset first, so it can start another
            // ScrollToCell without that being wiped. No member is touched after it runs.
            auto done = std::move(autoScroll.OnDone);
            autoScroll = {};
            if (done) done();
            return;
        }
    } else if (dragging) {
        // Averages the old velocity with this frame's, negated because dragging forward moves the
        // position back. From rest, a drag of -8 in 0.016 s gives 250 units per second; holding
        // still halves it each Update, so a pause before release shortens the glide.
        if (dt > 0) velocity = 0.5f * velocity + 0.5f * (-dragAccum / dt);
        dragAccum = 0;
    } else if (velocity != 0.0f) {
        float before = position;
        SetScrollPosition(position + velocity * dt);
        // Raising to dt makes the decay independent of the frame rate: at 0.135, a velocity of
        // 1000 is 135 after one second.
        velocity *= std::pow(Deceleration, dt);
        if (position == before || std::fabs(velocity) < 1.0f) velocity = 0;
    }
    layoutContent();
    refresh();
}

bool ScrollList::OnPointerDown(PointerEvent&) {
    StopMotion();
    if (!Draggable) return false;
    dragging = true;
    dragAccum = 0;
    return true;
}

void ScrollList::OnPointerMove(PointerEvent& e) {
    if (!dragging) return;
    float d = along(e.Delta);
    dragAccum += d;
    SetScrollPosition(position - d);
}

void ScrollList::OnPointerUp(PointerEvent& e) {
    // Applies the final move; velocity keeps its value from the last Update and becomes the glide.
    OnPointerMove(e);
    dragging = false;
    dragAccum = 0;
}

void ScrollList::OnPointerCancel() {
    dragging = false;
    velocity = 0;
    dragAccum = 0;
}

// Claims a drag only when it runs more along the axis than across it: a vertical list takes (3,
// -8) but not (5, 5).
bool ScrollList::WantsDrag(const PointerEvent& e) {
    if (!Draggable || MaxScroll() <= 0.0f) return false;
    float a = std::fabs(along(e.Delta));
    float cross = std::fabs(axis == Axis::Vertical ? e.Delta.X : e.Delta.Y);
    if (a <= cross) return false;
    StopMotion();
    dragging = true;
    dragAccum = 0;
    return true;
}

}  // namespace hm
