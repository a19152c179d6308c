/*
 * Keeps a tree of views in which each parent owns its children, and works out placement, colour
 * and draw layer by following parent links when asked. Delayed calls and tweens sit in lists on
 * each view and advance in tickInvokes and tickTweens; their handlers may change those lists or
 * delete the view, so both passes walk a copy and check a handle. Destroy only sets a mark, and
 * sweepDestroyed later runs callOnDestroy on a marked child and deletes it. Changes of parent,
 * activity or mark bump one counter shared by all views.
 */
#include "engine/View.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Engine.h"

namespace hm {
namespace {

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

}  // namespace

View::View(std::string n) : name(std::move(n)), handleId(HandleTable::Acquire(static_cast<View*>(this))) {}

View::~View() {
    // Handles stop resolving before anything is torn down, so nothing reaches a half-dead view.
    HandleTable::Release(handleId);
    // Children go while this view is still a View, so their destructors may look at Parent().
    while (!children.empty()) children.pop_back();
    // The animator was built on this view, so it goes while the view's other fields still exist.
    animator.reset();
}

// [SECTION] Tree

uint64_t& View::stateEpoch() {
    static uint64_t epoch = 0;
    return epoch;
}

void View::adopt(std::unique_ptr<View> child) {
    // The child must be detached first, or two parents would own it.
    assert(child && child->parent == nullptr && child.get() != this);
    ++stateEpoch();
    child->parent = this;
    children.push_back(std::move(child));
}

std::unique_ptr<View> View::removeChild(View& child) {
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->get() == &child) {
            ++stateEpoch();
            // Ownership is taken out before the erase; otherwise erasing the slot would delete the
            // child.
            std::unique_ptr<View> out = std::move(*it);
            children.erase(it);
            out->parent = nullptr;
            return out;
        }
    }
    return nullptr;
}

std::unique_ptr<View> View::Detach() {
    if (!parent) return nullptr;
    return parent->removeChild(*this);
}

// Offsets and LocalPosition are kept as they are, so the view may land elsewhere on the canvas
// under a parent with another rectangle or transform.
void View::SetParent(View& newParent) {
    assert(parent != nullptr && "a view without a parent is owned elsewhere: use Adopt");
    // Moving a view below itself would make a cycle, and the walks up the parent links would not
    // end.
    assert(&newParent != this && !IsAncestorOf(newParent));
    if (parent == &newParent) {
        SetAsLastSibling();
        return;
    }
    auto self = Detach();
    newParent.adopt(std::move(self));
}

// Takes one name per pass: "a/b" finds child a, then b inside it. The first sibling of that name
// wins, without trying later ones if the rest of the path fails. An empty path gives nullptr.
View* View::FindChild(std::string_view path) const {
    const View* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const View* next = nullptr;
        for (auto& c : at->children) {
            if (c->name == part) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        // At the last name slash is npos, and npos + 1 wraps to 0, so the path would never
        // shorten.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<View*>(at);
}

View* View::FindDescendant(std::string_view childName) const {
    for (auto& c : children) {
        if (c->name == childName) return c.get();
        // A child's whole subtree is searched before its next sibling.
        if (View* v = c->FindDescendant(childName)) return v;
    }
    return nullptr;
}

int View::SiblingIndex() const {
    if (!parent) return 0;
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void View::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& sibs = parent->children;
    int from = SiblingIndex();
    int last = static_cast<int>(sibs.size()) - 1;
    // An index out of range, such as the -1 of SetAsLastSibling, means the last place.
    int to = (index < 0 || index > last) ? last : index;
    if (from == to) return;
    std::unique_ptr<View> self = std::move(sibs[static_cast<size_t>(from)]);
    sibs.erase(sibs.begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    sibs.insert(sibs.begin() + to, std::move(self));
}

bool View::IsAncestorOf(const View& other) const {
    for (const View* p = other.parent; p; p = p->parent) {
        if (p == this) return true;
    }
    return false;
}

View& View::Root() {
    View* v = this;
    while (v->parent) v = v->parent;
    return *v;
}

// Only the root stores the engine, so moving a subtree between trees needs no update below it.
Engine* View::GetEngine() const {
    const View* v = this;
    while (v->parent) v = v->parent;
    return v->engine;
}

// [SECTION] Active

void View::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    ++stateEpoch();
    // Runs for this view only; descendants are not told, though IsActiveInHierarchy changes for
    // them too.
    OnActiveChanged(active);
}

bool View::IsActiveInHierarchy() const {
    for (const View* v = this; v; v = v->parent) {
        if (!v->activeSelf) return false;
    }
    return true;
}

// [SECTION] Destroy

void View::Destroy() {
    destroyMarked = true;
    ++stateEpoch();
}

bool View::IsDestroyed() const {
    for (const View* v = this; v; v = v->parent) {
        if (v->destroyMarked) return true;
    }
    return false;
}

void View::callOnDestroy() {
    // The size is read anew on each pass, as an OnDestroy may change the list.
    for (size_t i = 0; i < children.size(); ++i) children[i]->callOnDestroy();
    if (destroyCalled) return;
    // Set before the hook, so a second call cannot run OnDestroy twice.
    destroyCalled = true;
    CancelAllInvokes();
    OnDestroy();
}

void View::sweepDestroyed() {
    size_t i = 0;
    while (i < children.size()) {
        View* c = children[i].get();
        if (c->destroyMarked) {
            c->callOnDestroy();
            // OnDestroy may have reordered or added siblings: find the child again.
            removeChild(*c);  // the returned unique_ptr deletes it here
            // Indices may have shifted, so the scan starts over; it ends once no direct child is
            // marked.
            i = 0;
            continue;
        }
        ++i;
    }
    // Marked children are gone by now, so only surviving subtrees are searched.
    for (size_t k = 0; k < children.size(); ++k) children[k]->sweepDestroyed();
}

// [SECTION] Rect transform

Vec2 View::AnchoredPosition() const {
    return OffsetMin + SizeDelta().Scaled(Pivot);
}

void View::SetAnchoredPosition(Vec2 p) {
    Vec2 sd = SizeDelta();
    // With pivot 0.5, size 100 × 40 and p (10, 20), OffsetMin is (-40, 0) and OffsetMax (60, 40).
    OffsetMin = p - sd.Scaled(Pivot);
    OffsetMax = OffsetMin + sd;
}

void View::SetSizeDelta(Vec2 size) {
    // Read before the offsets change, since it is derived from them; the view then grows about its
    // pivot.
    Vec2 ap = AnchoredPosition();
    OffsetMin = ap - size.Scaled(Pivot);
    OffsetMax = OffsetMin + size;
}

void View::Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    AnchorMin = AnchorMax = anchor;
    Pivot = pivot;
    OffsetMin = position - size.Scaled(pivot);
    OffsetMax = OffsetMin + size;
}

void View::Stretch(float left, float top, float right, float bottom) {
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    OffsetMin = {left, top};
    // Offsets point right and down, so insets from the far edges are negated: in a parent 400
    // wide, left 10 and right 20 leave 370.
    OffsetMax = {-right, -bottom};
}

Rect View::ParentRect() const {
    return parent ? parent->LocalRect() : Rect{};
}

Rect View::localRectIn(const Rect& pr) const {
    Vec2 mn = pr.PointAt(AnchorMin) + OffsetMin;
    Vec2 mx = pr.PointAt(AnchorMax) + OffsetMax;
    Vec2 size = mx - mn;
    // The pivot is the origin, so a 100 × 40 view with pivot 0.5 starts at (-50, -20).
    return {-Pivot.X * size.X, -Pivot.Y * size.Y, size.X, size.Y};
}

Rect View::LocalRect() const {
    return localRectIn(ParentRect());
}

Affine View::localToParentIn(const Rect& pr) const {
    Vec2 mn = pr.PointAt(AnchorMin) + OffsetMin;
    Vec2 mx = pr.PointAt(AnchorMax) + OffsetMax;
    Vec2 pivotPoint = mn + (mx - mn).Scaled(Pivot) + LocalPosition + Anim.PositionOffset;
    Vec2 scale = LocalScale.Scaled(Anim.Scale);
    float rot = (LocalRotation + Anim.Rotation) * DEG_TO_RAD;
    // The rightmost factor applies first: scale, then rotate about the pivot, then move the pivot
    // into place.
    return Affine::Translate(pivotPoint) * Affine::Rotate(rot) * Affine::ScaleBy(scale.X, scale.Y);
}

Affine View::LocalToParent() const {
    return localToParentIn(ParentRect());
}

Affine View::LocalToCanvas() const {
    // The engine's root sits at the canvas origin, so composing up to it gives canvas units.
    Affine m = LocalToParent();
    for (const View* p = parent; p; p = p->parent) m = p->LocalToParent() * m;
    return m;
}

Vec2 View::CanvasPosition() const {
    return LocalToCanvas().Apply({0, 0});
}

void View::SetCanvasPosition(Vec2 canvas) {
    Vec2 inParent = parent ? parent->CanvasToLocal().Apply(canvas) : canvas;
    Vec2 current = LocalToParent().Apply({0, 0});
    // Adds only the difference, so the share of the anchors, offsets and animation in the position
    // stays as it is.
    LocalPosition += inParent - current;
}

Rect View::CanvasBounds() const {
    Affine m = LocalToCanvas();
    Rect r = LocalRect();
    // All four corners are needed, because under rotation any of them can be the outermost.
    Vec2 c[4] = {m.Apply(r.Min()), m.Apply({r.X + r.W, r.Y}), m.Apply(r.Max()), m.Apply({r.X, r.Y + r.H})};
    Vec2 mn = c[0], mx = c[0];
    for (auto& p : c) {
        mn = {std::min(mn.X, p.X), std::min(mn.Y, p.Y)};
        mx = {std::max(mx.X, p.X), std::max(mx.Y, p.Y)};
    }
    return Rect::FromMinMax(mn, mx);
}

namespace {

const Camera& cameraOf(const View& v) {
    static const Camera fallback;
    Engine* e = v.GetEngine();
    return e ? e->GetCamera() : fallback;
}

}  // namespace

Vec2 View::WorldPosition() const {
    return cameraOf(*this).CanvasToWorld(CanvasPosition());
}

void View::SetWorldPosition(Vec2 world) {
    SetCanvasPosition(cameraOf(*this).WorldToCanvas(world));
}

// [SECTION] Colour

Color View::OwnColor() const {
    Color c = Tint * Anim.Tint;
    // The factors multiply: Alpha 0.5 with an animated 0.5 leaves a quarter of the tint's alpha.
    c.A *= Alpha * Anim.Alpha;
    return c;
}

Color View::EffectiveColor() const {
    return parent ? parent->EffectiveColor() * OwnColor() : OwnColor();
}

// [SECTION] Draw layer

void View::SetDrawLayer(std::string layer, int order) {
    Engine::LayerIndex(layer);  // logs an unknown name once, here, rather than every frame
    ownLayer = true;
    layerName = std::move(layer);
    layerOrder = order;
}

void View::SetDrawOrder(int order) {
    // Must come before ownLayer is set, or DrawLayer would stop at this view and return its own
    // empty name.
    if (!ownLayer) layerName = DrawLayer();
    ownLayer = true;
    layerOrder = order;
}

void View::InheritDrawLayer() {
    ownLayer = false;
    layerName.clear();
    layerOrder = 0;
}

const std::string& View::DrawLayer() const {
    static const std::string defaultLayer;
    for (const View* v = this; v; v = v->parent) {
        // Name and order come from the same nearest view with its own layer, here and in
        // DrawOrder.
        if (v->ownLayer) return v->layerName;
    }
    return defaultLayer;
}

int View::DrawOrder() const {
    for (const View* v = this; v; v = v->parent) {
        if (v->ownLayer) return v->layerOrder;
    }
    return 0;
}

// [SECTION] Input

bool View::HitTest(Vec2 local) const {
    return LocalRect().Inflated(HitPadding).Contains(local);
}

// [SECTION] Timing

InvokeId View::Invoke(float seconds, std::function<void()> fn) {
    auto e = std::make_shared<PendingInvoke>();
    e->Id = ++lastInvokeId;
    e->Remaining = seconds;
    e->Fn = std::move(fn);
    invokes.push_back(std::move(e));
    return lastInvokeId;
}

void View::CancelInvoke(InvokeId id) {
    for (auto it = invokes.begin(); it != invokes.end(); ++it) {
        // The flag reaches copies held by a running tickInvokes, which erasing from the list alone
        // would not.
        if ((*it)->Id == id) {
            (*it)->Cancelled = true;
            invokes.erase(it);
            return;
        }
    }
}

void View::CancelAllInvokes() {
    for (auto& e : invokes) e->Cancelled = true;
    invokes.clear();
}

bool View::IsInvoking(InvokeId id) const {
    return std::any_of(invokes.begin(), invokes.end(), [id](auto& e) { return e->Id == id; });
}

void View::tickInvokes(float dt) {
    if (invokes.empty()) return;
    // Calls added by a handler are not in this copy, so they first count down on the next pass.
    auto snapshot = invokes;
    std::vector<std::shared_ptr<PendingInvoke>> due;
    for (auto& e : snapshot) {
        e->Remaining -= dt;
        if (e->Remaining <= 0.0f) due.push_back(e);
    }
    if (due.empty()) return;
    // The earliest-due first; equal times in the order they were asked for.
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->Remaining < b->Remaining; });
    Handle<View> self(this);
    for (auto& e : due) {
        // An earlier handler in this pass may have cancelled this one.
        if (e->Cancelled) continue;
        CancelInvoke(e->Id);  // removes it from the pending list before it runs
        auto fn = std::move(e->Fn);
        fn();
        if (!self) return;  // the call deleted this view
    }
}

TweenId View::StartTween(float duration, std::function<void(float)> onStep, std::function<void()> onEnd,
                         bool eased) {
    auto e = std::make_shared<RunningTween>();
    e->Id = ++lastTweenId;
    e->T = Tween(duration, eased);
    e->T.OnStep = std::move(onStep);
    e->T.OnEnd = std::move(onEnd);
    tweens.push_back(std::move(e));
    return lastTweenId;
}

// Stopping does not run onEnd; the flag also halts a tween still waiting in the copy tickTweens
// walks.
void View::StopTween(TweenId id) {
    for (auto it = tweens.begin(); it != tweens.end(); ++it) {
        if ((*it)->Id == id) {
            (*it)->Stopped = true;
            tweens.erase(it);
            return;
        }
    }
}

bool View::IsTweening(TweenId id) const {
    return std::any_of(tweens.begin(), tweens.end(), [id](auto& e) { return e->Id == id; });
}

void View::tickTweens(float dt) {
    if (tweens.empty()) return;
    // The copy also keeps each tween alive while its own handler runs, even if that handler stops
    // it or deletes the view.
    auto snapshot = tweens;
    Handle<View> self(this);
    for (auto& e : snapshot) {
        if (e->Stopped) continue;
        bool running = e->T.Step(dt);
        if (!self) return;
        // Removal follows onEnd, so IsTweening is still true inside that handler, unlike
        // IsInvoking inside a delayed call.
        if (!running && !e->Stopped) StopTween(e->Id);
    }
}

void View::KeepAnimating() const {
    // Outside an engine tree there is no loop to wake, so the request is dropped.
    if (Engine* e = GetEngine()) e->RequestFrame();
}

void View::KeepIdling() const {
    if (Engine* e = GetEngine()) e->RequestIdleFrame();
}

void View::KeepSteady() const {
    if (Engine* e = GetEngine()) e->RequestSteadyFrame();
}

Animator& View::GetAnimator() {
    if (!animator) animator = std::make_unique<Animator>(*this);
    return *animator;
}

}  // namespace hm
