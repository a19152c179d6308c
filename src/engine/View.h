#pragma once
// The node of the scene: every screen, dialog, button, label and plate element is a View.
//
// Index
//   [SECTION] Tree          parent owns children (unique_ptr); sibling order is tree (draw) order
//   [SECTION] Active        an inactive view is neither updated, drawn nor hit
//   [SECTION] Destroy       Destroy() only marks; the engine removes marked views at the end of the frame
//   [SECTION] Rect transform anchors, offsets, pivot, local position/scale/rotation (canvas units, y-down)
//   [SECTION] Colour        colour and alpha multiplied down the tree
//   [SECTION] Draw layer    named layer and order; views without their own inherit their parent's
//   [SECTION] Input         hit area, pointer and keyboard hooks
//   [SECTION] Timing        delayed calls and tweens that die with the view; the optional Animator
//
// Layout model. A view's rectangle is placed inside its parent's rectangle: the corners of the
// rectangle sit at the anchor points (AnchorMin, AnchorMax, fractions of the parent's rectangle,
// (0,0) top-left, (1,1) bottom-right) moved by OffsetMin and OffsetMax (canvas units). The pivot
// (fractions of the view's own rectangle) is the origin of the view's local space and the point
// it scales and rotates about; LocalPosition moves the view further in its parent's space.
// AnchoredPosition / SizeDelta are the usual alternative view of the same offsets.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Affine.h"
#include "core/Color.h"
#include "core/Rect.h"
#include "core/Vec2.h"
#include "engine/Handle.h"
#include "engine/HandleTable.h"
#include "engine/InputEvent.h"
#include "engine/Tween.h"

namespace hm {

class Animator;
class DrawContext;
class Engine;

using InvokeId = uint64_t;
using TweenId = uint64_t;

// What the Animator writes, applied on top of the view's own transform and colour so that code
// and animation never fight over the same field. Identity when nothing animates.
struct AnimatedProperties {
    Vec2
        PositionOffset;  // parent's local units (canvas units under unscaled parents), added to LocalPosition
    Vec2 Scale{1, 1};    // multiplies LocalScale
    float Rotation = 0;  // degrees, added to LocalRotation
    float Alpha = 1;     // multiplies Alpha
    Color Tint = Color::White();  // multiplies Tint
};

// How a view wants to be sized by a LayoutGroup parent (ignored by other parents).
struct LayoutElement {
    bool IgnoreLayout = false;  // the group leaves this view where it is
    float MinWidth = 0, MinHeight = 0;
    float PreferredWidth = -1, PreferredHeight = -1;  // -1: unset (the minimum)
    float FlexibleWidth = 0, FlexibleHeight = 0;      // relative share of the spare space
};

class View {
public:
    explicit View(std::string name = {});
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // [SECTION] Tree
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    HandleId GetHandleId() const { return handleId; }
    View* Parent() const { return parent; }

    // Creates a child of type T (constructed from args) as the last sibling.
    template <typename T = View, typename... Args>
    T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    // Takes ownership of an existing view (detached), as the last sibling.
    template <typename T>
    T& Adopt(std::unique_ptr<T> child) {
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    // Detaches this view from its parent and hands ownership to the caller.
    std::unique_ptr<View> Detach();
    // Moves this view (ownership included) under newParent, as its last child.
    void SetParent(View& newParent);

    size_t ChildCount() const { return children.size(); }
    View& Child(size_t i) const { return *children[i]; }
    const std::vector<std::unique_ptr<View>>& Children() const { return children; }
    // A direct child by name; "a/b/c" walks down by names.
    View* FindChild(std::string_view path) const;
    // The first view with that name anywhere below, depth first in tree order.
    View* FindDescendant(std::string_view childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsAncestorOf(const View& other) const;
    View& Root();
    // The engine whose tree holds this view; nullptr while the view is outside any engine tree.
    Engine* GetEngine() const;

    // [SECTION] Active
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const;

    // [SECTION] Destroy
    // Marks this view (and so its subtree) for removal at the end of the frame. Safe from any
    // handler, including one of this view; the view keeps working until then, minus updates.
    void Destroy();
    // True once this view or an ancestor is marked.
    bool IsDestroyed() const;

    // [SECTION] Rect transform
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 OffsetMin;
    Vec2 OffsetMax;
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 LocalPosition;
    Vec2 LocalScale{1, 1};
    float LocalRotation = 0;  // degrees, clockwise on screen

    Vec2 AnchoredPosition() const;  // the pivot relative to the anchors' reference point
    void SetAnchoredPosition(Vec2 p);
    Vec2 SizeDelta() const { return OffsetMax - OffsetMin; }
    void SetSizeDelta(Vec2 size);  // keeps AnchoredPosition
    // Both anchors at `anchor`, the pivot at `pivot`, the pivot `position` away from the anchor point.
    void Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    // Fills the parent's rectangle less the given insets (canvas units).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // The parent's rectangle in the parent's local space; for a view without a parent, empty at 0.
    Rect ParentRect() const;
    // This view's rectangle in its own local space (the pivot is the origin).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    Affine LocalToParent() const;
    Affine LocalToCanvas() const;
    Affine CanvasToLocal() const { return LocalToCanvas().Inverse(); }
    Vec2 CanvasPosition() const;          // the pivot in canvas units
    void SetCanvasPosition(Vec2 canvas);  // moves LocalPosition so the pivot lands there
    Rect CanvasBounds() const;            // axis-aligned bounds of the rectangle in canvas units
    LayoutElement Layout;                 // read by a LayoutGroup parent
    // The pivot in world units (y-up), through the engine's camera; a view outside any engine
    // tree uses a default camera over the design canvas.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);

    // [SECTION] Colour
    Color Tint = Color::White();
    float Alpha = 1;
    AnimatedProperties Anim;       // written by the Animator
    Color OwnColor() const;        // Tint × Alpha × animated, this view only
    Color EffectiveColor() const;  // multiplied down from the root

    // [SECTION] Draw layer
    // "MainPanel", "CourseSelectPanel", "" (default), "DrawContents", "Dialogs", back to front.
    void SetDrawLayer(std::string layer, int order = 0);
    // Keeps the layer this view draws on now (own or inherited), with its own order.
    void SetDrawOrder(int order);
    void InheritDrawLayer();  // back to the parent's layer and order
    bool HasOwnDrawLayer() const { return ownLayer; }
    const std::string& DrawLayer() const;  // effective (own or inherited)
    int DrawOrder() const;                 // effective
    // Clips every descendant (not the view itself) to this view's canvas bounds.
    bool ClipChildren = false;
    // Keeps what this view and its subtree draw as a texture, redrawn only when the drawing
    // changes (see CachedDrawing): for large parts that stay still while small ones move over
    // them. Descendants on another layer, drawn apart from it, are drawn as usual.
    bool CacheDrawing = false;
    // The view paints its whole rectangle opaque (a panel's paper). While it covers the whole
    // target, unclipped, unrotated and at full opacity, nothing drawn before it can show, and the
    // frame leaves all of that out: the menus under a play are not drawn.
    bool HidesBelow = false;

    // [SECTION] Input
    // Only raycast targets are hit; the topmost in draw order wins.
    bool RaycastTarget = false;
    // False: neither this view nor anything below it is hit (a fading dialog, a locked screen);
    // touches go to whatever lies behind.
    bool InputEnabled = true;
    float HitPadding = 0;  // extends the default hit area (canvas units of the local space)
    virtual bool HitTest(Vec2 local) const;
    // Pointer hooks return true to take the pointer (it is then captured: moves and the release
    // come here). A view that returns false lets the event bubble to its parent.
    virtual bool OnPointerDown(PointerEvent&) { return false; }
    virtual void OnPointerMove(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    // The pointer was taken away (a scrolling ancestor started dragging, the view went inactive).
    virtual void OnPointerCancel() {}
    // Asked of the captured view's ancestors, nearest first, as the pointer moves: true takes the
    // pointer over for dragging (the captured view gets OnPointerCancel).
    virtual bool WantsDrag(const PointerEvent&) { return false; }
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnTextInput(const std::string& /*text*/) {}
    virtual void OnTextEditing(const std::string& /*composition*/, int /*cursor*/) {}
    virtual bool OnKey(Key) { return false; }

    // [SECTION] Timing
    // Calls fn once, `seconds` from now (0: at the next timer pass, which is this frame's when the
    // call is made from input or Start). Runs whether or not the view is active; cancelled when the
    // view is destroyed.
    InvokeId Invoke(float seconds, std::function<void()> fn);
    void CancelInvoke(InvokeId id);
    void CancelAllInvokes();
    bool IsInvoking(InvokeId id) const;
    size_t PendingInvokeCount() const { return invokes.size(); }

    // Runs a Tween each frame while the view is active; onStep gets s (0…1), onEnd runs once.
    TweenId StartTween(float duration, std::function<void(float)> onStep, std::function<void()> onEnd = {},
                       bool eased = true);
    void StopTween(TweenId id);
    bool IsTweening(TweenId id) const;

    Animator& GetAnimator();  // created on first use
    Animator* FindAnimator() const { return animator.get(); }

    // [SECTION] Per-frame hooks
    // Once, on the first frame the view is active in an engine tree, before its first Update and
    // before that frame's input: every view of a scene built at once is created before any starts.
    virtual void Start() {}
    bool HasStarted() const { return started; }
    virtual void Update(float /*dt*/) {}
    // Asks the engine for the next frame at the display's rate: views that move from their own
    // Update call it on every frame they move, or the loop sleeps once the picture settles.
    void KeepAnimating() const;
    // The same for endless idle motion, which the loop may pace more slowly (Engine::RequestIdleFrame).
    void KeepIdling() const;
    // The same for a steady motion that must not rest, such as a clock (Engine::RequestSteadyFrame).
    void KeepSteady() const;
    virtual void Draw(DrawContext&) {}
    // Once, just before the engine deletes the view (children first).
    virtual void OnDestroy() {}
    virtual void OnActiveChanged(bool /*activeSelf*/) {}

private:
    friend class Engine;
    struct PendingInvoke {
        InvokeId Id;
        float Remaining;
        std::function<void()> Fn;
        bool Cancelled = false;
    };
    struct RunningTween {
        TweenId Id;
        Tween T;
        bool Stopped = false;
    };

    void adopt(std::unique_ptr<View> child);
    std::unique_ptr<View> removeChild(View& child);
    // Layout against a known parent rectangle (the engine walks down instead of up).
    Rect localRectIn(const Rect& parentRect) const;
    Affine localToParentIn(const Rect& parentRect) const;
    // Engine passes.
    void tickInvokes(float dt);
    void tickTweens(float dt);
    void callOnDestroy();
    void sweepDestroyed();

    // Bumped by every change that can alter whether a view counts as active or destroyed
    // (activity, destroy marks, reparenting), so the engine's per-frame passes can reuse what they
    // worked out until something changes.
    static uint64_t& stateEpoch();

    std::string name;
    HandleId handleId;
    View* parent = nullptr;
    std::vector<std::unique_ptr<View>> children;
    Engine* engine = nullptr;  // set on the engine's root only
    bool activeSelf = true;
    bool destroyMarked = false;
    bool ownLayer = false;
    std::string layerName;
    int layerOrder = 0;
    bool destroyCalled = false;
    bool started = false;
    // shared_ptr entries: a callback may cancel or add entries while the list is being walked.
    std::vector<std::shared_ptr<PendingInvoke>> invokes;
    std::vector<std::shared_ptr<RunningTween>> tweens;
    InvokeId lastInvokeId = 0;
    TweenId lastTweenId = 0;
    std::unique_ptr<Animator> animator;
};

}  // namespace hm
