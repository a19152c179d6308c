/*
 * Runs small view scenes through Engine::Tick and checks when views start, update, take input, get
 * marked and finally die. Most tests have handlers and logging views append to a vector owned by
 * the test, then compare it with an exact sequence, so both the order and the number of calls are
 * checked. Destroy only marks a view, and the next Tick deletes it; Detach hands back ownership,
 * so dropping its result deletes the view on the spot. The tests of delayed calls, signals and
 * animator events use both ways, because code running inside a handler must survive either.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Clips.h"
#include "engine/Engine.h"
#include "engine/Signal.h"

namespace hm {
namespace {

// Records its OnDestroy in a shared log, to check order and that it happens exactly once.
class Recorder : public View {
public:
    Recorder(std::string n, std::vector<std::string>& log) : View(std::move(n)), log(log) {}
    ~Recorder() override { log.push_back("deleted " + Name()); }
    void OnDestroy() override { log.push_back("OnDestroy " + Name()); }
    void Update(float) override { log.push_back("update " + Name()); }

private:
    // A reference, so the vector must outlive the view: the destructor still writes to it.
    std::vector<std::string>& log;
};

// Logs Start and Update; optionally makes a child in its Start.
class Starter : public View {
public:
    Starter(std::string n, std::vector<std::string>& log, bool spawn = false)
        : View(std::move(n)), log(log), spawn(spawn) {}
    void Start() override {
        log.push_back("start " + Name());
        // The child is made without the spawn flag, so the chain ends after one generation. It
        // writes to the same log.
        if (spawn) AddChild<Starter>(Name() + ".child", log);
    }
    void Update(float) override { log.push_back("update " + Name()); }
    bool OnPointerDown(PointerEvent&) override {
        log.push_back("down " + Name());
        return true;
    }

private:
    std::vector<std::string>& log;
    bool spawn;
};

// Pins the order inside a frame. Here a is active and spawns a child while starting, and b is
// inactive until the second frame.
TEST(Start, AllViewsOfAFrameStartBeforeInputAndUpdatesAndOnlyOnceWhenActive) {
    Engine engine;
    std::vector<std::string> log;
    auto& a = engine.Root().AddChild<Starter>("a", log, true);
    a.RaycastTarget = true;
    a.Stretch();
    auto& b = engine.Root().AddChild<Starter>("b", log);
    b.SetActive(false);
    engine.PushInput(InputEvent::Down({10, 10}));
    engine.Tick(0.016f);
    // The child is made during a's Start, too late for the start pass that comes before input, so
    // "down a" lies between the two starts. It still starts before its own first update.
    const std::vector<std::string> first = {"start a", "down a", "start a.child", "update a",
                                            "update a.child"};
    EXPECT_EQ(log, first);
    EXPECT_FALSE(b.HasStarted());
    log.clear();
    b.SetActive(true);
    engine.Tick(0.016f);
    // Though b comes after a in the tree, its late start still precedes every update of the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"start b", "update a", "update a.child", "update b"}));
}

TEST(Handles, ResolveUntilTheEndOfTheFrameThenNeverAgain) {
    Engine engine;
    View& parent = engine.Root().AddChild<View>("parent");
    Button& child = parent.AddChild<Button>("child");
    Handle<View> hp(parent);
    Handle<Button> hc(child);
    Handle<View> asView = hc;  // a derived handle converts to a base handle
    EXPECT_EQ(hc.Get(), &child);
    parent.Destroy();
    EXPECT_TRUE(child.IsDestroyed());  // marked through the ancestor
    EXPECT_EQ(hc.Get(), &child);       // still alive until the frame ends
    // The frame's end deletes the marked parent and, with it, the child that was never marked
    // itself.
    engine.Tick(0.016f);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(asView);
    EXPECT_EQ(hc.Get(), nullptr);
    // A newer view reusing the slot is not reached through an old handle.
    View& fresh = engine.Root().AddChild<View>("fresh");
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_TRUE(Handle<View>(fresh));
    EXPECT_FALSE(Handle<View>());
}

TEST(Destroy, OnDestroyRunsOnceChildrenFirstAndMarkedViewsStopUpdating) {
    // Declared before the engine so that it is destroyed after it; Recorder destructors may still
    // log while the engine goes down.
    std::vector<std::string> log;
    Engine engine;
    auto& a = engine.Root().AddChild<Recorder>("a", log);
    a.AddChild<Recorder>("b", log);
    a.Destroy();
    // The second request must change nothing: OnDestroy appears once per view in the expected log.
    a.Destroy();
    engine.Tick(0.016f);
    // The two orders differ. OnDestroy goes children first, but deletion starts at the parent: the
    // body of a's destructor logs before its View base releases the children. No "update" entry
    // appears, since a marked view is skipped even in the frame that deletes it.
    const std::vector<std::string> expected = {"OnDestroy b", "OnDestroy a", "deleted a", "deleted b"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(engine.Root().ChildCount(), 0u);
}

TEST(Destroy, HandlersThatDestroyTheirOwnButtonAreSafe) {
    Engine engine;
    View& panel = engine.Root().AddChild<View>("panel");
    panel.Stretch();
    Button& b = panel.AddChild<Button>("ok");
    b.Stretch();
    std::vector<std::string> log;
    b.OnClick.Connect([&] {
        log.push_back("first");
        // Only a mark, so the signal being emitted and the captured references stay valid for the
        // second handler.
        b.Destroy();
        panel.Destroy();
    });
    // Runs after the destroy request, on a still-alive button.
    b.OnClick.Connect([&] { log.push_back(b.IsDestroyed() ? "second sees marked" : "second"); });
    Handle<Button> hb(b);
    // A click needs both halves; they are queued together and handled in the one Tick below.
    engine.PushInput(InputEvent::Down({500, 500}));
    engine.PushInput(InputEvent::Up({500, 500}));
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second sees marked"}));
    EXPECT_FALSE(hb);
    EXPECT_EQ(engine.Root().ChildCount(), 0u);
    // Input after the view is gone goes nowhere and does not crash.
    engine.PushInput(InputEvent::Down({500, 500}));
    engine.PushInput(InputEvent::Up({500, 500}));
    engine.Tick(0.016f);
}

TEST(DelayedCalls, RunOnceAfterTheirTimeInTimeOrderEvenWhileInactive) {
    Engine engine;
    View& v = engine.Root().AddChild<View>();
    std::vector<std::string> log;
    v.Invoke(0.25f, [&] { log.push_back("late"); });
    v.Invoke(0.1f, [&] { log.push_back("early"); });
    // Due before the other two, so it would show up first in the log if cancelling failed.
    InvokeId cancelled = v.Invoke(0.05f, [&] { log.push_back("cancelled"); });
    v.CancelInvoke(cancelled);
    v.SetActive(false);
    // Running time after each tick: 0.09 (nothing due), 0.11 (past 0.1), 0.21 (still short of
    // 0.25), 0.31 (past 0.25).
    engine.Tick(0.09f);
    EXPECT_TRUE(log.empty());
    engine.Tick(0.02f);
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    engine.Tick(0.5f);  // clamped to 0.1 s: 0.21 s in all
    EXPECT_EQ(log, std::vector<std::string>{"early"});
    engine.Tick(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
    EXPECT_EQ(v.PendingInvokeCount(), 0u);
}

TEST(DelayedCalls, CallsOfTheSameFrameRunEarliestFirstAndMayScheduleMore) {
    Engine engine;
    View& v = engine.Root().AddChild<View>();
    std::vector<std::string> log;
    // Scheduled in the reverse of their due order, and both fall due within the single 0.05 s
    // tick, so the log shows sorting by time and not by insertion.
    v.Invoke(0.03f, [&] { log.push_back("b"); });
    v.Invoke(0.01f, [&] {
        log.push_back("a");
        // A zero delay asked for inside a running call waits for the next frame, so a call that
        // keeps rescheduling itself cannot hold up the current one.
        v.Invoke(0.0f, [&] { log.push_back("next frame"); });
    });
    engine.Tick(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "next frame"}));
}

TEST(DelayedCalls, CancelledByDestroyAndSafeWhenTheCallDestroysItsView) {
    Engine engine;
    View& v = engine.Root().AddChild<View>();
    bool ran = false;
    v.Invoke(0.1f, [&] { ran = true; });
    v.Destroy();
    // Runs 0.5 s in all, well past the 0.1 s delay. The first tick deletes the view, so v must not
    // be used from here on.
    for (int i = 0; i < 5; ++i) engine.Tick(0.1f);
    EXPECT_FALSE(ran);

    View& w = engine.Root().AddChild<View>();
    int after = 0;
    w.Invoke(0.05f, [&] { w.Detach(); });  // deletes the view outright inside its own call
    // Due at the same moment as the call that deletes the view, so it is the next in line when its
    // owner vanishes.
    w.Invoke(0.05f, [&] { ++after; });
    engine.Tick(0.1f);
    EXPECT_EQ(after, 0);
}

TEST(Signals, RunInOrderAddedAndOwnedConnectionsEndWithTheirView) {
    Engine engine;
    Signal<int> sig;
    std::vector<std::string> log;
    View& owner = engine.Root().AddChild<View>();
    sig.Connect([&](int x) { log.push_back("free " + std::to_string(x)); });
    sig.Connect(owner, [&](int x) { log.push_back("owned " + std::to_string(x)); });
    sig.Emit(1);
    owner.Destroy();
    sig.Emit(2);  // marked but not yet dead: still connected
    engine.Tick(0.016f);
    sig.Emit(3);
    const std::vector<std::string> expected = {"free 1", "owned 1", "free 2", "owned 2", "free 3"};
    EXPECT_EQ(log, expected);
    // Only the unowned connection is left; the owned one is removed, not merely skipped.
    EXPECT_EQ(sig.Count(), 1u);
}

// Destroy() is the way to remove a view from a handler; deleting it outright (Detach and drop)
// must still not touch freed memory, and the dead view's remaining handlers do not run.
TEST(Signals, AHandlerThatDeletesTheSignalsOwnerOutrightStopsTheEmit) {
    Engine engine;
    Button& b = engine.Root().AddChild<Button>();
    b.Stretch();
    int later = 0;
    b.OnClick.Connect([&] { b.Detach(); });
    b.OnClick.Connect([&] { ++later; });
    engine.PushInput(InputEvent::Down({10, 10}));
    engine.PushInput(InputEvent::Up({10, 10}));
    engine.Tick(0.016f);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(engine.Root().ChildCount(), 0u);

    View& v = engine.Root().AddChild<View>();
    Animator& anim = v.GetAnimator();
    // The event sits at the very end of the clip, so the 0.1 s tick covers the event, the end of
    // the state and the exit transition at once. The handler deletes the view while the rest of
    // that work is still due.
    anim.AddState(Clips::FadeOut("Out", 0.05f).Event(0.05f, "gone"));
    anim.AddState(Clips::Still("idle"));
    anim.AddExitTransition("Out", "idle");
    anim.OnEvent.Connect([&](const std::string&) { v.Detach(); });
    anim.Play("Out");
    engine.Tick(0.1f);
    EXPECT_EQ(engine.Root().ChildCount(), 0u);
}

TEST(Signals, EmitIsSafeAgainstChangesFromInsideHandlers) {
    Signal<> sig;
    std::vector<std::string> log;
    // Captured by reference: the first handler is connected before this id is known and reads it
    // only when the signal is emitted.
    ConnectionId second = 0;
    sig.Connect([&] {
        log.push_back("first");
        sig.Disconnect(second);
        sig.Connect([&] { log.push_back("added"); });
    });
    second = sig.Connect([&] { log.push_back("second"); });
    sig.Emit();
    // Both changes act on the emit in progress: the disconnected handler loses its turn, and the
    // one just added has to wait for a later emit.
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    sig.Clear();
    sig.Connect([&] {
        log.push_back("clears");
        sig.Clear();
    });
    sig.Connect([&] { log.push_back("after clear"); });
    sig.Emit();
    EXPECT_EQ(log, std::vector<std::string>{"clears"});
    EXPECT_TRUE(sig.Empty());
}

TEST(Tree, ReparentingMovesOwnershipAndSiblingOrder) {
    Engine engine;
    View& a = engine.Root().AddChild<View>("a");
    View& b = engine.Root().AddChild<View>("b");
    View& c = a.AddChild<View>("c");
    a.AddChild<View>("d").AddChild<View>("e");
    // FindChild follows a path of names from the view it is called on, while FindDescendant finds
    // a bare name at a deeper level.
    EXPECT_EQ(engine.Root().FindChild("a/d/e")->Name(), "e");
    EXPECT_EQ(engine.Root().FindDescendant("e")->Name(), "e");
    c.SetParent(b);
    EXPECT_EQ(c.Parent(), &b);
    // Only d is left under a; e is d's child and is not counted.
    EXPECT_EQ(a.ChildCount(), 1u);
    a.SetAsLastSibling();
    EXPECT_EQ(engine.Root().Child(0).Name(), "b");
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetSiblingIndex(0);
    EXPECT_EQ(engine.Root().Child(0).Name(), "a");
    EXPECT_EQ(c.GetEngine(), &engine);
    // The caller now owns the view, which no longer belongs to an engine. It dies with this
    // pointer at the end of the test.
    std::unique_ptr<View> detached = c.Detach();
    EXPECT_EQ(detached->GetEngine(), nullptr);
    EXPECT_EQ(engine.Root().FindChild("nope"), nullptr);
}

}  // namespace
}  // namespace hm
