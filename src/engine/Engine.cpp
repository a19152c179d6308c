/*
 * Runs the view tree frame by frame. Update starts new views, dispatches queued input, runs the
 * animator, tween, invoke and update passes, then sweeps destroyed views; what still moves
 * afterwards decides how soon NextFrameDelay wants another frame. CollectDrawOrder flattens the
 * tree into one sorted list, which BuildRenderList walks forwards to draw and HitTest walks
 * backwards, so the view on top is hit first. Calls into views may delete views, so the passes
 * hold Handles and look them up again.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/DrawContext.h"
#include "engine/text/Font.h"

namespace hm {
namespace {

constexpr int DEFAULT_LAYER = 2;

// Does the lookup of LayerIndex without the log line, because it runs for each view with its own
// layer every time the draw order is collected.
int layerIndexQuiet(const std::string& layer) {
    for (size_t i = 0; i < Engine::LAYERS.size(); ++i) {
        if (layer == Engine::LAYERS[i]) return static_cast<int>(i);
    }
    return DEFAULT_LAYER;
}

// Lists parents before their children. Handles rather than pointers let the caller run code that
// deletes views while it walks the list.
void gather(View& v, std::vector<Handle<View>>& out) {
    out.emplace_back(&v);
    for (auto& c : v.Children()) gather(*c, out);
}

}  // namespace

const std::array<const char*, 5> Engine::LAYERS = {"MainPanel", "CourseSelectPanel", "", "DrawContents",
                                                   "Dialogs"};

Engine::Engine(int w, int h) : root(std::make_unique<View>("Root")) {
    root->engine = this;
    root->AnchorMin = root->AnchorMax = {0, 0};
    root->Pivot = {0, 0};
    SetTargetSize(w, h);
}

Engine::~Engine() {
    // Teardown is a death like any other: views get their OnDestroy before they go. The tree goes
    // first, while the engine's other members are still there for destructors that reach them.
    root->callOnDestroy();
    root.reset();
}

// [SECTION] Target and canvas

void Engine::SetTargetSize(int w, int h) {
    // At least one pixel each way keeps canvasScale above zero; it is a divisor just below.
    targetWidth = std::max(1, w);
    targetHeight = std::max(1, h);
    // The largest scale that shows the whole design; the canvas then grows along the other axis.
    canvasScale = std::min(static_cast<float>(targetWidth) / DESIGN_WIDTH,
                           static_cast<float>(targetHeight) / DESIGN_HEIGHT);
    // The axis that set the scale gets its design size, and the other gets that or more.
    canvasSize = {static_cast<float>(targetWidth) / canvasScale,
                  static_cast<float>(targetHeight) / canvasScale};
    root->OffsetMin = {0, 0};
    root->OffsetMax = canvasSize;
    camera.SetCanvasSize(canvasSize);
    renderList.SetTargetSize(targetWidth, targetHeight);
}

int Engine::LayerIndex(const std::string& layer) {
    for (size_t i = 0; i < LAYERS.size(); ++i) {
        if (layer == LAYERS[i]) return static_cast<int>(i);
    }
    Log::Error("Unknown draw layer:" + layer);
    return DEFAULT_LAYER;
}

// [SECTION] Frame

void Engine::Update(float dt) {
    if (!(dt > 0.0f)) dt = 0.0f;  // also catches NaN from a broken clock
    dt = std::min(dt, MAX_DT);
    time += dt;
    ++frameCount;

    // Cleared before any view code runs, so requests made during this frame ask for the next one.
    frameRequested = false;
    idleRequested = false;
    steadyRequested = false;
    startNewViews();
    // Cleared just before dispatch, so the update passes see a press or release that arrived this
    // frame.
    pointer.PressedThisFrame = false;
    pointer.ReleasedThisFrame = false;
    // Events queued by handlers during dispatch wait for the next frame.
    size_t n = inputQueue.size();
    if (n > 0) {
        frameRequested = true;
        // Input wakes resting idle motion before the passes, so it moves on this very frame.
        lastLiveTime = time;
        idleResting = false;
    }
    for (size_t i = 0; i < n && !inputQueue.empty(); ++i) {
        // Taken out of the queue before dispatch, so a handler may queue more events without
        // disturbing this one.
        InputEvent e = std::move(inputQueue.front());
        inputQueue.pop_front();
        dispatch(e);
    }

    runUpdates(dt);
    // Destroyed views stay in the tree until here, which is why the passes test IsDestroyed.
    root->sweepDestroyed();
    // Views made this frame start (and may begin to move) only on the next one.
    if (!inputQueue.empty()) frameRequested = true;
    if (moving || frameRequested || steadyRequested) lastLiveTime = time;
    // Looping animations and idle requests do not renew lastLiveTime, so they alone cannot keep
    // idle motion from resting.
    idleResting = time - lastLiveTime >= IDLE_MOTION_SECONDS;
}

double Engine::FrameGameTime(double elapsed) {
    if (!(elapsed > 0.0)) return 0.0;  // also a clock that went back, or NaN
    return std::min(elapsed, MAX_FRAME_SECONDS);
}

void Engine::Advance(double seconds) {
    if (!(seconds > 0.0)) {
        Update(0.0f);
        return;
    }
    // The small subtraction stops rounding from adding a step: a quotient of 3.0000000001 gives 3,
    // not 4. Equal steps no longer than MAX_DT keep the clamp in Update from losing time. For a
    // tiny span the count can come out as 0, hence the minimum of 1 below.
    const int steps = static_cast<int>(std::ceil(seconds / MAX_DT - 1e-9));
    const float step = static_cast<float>(seconds / std::max(steps, 1));
    for (int i = 0; i < std::max(steps, 1); ++i) Update(step);
}

double Engine::NextFrameDelay() const {
    // Zero asks for a frame at once. Otherwise the result is the seconds until the next pending
    // invoke, or infinity when there is none.
    if (moving || frameRequested || idleMoving || idleRequested || steadyRequested) return 0.0;
    return nextInvoke;
}

void Engine::AdvanceIdle(double seconds) {
    if (!(seconds > 0.0)) return;
    // Lets time pass without running a frame: only the clock and the invoke countdowns move. After
    // 0.5 s an invoke with 2 s left has 1.5 s, and one with 0.3 s left waits at 0 for the next
    // Update.
    time += seconds;
    std::vector<Handle<View>> views;
    gather(*root, views);
    // Never to zero or below: a call falls due in a frame, where its order among others is kept.
    for (auto& h : views)
        if (View* v = h.Get())
            for (auto& e : v->invokes)
                e->Remaining = std::max(e->Remaining - static_cast<float>(seconds), 0.0f);
}

void Engine::startNewViews() {
    std::vector<Handle<View>> views;
    gather(*root, views);
    for (auto& h : views) {
        View* v = h.Get();
        if (!v || v->started || v->IsDestroyed() || !v->IsActiveInHierarchy()) continue;
        // Set before the call, so Start is not run twice and the view is not touched after a Start
        // that deletes it.
        v->started = true;
        v->Start();
    }
}

void Engine::runUpdates(float dt) {
    // A second round after input, so views that handlers made or activated are started before
    // their first Update.
    startNewViews();
    // A snapshot: views made during the passes wait for the next frame (and their Start). Whether
    // a view is live and active is re-derived only after something changed it.
    struct Entry {
        Handle<View> H;
        // A value the counter does not start from, so the first check works out both flags.
        uint64_t Epoch = ~0ULL;
        bool Live = false;
        bool Active = false;
    };
    std::vector<Handle<View>> handles;
    gather(*root, handles);
    std::vector<Entry> views(handles.size());
    for (size_t i = 0; i < handles.size(); ++i) views[i].H = handles[i];
    auto check = [](Entry& e) -> View* {
        View* v = e.H.Get();
        if (!v) return nullptr;
        if (e.Epoch != View::stateEpoch()) {
            e.Epoch = View::stateEpoch();
            e.Live = !v->IsDestroyed();
            e.Active = e.Live && v->IsActiveInHierarchy();
        }
        return e.Live ? v : nullptr;
    };
    // Each pass covers the whole tree before the next begins, so when a view's Update runs, the
    // animators and tweens of the other views have already advanced.
    for (auto& e : views) {
        if (View* v = check(e); v && e.Active && v->animator) v->animator->Update(dt);
    }
    for (auto& e : views) {
        if (View* v = check(e); v && e.Active) v->tickTweens(dt);
    }
    for (auto& e : views) {
        // The active flag is not tested here: invokes count down on hidden views too.
        if (View* v = check(e)) v->tickInvokes(dt);
    }
    for (auto& e : views) {
        if (View* v = check(e); v && e.Active) v->Update(dt);
    }
    // What still moves after the passes, over the tree as it now stands (views the passes made or
    // activated count; a view started next frame has already asked for it).
    moving = false;
    idleMoving = false;
    nextInvoke = std::numeric_limits<double>::infinity();
    std::vector<Handle<View>> after;
    gather(*root, after);
    for (auto& h : after) {
        View* v = h.Get();
        if (!v || v->destroyMarked) continue;
        for (auto& inv : v->invokes)
            if (!inv->Cancelled) nextInvoke = std::min(nextInvoke, static_cast<double>(inv->Remaining));
        // Once something moves, the rest need no activity test, but the loop goes on because
        // nextInvoke must cover every live view.
        if (moving || !v->IsActiveInHierarchy()) continue;
        // An active view that has not started yet counts as motion, so a frame comes soon to start
        // it.
        if (!v->started) moving = true;
        if (v->animator && v->animator->IsMoving()) (v->animator->IsLooping() ? idleMoving : moving) = true;
        for (auto& t : v->tweens)
            if (!t->Stopped) moving = true;
    }
    if (nextInvoke < 0) nextInvoke = 0;
}

// [SECTION] Draw order

std::vector<Engine::DrawItem> Engine::CollectDrawOrder() {
    std::vector<DrawItem> out;
    // An explicit stack replaces recursion; each entry holds what a view inherits from its parent.
    struct Frame {
        View* V;
        Affine ParentToPixels;
        Color Tint;
        ClipRect Clip;
        Rect ClipCanvas;
        bool Clipped;
        bool Hittable;
        int Layer;
        int Order;
        Rect ParentRect;
    };
    uint32_t seq = 0;
    std::vector<Frame> stack;
    stack.push_back(
        {root.get(), CanvasToPixelsTransform(), Color::White(), {}, {}, false, true, DEFAULT_LAYER, 0, {}});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        View& v = *f.V;
        // Skipping here drops the whole subtree, since its children are never pushed.
        if (!v.activeSelf || v.destroyMarked) continue;
        Affine toPixels = f.ParentToPixels * v.localToParentIn(f.ParentRect);
        Color tint = f.Tint * v.OwnColor();
        int layer = f.Layer, order = f.Order;
        // An own layer replaces the inherited layer and order for this view and its descendants,
        // until one of them sets its own.
        if (v.ownLayer) {
            layer = layerIndexQuiet(v.layerName);
            order = v.layerOrder;
        }
        // Switching input off covers the whole subtree, which is still drawn.
        bool hittable = f.Hittable && v.InputEnabled;
        out.push_back({&v, toPixels, tint, f.Clip, f.ClipCanvas, f.Clipped, hittable, layer, order, seq++});

        Rect local = v.localRectIn(f.ParentRect);
        if (v.HidesBelow)
            out.back().HidesAll = coversTarget(toPixels, local, tint, f.Clipped ? &f.Clip : nullptr);
        ClipRect childClip = f.Clip;
        Rect childClipCanvas = f.ClipCanvas;
        bool childClipped = f.Clipped;
        if (v.ClipChildren) {
            // The clip is the pixel box around all four corners, so a rotated view clips to its
            // bounds and not to its slanted edges.
            Vec2 c[4] = {toPixels.Apply(local.Min()), toPixels.Apply({local.X + local.W, local.Y}),
                         toPixels.Apply(local.Max()), toPixels.Apply({local.X, local.Y + local.H})};
            Vec2 mn = c[0], mx = c[0];
            for (auto& p : c) {
                mn = {std::min(mn.X, p.X), std::min(mn.Y, p.Y)};
                mx = {std::max(mx.X, p.X), std::max(mx.Y, p.Y)};
            }
            Rect px = Rect::FromMinMax(mn, mx);
            if (childClipped) {
                Rect prev{static_cast<float>(f.Clip.X), static_cast<float>(f.Clip.Y),
                          static_cast<float>(f.Clip.W), static_cast<float>(f.Clip.H)};
                px = px.Intersect(prev);
            }
            // Rounds outwards so that partly covered edge pixels stay: 10.4 to 20.2 becomes 10 to
            // 21.
            int x0 = static_cast<int>(std::floor(px.X)), y0 = static_cast<int>(std::floor(px.Y));
            int x1 = static_cast<int>(std::ceil(px.X + px.W)), y1 = static_cast<int>(std::ceil(px.Y + px.H));
            // An empty clip must still clip everything: keep it enabled with a 1-pixel sliver off-screen.
            if (x1 <= x0 || y1 <= y0) {
                x0 = -2;
                y0 = -2;
                x1 = -1;
                y1 = -1;
            }
            childClip = {x0, y0, x1 - x0, y1 - y0};
            // Taken from px before the outward rounding and divided into canvas units, because
            // HitTest compares it with canvas positions.
            childClipCanvas = {px.X / canvasScale, px.Y / canvasScale, px.W / canvasScale,
                               px.H / canvasScale};
            childClipped = true;
        }
        // Reverse push so children pop in tree order.
        for (size_t i = v.children.size(); i-- > 0;) {
            stack.push_back({v.children[i].get(), toPixels, tint, childClip, childClipCanvas, childClipped,
                             hittable, layer, order, local});
        }
    }
    auto before = [](const DrawItem& a, const DrawItem& b) {
        // The layer decides before the order: order 5 in "MainPanel" is still drawn under order 0
        // in "Dialogs". Ties compare as equal, and the stable sort leaves them in tree order.
        if (a.Layer != b.Layer) return a.Layer < b.Layer;
        return a.Order < b.Order;
    };
    // Most frames are already in order (tree order within one layer); skip the sort's copying then.
    if (!std::is_sorted(out.begin(), out.end(), before)) std::stable_sort(out.begin(), out.end(), before);
    return out;
}

bool Engine::coversTarget(const Affine& toPixels, const Rect& local, const Color& tint,
                          const ClipRect* clip) const {
    // Any transparency in the inherited or own tint lets what is below show through, and a clip
    // that cuts into the target leaves some of it uncovered; either one rules out hiding.
    if (tint.A < 1.0f || !CoversTarget(toPixels, local, targetWidth, targetHeight)) return false;
    return !clip || !clip->Enabled() ||
           (clip->X <= 0 && clip->Y <= 0 && clip->X + clip->W >= targetWidth &&
            clip->Y + clip->H >= targetHeight);
}

void Engine::BuildRenderList() {
    renderList.Clear();
    Font::NewFrame();
    renderList.SetTargetSize(targetWidth, targetHeight);
    auto items = CollectDrawOrder();
    // drawCached marks the entries it uses again; those left unmarked are erased at the end
    // together with their textures.
    for (KeptDrawing& k : keptDrawings) k.Used = false;
    // Everything under the last view that hides it all is left out.
    size_t first = 0;
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].HidesAll) {
            first = i;
            break;
        }
    for (size_t i = first; i < items.size();) {
        const DrawItem& item = items[i];
        // A faded-out view (and so its whole subtree, since alpha multiplies down) would only hand
        // the backend triangles that cover pixels without changing them: whole-screen backdrops
        // waiting at alpha 0 for their turn cost more fill than the visible frame.
        if (item.Tint.A <= 0.0f) {
            ++i;
            continue;
        }
        if (drawingCacheEnabled && item.Target->CacheDrawing) {
            i = drawCached(items, i);
            continue;
        }
        DrawContext ctx(renderList, item.LocalToPixels, item.Tint, item.Clip);
        item.Target->Draw(ctx);
        ++i;
    }
    // A view gone or hidden gives its texture back.
    std::erase_if(keptDrawings, [](const KeptDrawing& k) { return !k.Used; });
}

size_t Engine::drawCached(const std::vector<DrawItem>& items, size_t i) {
    View& owner = *items[i].Target;
    auto it = std::find_if(keptDrawings.begin(), keptDrawings.end(),
                           [&](const KeptDrawing& k) { return k.Owner == owner.GetHandleId(); });
    if (it == keptDrawings.end()) {
        keptDrawings.push_back({owner.GetHandleId(), std::make_unique<CachedDrawing>()});
        it = keptDrawings.end() - 1;
    }
    it->Used = true;
    RenderList& list = it->Drawing->Begin(targetWidth, targetHeight);
    size_t j = i;
    // Takes the unbroken run of the owner's descendants. One sorted away by its own layer falls
    // outside the run and is handled by the caller's loop, which keeps the draw order right. A
    // descendant inside the run that also asks for caching is drawn straight into this list.
    for (; j < items.size() && (j == i || owner.IsAncestorOf(*items[j].Target)); ++j) {
        const DrawItem& item = items[j];
        if (item.Tint.A <= 0.0f) continue;
        DrawContext ctx(list, item.LocalToPixels, item.Tint, item.Clip);
        item.Target->Draw(ctx);
    }
    it->Drawing->End(renderList, items[i].Clip);
    // The caller goes on with the first item after the run.
    return j;
}

SpriteSheet& Engine::Sheet(const std::string& name) {
    for (auto& [n, sheet] : sheets)
        if (n == name) return *sheet;
    // The sheet lives behind a unique_ptr, so references handed out earlier stay valid when the
    // vector grows.
    sheets.emplace_back(name, std::make_unique<SpriteSheet>());
    return *sheets.back().second;
}

const CachedDrawing* Engine::FindCachedDrawing(const View& view) const {
    for (const KeptDrawing& k : keptDrawings)
        if (k.Owner == view.GetHandleId()) return k.Drawing.get();
    return nullptr;
}

// [SECTION] Input

View* Engine::HitTest(Vec2 canvas) {
    // Collected afresh, so the test follows the tree as it is now and not as it was last drawn.
    auto items = CollectDrawOrder();
    Vec2 px = CanvasToPixels(canvas);
    for (size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        View* v = item.Target;
        // Tint is not looked at here, so a view faded to alpha 0 can still take the pointer.
        if (!v->RaycastTarget || !item.Hittable) continue;
        if (item.Clipped && !item.ClipCanvas.Contains(canvas)) continue;
        // A view scaled to nothing has no inverse transform and so no local point to test.
        if (item.LocalToPixels.IsDegenerate()) continue;
        if (v->HitTest(item.LocalToPixels.Inverse().Apply(px))) return v;
    }
    return nullptr;
}

bool Engine::WantsTextInput() const {
    View* f = focused.Get();
    return f && f->IsActiveInHierarchy() && !f->IsDestroyed();
}

Rect Engine::TextInputRect() const {
    View* f = focused.Get();
    if (!f) return {};
    Rect r = f->CanvasBounds();
    return {r.X * canvasScale, r.Y * canvasScale, r.W * canvasScale, r.H * canvasScale};
}

void Engine::SetFocus(View* view) {
    View* old = focused.Get();
    if (old == view) return;
    // Stored before either call, so a handler that asks for the focus gets the new answer. The old
    // view's handler may move the focus on or delete `view`; the comparison below then fails and
    // no stale gain is reported.
    focused = Handle<View>(view);
    if (old) old->OnFocusChanged(false);
    if (view && focused.Get() == view) view->OnFocusChanged(true);
}

namespace {

PointerEvent makeEvent(View& v, Vec2 canvas, Vec2 delta, Vec2 press, int id) {
    PointerEvent pe;
    pe.Position = canvas;
    pe.LocalPosition = v.CanvasToLocal().Apply(canvas);
    pe.Delta = delta;
    pe.PressPosition = press;
    pe.PointerId = id;
    return pe;
}

}  // namespace

void Engine::dispatch(const InputEvent& e) {
    switch (e.Type) {
        case InputType::PointerDown:
            pointerDown(e);
            break;
        case InputType::PointerMove:
            pointerMove(e);
            break;
        case InputType::PointerUp:
            pointerUp(e);
            break;
        case InputType::PointerCancel:
            pointer.Pressed = false;
            cancelCapture();
            break;
        case InputType::TextInput:
            if (View* f = FocusedView(); f && f->IsActiveInHierarchy()) f->OnTextInput(e.Text);
            break;
        case InputType::TextEditing:
            if (View* f = FocusedView(); f && f->IsActiveInHierarchy()) f->OnTextEditing(e.Text, e.Cursor);
            break;
        case InputType::Key: {
            View* f = FocusedView();
            // The focused view sees the key first; if it uses Escape, OnBack stays silent.
            if (f && f->IsActiveInHierarchy() && f->OnKey(e.KeyCode)) break;
            if (e.KeyCode == Key::Escape) OnBack.Emit();
            break;
        }
    }
}

void Engine::pointerDown(const InputEvent& e) {
    if (captured) cancelCapture();  // a second press without a release: the old gesture is over
    pointer.Position = e.Position;
    pointer.Pressed = true;
    pointer.PressedThisFrame = true;
    pressPosition = e.Position;
    lastPointerPosition = e.Position;
    dragHandedOver = false;

    View* hit = HitTest(e.Position);
    // A press outside the focused view and its descendants, or on nothing at all, ends the focus.
    if (View* f = FocusedView(); f && !(hit && (hit == f || f->IsAncestorOf(*hit)))) SetFocus(nullptr);
    // Offers the press to the hit view, then to its ancestors, until one accepts it and becomes
    // the capture that later moves and the release go to.
    for (View* v = hit; v; v = v->Parent()) {
        if (v->IsDestroyed()) break;
        PointerEvent pe = makeEvent(*v, e.Position, {0, 0}, pressPosition, e.PointerId);
        Handle<View> h(v);
        if (v->OnPointerDown(pe)) {
            if (h) captured = h;
            break;
        }
        // The handler deleted the view, so its parent can no longer be reached through it.
        if (!h) break;
    }
}

void Engine::pointerMove(const InputEvent& e) {
    Vec2 delta = e.Position - lastPointerPosition;
    lastPointerPosition = e.Position;
    pointer.Position = e.Position;
    View* c = captured.Get();
    if (!c) return;
    if (!c->IsActiveInHierarchy() || c->IsDestroyed()) {
        cancelCapture();
        return;
    }
    // Distance is measured from the press, not from the last move, so slow drags count too. Past
    // the threshold each move asks the ancestors again until one takes over, at most once per
    // gesture.
    if (!dragHandedOver && Distance(e.Position, pressPosition) > DRAG_THRESHOLD) {
        for (View* a = c->Parent(); a; a = a->Parent()) {
            PointerEvent pe =
                makeEvent(*a, e.Position, e.Position - pressPosition, pressPosition, e.PointerId);
            if (a->WantsDrag(pe)) {
                Handle<View> newOwner(a);
                dragHandedOver = true;
                // The new owner is captured before the old one is told, and read back through its
                // handle because the cancel call may delete it.
                captured = newOwner;
                c->OnPointerCancel();
                c = newOwner.Get();
                break;
            }
        }
        if (!c) return;
    }
    PointerEvent pe = makeEvent(*c, e.Position, delta, pressPosition, e.PointerId);
    c->OnPointerMove(pe);
}

void Engine::pointerUp(const InputEvent& e) {
    Vec2 delta = e.Position - lastPointerPosition;
    lastPointerPosition = e.Position;
    pointer.Position = e.Position;
    pointer.Pressed = false;
    pointer.ReleasedThisFrame = true;
    View* c = captured.Get();
    // Released before the view is told, so a cancel arising inside its handler finds no capture
    // and the gesture ends only once.
    captured.Reset();
    dragHandedOver = false;
    if (!c) return;
    // A view hidden or destroyed during the press gets a cancel in place of a release, so a button
    // there does not click.
    if (!c->IsActiveInHierarchy() || c->IsDestroyed()) {
        c->OnPointerCancel();
        return;
    }
    PointerEvent pe = makeEvent(*c, e.Position, delta, pressPosition, e.PointerId);
    c->OnPointerUp(pe);
}

void Engine::cancelCapture() {
    View* c = captured.Get();
    // Emptied before the call for the same reason as in pointerUp.
    captured.Reset();
    dragHandedOver = false;
    if (c) c->OnPointerCancel();
}

}  // namespace hm
