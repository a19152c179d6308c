#pragma once
// The runtime: owns the view tree, the camera and the frame's render list, and runs the frame.
//
// Tick(dt) = Update(dt) then BuildRenderList(). Update, with dt clamped to MAX_DT:
//   0. View::Start for views active for the first time (again after step 1, for views it made)
//   1. dispatch the queued input (pointer, text, keys)
//   2. per-frame updates, each pass over the active views in tree order: animators, tweens,
//      delayed calls (all views, active or not), then View::Update
//   3. delete the views marked by Destroy()
// BuildRenderList: the render list in draw order: layer, then order within the layer, then tree
// order. Runs that only need the game's logic (bots, rule tests) call Update alone and never
// tessellate; whatever draws a frame builds its list first.
//
// The canvas is the 1080 × 1920 design canvas fitted into the target in portrait: the scale is the
// largest that shows the whole design, and the canvas grows in the other direction to fill the
// target, so anchored layouts stretch to the real screen. Canvas units map to target pixels by one
// uniform scale, origin top-left.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Affine.h"
#include "core/Rect.h"
#include "core/Vec2.h"
#include "engine/CachedDrawing.h"
#include "engine/Camera.h"
#include "engine/Handle.h"
#include "engine/InputEvent.h"
#include "engine/RenderList.h"
#include "engine/Signal.h"
#include "engine/SpriteSheet.h"
#include "engine/View.h"

namespace hm {

class Engine final {
public:
    static constexpr float DESIGN_WIDTH = 1080.0f;
    static constexpr float DESIGN_HEIGHT = 1920.0f;
    static constexpr float MAX_DT = 0.1f;
    // Movement (canvas units) after which a pressed pointer counts as dragging.
    static constexpr float DRAG_THRESHOLD = 24.0f;
    static const std::array<const char*, 5> LAYERS;  // back to front; "" is the default layer

    explicit Engine(int targetWidth = 1080, int targetHeight = 1920);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // [SECTION] Target and canvas
    void SetTargetSize(int width, int height);
    int TargetWidth() const { return targetWidth; }
    int TargetHeight() const { return targetHeight; }
    Vec2 CanvasSize() const { return canvasSize; }
    float CanvasScale() const { return canvasScale; }  // target pixels per canvas unit
    Vec2 PixelsToCanvas(Vec2 pixels) const { return pixels / canvasScale; }
    Vec2 CanvasToPixels(Vec2 canvas) const { return canvas * canvasScale; }
    Affine CanvasToPixelsTransform() const { return Affine::ScaleBy(canvasScale, canvasScale); }
    Camera& GetCamera() { return camera; }
    const Camera& GetCamera() const { return camera; }
    Vec2 WorldToCanvas(Vec2 world) const { return camera.WorldToCanvas(world); }
    Vec2 CanvasToWorld(Vec2 canvas) const { return camera.CanvasToWorld(canvas); }

    // [SECTION] Tree
    // The root view fills the canvas; screens and dialogs are its children.
    View& Root() { return *root; }
    // Index of a draw layer name (back to front); unknown names log an error and use the default.
    static int LayerIndex(const std::string& layer);

    // [SECTION] Frame
    void PushInput(const InputEvent& e) { inputQueue.push_back(e); }
    void Tick(float dt) {
        Update(dt);
        BuildRenderList();
    }
    void Update(float dt);
    void BuildRenderList();
    // [SECTION] Wall-clock frames
    // A loop on the wall clock hands each frame's elapsed time to FrameGameTime and the result to
    // Advance. A slow frame (a loaded machine, 300 ms a frame) counts in full, so a play's clock and
    // timed dialogs keep to the wall clock; Advance runs it as Updates of at most MAX_DT, so tweens
    // and motions step as finely as ever. A gap longer than MAX_FRAME_SECONDS (a suspended laptop,
    // a stopped process) is not a slow frame: it counts as MAX_FRAME_SECONDS, so a play is never
    // fast-forwarded past what the child could see.
    static constexpr double MAX_FRAME_SECONDS = 0.5;
    static double FrameGameTime(double elapsedSeconds);
    // Update over `seconds` of game time in equal steps of at most MAX_DT (one Update when it is
    // shorter); input queued before the call is dispatched on the first step.
    void Advance(double seconds);
    // The list of the last BuildRenderList.
    const RenderList& GetRenderList() const { return renderList; }
    // Off: views with CacheDrawing draw straight into the frame like any other (a backend that
    // cannot draw a list into a texture).
    void SetDrawingCacheEnabled(bool enabled) { drawingCacheEnabled = enabled; }
    // Whether the backend draws lists into textures: kept drawings and sprite sheets need it.
    bool DrawingCacheEnabled() const { return drawingCacheEnabled; }
    // The engine's sprite sheet of that name, made empty on first use; views that draw many copies
    // of one shape share it, and it lives as long as the engine.
    SpriteSheet& Sheet(const std::string& name);
    // The kept drawing of a view with CacheDrawing, as of the last BuildRenderList (nullptr: none).
    const CachedDrawing* FindCachedDrawing(const View& view) const;
    // Time and frames since the engine started (sum of clamped dts and idle time).
    double Time() const { return time; }
    uint64_t FrameCount() const { return frameCount; }

    // [SECTION] Frame demand
    // A loop that draws only when something changes asks, after Update, how soon the next frame is
    // needed: 0 when anything moves (input this frame, a running tween, a playing animator, a view
    // that called RequestFrame during this Update), the time to the earliest delayed call, or
    // infinity when the screen has settled. Views that animate from their own Update call
    // RequestFrame each frame they move (View::KeepAnimating); whatever their motion counts on,
    // a view that stops asking is not updated again until an event, a call or a tween wakes it.
    void RequestFrame() { frameRequested = true; }
    double NextFrameDelay() const;
    // Endless idle motion (a looping wiggle, a monster's breathing) keeps the screen alive but
    // need not run at the display's full rate: while it is all that moves, the loop may pace
    // frames at IDLE_FRAME_SECONDS, and the motion still follows the clock.
    static constexpr double IDLE_FRAME_SECONDS = 1.0 / 30.0;
    void RequestIdleFrame() { idleRequested = true; }
    // A steady motion that must go on but changes the picture slowly (a play's clock: its bar
    // moves a pixel every few frames): paced like idle motion, but it never rests and it keeps
    // the rest of the screen's idle motion going, as a play in progress is not an idle screen.
    void RequestSteadyFrame() { steadyRequested = true; }
    // Idle motion alone plays for IDLE_MOTION_SECONDS after the last input or the last other
    // motion (a screen change, a tween, a view's own motion); then it comes to rest: looping
    // states and animations finish their lap and hold their first pose, stop asking for frames,
    // and a settled screen sleeps until input, which starts them again. A child watching the
    // wiggle still sees it; an unattended window costs nothing.
    static constexpr double IDLE_MOTION_SECONDS = 20.0;
    bool IdleMotionResting() const { return idleResting; }
    bool OnlyIdleMotion() const {
        return !moving && !frameRequested && (idleMoving || idleRequested || steadyRequested);
    }
    // Time spent asleep without frames: delayed calls count it down (none is due before its time,
    // since the loop sleeps no longer than NextFrameDelay) and Time() moves on.
    void AdvanceIdle(double seconds);

    // [SECTION] Input state
    const PointerState& Pointer() const { return pointer; }
    // The topmost raycast target under a canvas point, in draw order (nullptr: none).
    View* HitTest(Vec2 canvas);
    View* CapturedView() const { return captured.Get(); }
    // Keyboard focus (text entries); the previous focus gets OnFocusChanged(false).
    void SetFocus(View* view);
    View* FocusedView() const { return focused.Get(); }
    // True while a view wants text: the platform starts its text input / input method then.
    bool WantsTextInput() const;
    // Where the focused view sits, in target pixels, so the input method can place its window.
    Rect TextInputRect() const;
    // The back key (Escape, Android back) when no focused view took it.
    Signal<> OnBack;

    // [SECTION] Draw order (shared by drawing and hit testing)
    struct DrawItem {
        View* Target;
        Affine LocalToPixels;
        Color Tint;
        ClipRect Clip;
        Rect ClipCanvas;  // the clip in canvas units (hit tests)
        bool Clipped;
        bool Hittable;  // no ancestor (nor itself) has InputEnabled off
        int Layer;
        int Order;
        uint32_t Sequence;      // tree order
        bool HidesAll = false;  // a HidesBelow view that covers the whole target as it stands
    };
    // Active views in draw order, back to front.
    std::vector<DrawItem> CollectDrawOrder();

private:
    bool coversTarget(const Affine& toPixels, const Rect& local, const Color& tint,
                      const ClipRect* clip) const;
    void dispatch(const InputEvent& e);
    void pointerDown(const InputEvent& e);
    void pointerMove(const InputEvent& e);
    void pointerUp(const InputEvent& e);
    void cancelCapture();
    void runUpdates(float dt);
    void startNewViews();
    // Draws items[i] and the descendants that follow it into its kept drawing; returns the index
    // of the first item after them.
    size_t drawCached(const std::vector<DrawItem>& items, size_t i);

    struct KeptDrawing {
        HandleId Owner;
        std::unique_ptr<CachedDrawing> Drawing;
        bool Used = false;
    };

    int targetWidth = 0, targetHeight = 0;
    float canvasScale = 1;
    Vec2 canvasSize{DESIGN_WIDTH, DESIGN_HEIGHT};
    Camera camera;
    std::unique_ptr<View> root;
    RenderList renderList;
    std::vector<KeptDrawing> keptDrawings;
    bool drawingCacheEnabled = true;
    std::vector<std::pair<std::string, std::unique_ptr<SpriteSheet>>> sheets;
    std::deque<InputEvent> inputQueue;
    PointerState pointer;
    Handle<View> captured;
    Handle<View> focused;
    Vec2 pressPosition;
    Vec2 lastPointerPosition;
    bool dragHandedOver = false;
    double time = 0;
    uint64_t frameCount = 0;
    bool frameRequested = false;
    bool idleRequested = false;
    bool steadyRequested = false;
    bool moving = false;      // the last Update's verdict, without requests made since
    bool idleMoving = false;  // looping animator states
    double nextInvoke = 0;
    double lastLiveTime = 0;  // Time() of the last input or motion other than idle motion
    bool idleResting = false;
};

}  // namespace hm
