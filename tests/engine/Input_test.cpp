/*
 * Drives buttons, text entries, a slider and a scroll list through a real engine by queueing input
 * events and ticking it, then checks what the widgets report. PushInput queues an event and Tick
 * works through the queue in order, so several events can share one frame; HitTest is asked
 * directly, without a tick. The fixture's button handlers append to one shared log, so a test
 * compares both which signals fired and their order. Tests that tap twice clear that log in
 * between, because entries otherwise pile up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/Slider.h"
#include "engine/TextEntry.h"

namespace hm {
namespace {

// Gives each test its own engine and log, so focus, capture and log entries don't carry over from
// one test to the next.
struct InputFixture : testing::Test {
    // At this size one canvas unit is one pixel, so the coordinates in the tests can be read as
    // either.
    Engine engine{1080, 1920};
    std::vector<std::string> log;

    // The rect is x, y, width, height from the parent's top-left corner: {300, 0, 200, 200} spans
    // x 300 to 500. The handlers copy the name, since they run long after the parameter is gone.
    Button& MakeButton(View& parent, const std::string& name, Rect r) {
        Button& b = parent.AddChild<Button>(name);
        b.Place({0, 0}, {0, 0}, r.Min(), r.Size());
        b.OnDown.Connect([this, name] { log.push_back("down " + name); });
        b.OnUp.Connect([this, name] { log.push_back("up " + name); });
        b.OnClick.Connect([this, name] { log.push_back("click " + name); });
        return b;
    }
    // Press and release are handled in the same frame, so a widget must react to both without an
    // Update between them.
    void Tap(Vec2 p) {
        engine.PushInput(InputEvent::Down(p));
        engine.PushInput(InputEvent::Up(p));
        engine.Tick(0.016f);
    }
};

// The dialog is added first, so by tree order alone it would lie at the bottom; its button can win
// only through the layer, which it takes from its parent.
TEST_F(InputFixture, TopmostInDrawOrderIsHitFirst) {
    View& dialogLayer = engine.Root().AddChild<View>("dialog");
    dialogLayer.Stretch();
    dialogLayer.SetDrawLayer("Dialogs");
    MakeButton(dialogLayer, "dialogButton", {0, 0, 200, 200});
    MakeButton(engine.Root(), "under", {0, 0, 400, 400});
    MakeButton(engine.Root(), "over", {100, 100, 400, 400});  // later sibling: drawn on top

    EXPECT_EQ(engine.HitTest({50, 50})->Name(), "dialogButton");  // layer beats tree order
    // The stretched dialog view lies above this point too but is not returned: a plain view is no
    // touch target itself, only its button is.
    EXPECT_EQ(engine.HitTest({150, 300})->Name(), "over");
    EXPECT_EQ(engine.HitTest({350, 50})->Name(), "under");
    EXPECT_EQ(engine.HitTest({900, 900}), nullptr);

    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"down over", "up over", "click over"}));
    engine.Root().FindChild("over")->SetActive(false);
    log.clear();
    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"down under", "up under", "click under"}));
    dialogLayer.SetDrawOrder(-1);  // still on the Dialogs layer
    EXPECT_EQ(engine.HitTest({50, 50})->Name(), "dialogButton");
    // The draw order of -1 set above still holds here; on the Dialogs layer it could not push the
    // dialog below the buttons, but now the dialog falls behind "under".
    dialogLayer.SetDrawLayer("MainPanel");
    EXPECT_EQ(engine.HitTest({50, 50})->Name(), "under");
}

TEST_F(InputFixture, InputDisabledSubtreesLetTouchesThrough) {
    MakeButton(engine.Root(), "under", {0, 0, 400, 400});
    View& dialog = engine.Root().AddChild<View>("dialog");
    dialog.Stretch();
    MakeButton(dialog, "ok", {0, 0, 400, 400});
    EXPECT_EQ(engine.HitTest({100, 100})->Name(), "ok");
    // Set on the parent alone: the button's own flag is untouched, yet the whole subtree drops out
    // of the hit test at once.
    dialog.InputEnabled = false;
    EXPECT_EQ(engine.HitTest({100, 100})->Name(), "under");
}

// Unlike a view with input disabled, a button that is not interactable still takes the hit. The
// empty log proves both halves: "top" stays silent and "under" never hears of the tap.
TEST_F(InputFixture, NonInteractableButtonSwallowsTheTapWithoutReporting) {
    MakeButton(engine.Root(), "under", {0, 0, 400, 400});
    Button& top = MakeButton(engine.Root(), "top", {0, 0, 400, 400});
    top.SetInteractable(false);
    Tap({100, 100});
    EXPECT_TRUE(log.empty());
    top.SetInteractable(true);
    Tap({100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"down top", "up top", "click top"}));
}

TEST_F(InputFixture, ClickNeedsTheReleaseOverTheButtonAndCaptureFollowsThePointer) {
    Button& b = MakeButton(engine.Root(), "b", {0, 0, 200, 200});
    MakeButton(engine.Root(), "other", {300, 0, 200, 200});
    engine.PushInput(InputEvent::Down({100, 100}));
    engine.PushInput(InputEvent::Move({400, 100}));  // over "other": capture keeps it with b
    engine.Tick(0.016f);
    EXPECT_TRUE(b.IsPressed());
    EXPECT_FALSE(b.IsPressedInside());
    EXPECT_TRUE(engine.Pointer().Pressed);
    // The this-frame flags describe the tick that has just run, so they can still be read after it
    // returns.
    EXPECT_TRUE(engine.Pointer().PressedThisFrame);
    engine.PushInput(InputEvent::Up({400, 100}));
    engine.Tick(0.016f);
    // "other" logs nothing although the release lands on it, and b gets its up but no click.
    EXPECT_EQ(log, (std::vector<std::string>{"down b", "up b"}));
    EXPECT_TRUE(engine.Pointer().ReleasedThisFrame);
    EXPECT_FALSE(engine.Pointer().Pressed);
    log.clear();
    // Off and back on again still clicks.
    engine.PushInput(InputEvent::Down({100, 100}));
    // Leaving the button does not end the press; only the place of the release decides about the
    // click.
    engine.PushInput(InputEvent::Move({400, 100}));
    engine.PushInput(InputEvent::Move({150, 150}));
    engine.PushInput(InputEvent::Up({150, 150}));
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"down b", "up b", "click b"}));
}

// A subclass in the way a push button is built: hooks for sounds and looks.
class HookedButton final : public Button {
public:
    // The parameter hides the member of the same name, so the lambda, which captures only this,
    // has to write this->log to reach the member.
    explicit HookedButton(std::vector<std::string>& log) : log(log) {
        Place({0, 0}, {0, 0}, {0, 0}, {200, 200});
        OnClick.Connect([this] { this->log.push_back("signal click"); });
    }

protected:
    void OnButtonDown(const PointerEvent& e) override {
        log.push_back("hook down at " + std::to_string(static_cast<int>(e.LocalPosition.X)));
    }
    void OnButtonUp() override { log.push_back("hook up"); }
    void OnClicked() override { log.push_back("hook click"); }
    // Called with true when the press begins and with false when it ends, before OnButtonUp.
    void OnPressedChanged(bool inside) override { log.push_back(inside ? "look pressed" : "look idle"); }
    void OnInteractableChanged(bool on) override { log.push_back(on ? "enabled" : "disabled"); }

private:
    std::vector<std::string>& log;
};

// Only OnClick is connected, so the order of hook and signal is seen on the click alone: "hook
// click" comes before "signal click".
TEST_F(InputFixture, SubclassHooksRunBeforeTheSignalsAndOnlyWhileInteractable) {
    HookedButton& b = engine.Root().AddChild<HookedButton>(log);
    Tap({50, 10});
    const std::vector<std::string> expected = {"hook down at 50", "look pressed", "look idle",
                                               "hook up",         "hook click",   "signal click"};
    EXPECT_EQ(log, expected);
    log.clear();
    b.SetInteractable(false);
    Tap({50, 10});
    EXPECT_EQ(log, std::vector<std::string>{"disabled"});
}

// A cancel still reports the up, so whatever a listener began on the down gets its end.
TEST_F(InputFixture, APlatformCancelReleasesThePressWithoutAClick) {
    Button& b = MakeButton(engine.Root(), "b", {0, 0, 200, 200});
    engine.PushInput(InputEvent::Down({100, 100}));
    engine.PushInput(InputEvent::Cancel());
    engine.PushInput(InputEvent::Up({100, 100}));  // a stray release after the cancel goes nowhere
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"down b", "up b"}));
    EXPECT_FALSE(b.IsPressed());
    EXPECT_FALSE(engine.Pointer().Pressed);
}

// The disable and the later release together give exactly one up; a second one would show in the
// log.
TEST_F(InputFixture, DisablingAPressedButtonReleasesItWithoutAClick) {
    Button& b = MakeButton(engine.Root(), "b", {0, 0, 200, 200});
    engine.PushInput(InputEvent::Down({100, 100}));
    engine.Tick(0.016f);
    b.SetInteractable(false);
    engine.PushInput(InputEvent::Up({100, 100}));
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"down b", "up b"}));
}

TEST_F(InputFixture, ClippedChildrenAreNotHitOutsideTheClip) {
    View& frame = engine.Root().AddChild<View>("frame");
    frame.Place({0, 0}, {0, 0}, {0, 0}, {300, 300});
    frame.ClipChildren = true;
    MakeButton(frame, "wide", {0, 0, 800, 100});
    EXPECT_EQ(engine.HitTest({200, 50})->Name(), "wide");
    // The point is inside the button, which reaches to x = 800, but beyond the frame's edge at
    // 300.
    EXPECT_EQ(engine.HitTest({500, 50}), nullptr);
}

// The 200 × 20 button turns about (500, 500) and then covers x 480 to 500 and y 500 to 700. So
// (490, 600) is inside, while (600, 510), inside before the turn, is not.
TEST_F(InputFixture, HitTestFollowsRotationScaleAndPadding) {
    Button& b = MakeButton(engine.Root(), "b", {500, 500, 200, 20});
    b.Pivot = {0, 0};
    b.LocalRotation = 90;  // now hangs down-left of (500, 500)
    EXPECT_EQ(engine.HitTest({490, 600}), &b);
    EXPECT_EQ(engine.HitTest({600, 510}), nullptr);
    b.HitPadding = 30;
    // Five units past the edge at x = 500, within the padding of 30.
    EXPECT_EQ(engine.HitTest({505, 600}), &b);
    b.LocalScale = {0, 0};  // scaled to nothing: never hit
    // The padding of 30 is still set, but it does not make a button of zero size touchable.
    EXPECT_EQ(engine.HitTest({490, 500}), nullptr);
}

TEST_F(InputFixture, BackKeyGoesToTheFocusedEntryFirstThenToOnBack) {
    int backs = 0;
    engine.OnBack.Connect([&] { ++backs; });
    engine.PushInput(InputEvent::KeyPress(Key::Escape));
    engine.Tick(0.016f);
    EXPECT_EQ(backs, 1);

    TextEntry& entry = engine.Root().AddChild<TextEntry>("name");
    entry.Place({0, 0}, {0, 0}, {0, 0}, {500, 100});
    Tap({10, 10});
    EXPECT_TRUE(entry.IsFocused());
    EXPECT_TRUE(engine.WantsTextInput());
    EXPECT_EQ(engine.TextInputRect(), (Rect{0, 0, 500, 100}));
    engine.PushInput(InputEvent::KeyPress(Key::Escape));
    engine.Tick(0.016f);
    EXPECT_EQ(backs, 1);  // the entry took it and lost focus
    EXPECT_FALSE(entry.IsFocused());
    EXPECT_FALSE(engine.WantsTextInput());
}

TEST_F(InputFixture, TextEntryTakesCharactersUpToItsLimitAndShowsTheComposition) {
    TextEntry& entry = engine.Root().AddChild<TextEntry>("name");
    entry.Place({0, 0}, {0, 0}, {0, 0}, {500, 100});
    // Counts characters, not bytes: 太郎 is six bytes in UTF-8 but uses two of the five.
    entry.MaxLength = 5;
    std::vector<std::string> changes;
    entry.OnValueChanged.Connect([&](const std::string& t) { changes.push_back(t); });
    // A start value no entry here submits, so a signal that never fired can't pass for one that
    // sent empty text.
    std::string submitted = "-";
    entry.OnSubmit.Connect([&](const std::string& t) { submitted = t; });

    engine.PushInput(InputEvent::Typed("ab"));  // not focused yet: ignored
    engine.Tick(0.016f);
    EXPECT_EQ(entry.Text(), "");
    Tap({10, 10});
    engine.PushInput(InputEvent::Editing("た", 1));
    engine.Tick(0.016f);
    EXPECT_EQ(entry.Text(), "");
    EXPECT_EQ(entry.DisplayText(), "た");
    engine.PushInput(InputEvent::KeyPress(Key::Backspace));  // belongs to the input method now
    engine.PushInput(InputEvent::Editing("たろ", 2));
    engine.PushInput(InputEvent::Typed("太郎"));
    // Without the newline and tab this is "abcdef"; three places are left after 太郎, so "abc" goes
    // in and the rest is dropped.
    engine.PushInput(InputEvent::Typed("a\nb\tcdef"));  // control characters never enter; cut at 5
    engine.Tick(0.016f);
    EXPECT_EQ(entry.Text(), "太郎abc");
    EXPECT_FALSE(entry.IsComposing());
    engine.PushInput(InputEvent::KeyPress(Key::Backspace));
    engine.PushInput(InputEvent::KeyPress(Key::Backspace));
    engine.PushInput(InputEvent::KeyPress(Key::Backspace));
    engine.Tick(0.016f);
    EXPECT_EQ(entry.Text(), "太郎");  // one character per backspace, not one byte
    engine.PushInput(InputEvent::KeyPress(Key::Enter));
    engine.Tick(0.016f);
    EXPECT_EQ(submitted, "太郎");
    EXPECT_FALSE(entry.IsFocused());
    // One report per change of the committed text: a whole typed string counts once, while
    // compositions, the ignored "ab" and the submit add none.
    const std::vector<std::string> expected = {"太郎", "太郎abc", "太郎ab", "太郎a", "太郎"};
    EXPECT_EQ(changes, expected);
}

TEST_F(InputFixture, TappingElsewhereEndsEditingAndDropsTheComposition) {
    TextEntry& entry = engine.Root().AddChild<TextEntry>("name");
    entry.Place({0, 0}, {0, 0}, {0, 0}, {500, 100});
    std::string ended = "-";
    entry.OnEndEdit.Connect([&](const std::string& t) { ended = t; });
    Tap({10, 10});
    engine.PushInput(InputEvent::Typed("x"));
    engine.PushInput(InputEvent::Editing("y", 1));
    engine.Tick(0.016f);
    Tap({10, 900});
    EXPECT_FALSE(entry.IsFocused());
    // The end of editing hands over only committed text, so the unfinished "y" is gone from the
    // signal as well as from the display.
    EXPECT_EQ(ended, "x");
    EXPECT_EQ(entry.DisplayText(), "x");
}

TEST_F(InputFixture, SliderFollowsThePointerAndClamps) {
    Slider& s = engine.Root().AddChild<Slider>("volume");
    s.Place({0, 0}, {0, 0}, {100, 100}, {400, 40});
    std::vector<float> values;
    s.OnValueChanged.Connect([&](float v) { values.push_back(v); });
    engine.PushInput(InputEvent::Down({200, 120}));
    engine.PushInput(InputEvent::Move({400, 900}));  // vertical wander does not matter once captured
    engine.PushInput(InputEvent::Move({900, 120}));
    engine.PushInput(InputEvent::Up({900, 120}));
    engine.Tick(0.016f);
    // The track runs from x = 100 to 500: (200 - 100) / 400 = 0.25, (400 - 100) / 400 = 0.75, and
    // 900 would give 2, cut to 1. The release at the same place reports nothing new.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    s.SetValue(-3.0f, false);
    // The clamp holds for values set from code too, not just for the pointer.
    EXPECT_FLOAT_EQ(s.Value(), 0.0f);
}

// A list of 20 buttons, to check that a drag started on a button scrolls the list instead.
class ButtonCells final : public ScrollListDataSource {
public:
    // Must be set before a cell is touched, because the handlers follow it when they fire.
    std::vector<std::string>* Log = nullptr;
    int GetNumberOfCells(ScrollList&) override { return 20; }
    float GetCellSize(ScrollList&, int) override { return 200; }
    // A dequeued button may have served another index and still carry its handlers. Without the
    // two Clear calls one tap would also log the old cell's number.
    View& GetCellView(ScrollList& list, int index) override {
        Button& b = list.DequeueOrCreate<Button>("button");
        b.SetName("cell" + std::to_string(index));
        b.OnClick.Clear();
        b.OnUp.Clear();
        b.OnClick.Connect([this, index] { Log->push_back("click " + std::to_string(index)); });
        b.OnUp.Connect([this, index] { Log->push_back("up " + std::to_string(index)); });
        return b;
    }
};

TEST_F(InputFixture, DraggingFromAButtonScrollsTheListAndCancelsTheClick) {
    ScrollList& list = engine.Root().AddChild<ScrollList>("list");
    list.Place({0, 0}, {0, 0}, {0, 0}, {1080, 1000});
    ButtonCells cells;
    cells.Log = &log;
    list.SetDataSource(&cells);
    engine.Tick(0.016f);

    // Cells are 200 high, so y = 250 falls on cell 1 while the list is unscrolled.
    Tap({500, 250});
    EXPECT_EQ(log, (std::vector<std::string>{"up 1", "click 1"}));
    log.clear();
    engine.PushInput(InputEvent::Down({500, 250}));
    engine.PushInput(InputEvent::Move({505, 240}));  // below the drag threshold: still the button's
    engine.PushInput(InputEvent::Move({505, 150}));
    engine.PushInput(InputEvent::Move({505, 50}));
    engine.PushInput(InputEvent::Up({505, 50}));
    engine.Tick(0.016f);
    // By the release the content has moved 190, so y = 50 shows content position 240, still cell
    // 1. The click is missing because the list took over the press, not because the pointer left
    // the button.
    EXPECT_EQ(log, std::vector<std::string>{"up 1"});
    // The move that crosses the threshold and every later one scroll the list: 90 + 100.
    EXPECT_NEAR(list.ScrollPosition(), 190.0f, 1e-3f);
    // A horizontal drag is not the vertical list's: the button (now cell 2 under y = 250) keeps it.
    log.clear();
    // 250 + 190 scrolled is 440, and cell 2 spans 400 to 600.
    engine.PushInput(InputEvent::Down({500, 250}));
    engine.PushInput(InputEvent::Move({800, 250}));
    engine.PushInput(InputEvent::Up({800, 250}));
    engine.Tick(0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"up 2", "click 2"}));  // released still over it
    EXPECT_NEAR(list.ScrollPosition(), 190.0f, 1e-3f);
}

}  // namespace
}  // namespace hm
