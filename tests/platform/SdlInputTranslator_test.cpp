/*
 * Feeds hand-built SDL events through the translator and checks which engine input events come
 * out. Mouse, touch, focus, key and text events take the same path: a fixture helper builds the
 * event, feed translates it, and the test looks at the list returned. The translator remembers
 * between events which pointer is held, so the order of steps within a test matters, while each
 * test starts with a fresh engine and translator.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/sdl/SdlInputTranslator.h"

namespace hm {
namespace {

// A HiDPI window: 540 × 960 points, 1080 × 1920 pixels, which is the design canvas at scale 1.
class Translator : public ::testing::Test {
protected:
    void SetUp() override { input.SetSizes(540, 960, 1080, 1920); }

    // Returns only what this one event produced, so an empty list means it was dropped. The engine
    // is passed along because the canvas scale depends on its target size.
    std::vector<InputEvent> feed(const SDL_Event& e) {
        std::vector<InputEvent> out;
        input.Translate(e, engine, out);
        return out;
    }
    // The default device 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse events SDL
    // makes from touches.
    static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                 Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as points or pixels.
    static SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.touchId = device;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }

    Engine engine{1080, 1920};
    SdlInputTranslator input;
};

// The size check comes first because the lines after it index the list. Its ASSERT leaves only
// this helper, and the calling test goes on.
void expectPointer(const std::vector<InputEvent>& events, InputType type, Vec2 at) {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Type, type);
    EXPECT_FLOAT_EQ(events[0].Position.X, at.X);
    EXPECT_FLOAT_EQ(events[0].Position.Y, at.Y);
    EXPECT_EQ(events[0].PointerId, 0);
}

TEST_F(Translator, MouseInWindowPointsBecomesCanvasUnits) {
    // The window has two pixels to a point, so (100, 200) becomes (200, 400) in pixels, and at
    // canvas scale 1 that is also the canvas position.
    expectPointer(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)), InputType::PointerDown, {200, 400});
    expectPointer(feed(mouseMotion(110, 220)), InputType::PointerMove, {220, 440});
    expectPointer(feed(mouseButton(SDL_MOUSEBUTTONUP, 120, 230)), InputType::PointerUp, {240, 460});
    expectPointer(feed(mouseMotion(1, 1)), InputType::PointerMove, {2, 2});  // hover moves too
    // The right button yields nothing and does not count as a press either, so the left release
    // after it has nothing to end.
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)).empty());
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 5, 5)).empty()) << "no release without a press";

    engine.SetTargetSize(540, 960);  // a plain window: half the design scale
    // Both sizes have to change together: 100 points are now 100 pixels, and 100 / 0.5 gives 200
    // canvas units again.
    input.SetSizes(540, 960, 540, 960);
    expectPointer(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)), InputType::PointerDown, {200, 400});
}

TEST_F(Translator, TouchIsOnePrimaryPointerAndSdlCopiesAreDropped) {
    // 0.5 * 1080 = 540 and 0.25 * 1920 = 480. Finger 7 is now the pointer, and the steps below
    // rely on it staying down.
    expectPointer(feed(touch(SDL_FINGERDOWN, 7, 0.5f, 0.25f)), InputType::PointerDown, {540, 480});
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(feed(mouseMotion(270, 240, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(feed(touch(SDL_FINGERDOWN, 8, 0.1f, 0.1f)).empty()) << "a second finger is not the pointer";
    EXPECT_TRUE(feed(touch(SDL_FINGERMOTION, 8, 0.2f, 0.2f)).empty());
    EXPECT_TRUE(feed(mouseMotion(10, 10)).empty()) << "a real mouse waits while a finger is down";
    expectPointer(feed(touch(SDL_FINGERMOTION, 7, 0.5f, 0.5f)), InputType::PointerMove, {540, 960});
    // Lifting the second finger must not release the pointer that finger 7 still holds.
    EXPECT_TRUE(feed(touch(SDL_FINGERUP, 8, 0.2f, 0.2f)).empty());
    expectPointer(feed(touch(SDL_FINGERUP, 7, 1.0f, 1.0f)), InputType::PointerUp, {1080, 1920});
    EXPECT_TRUE(feed(mouseButton(SDL_MOUSEBUTTONUP, 270, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).empty());

    // SDL's touch copies of the mouse never count as fingers.
    EXPECT_TRUE(feed(touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)).empty());
    // With the mouse held, a finger does not take over.
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    EXPECT_TRUE(feed(touch(SDL_FINGERDOWN, 9, 0.5f, 0.5f)).empty());
}

// A release may never arrive once the window has lost focus, so a held pointer is ended with a
// cancel. With nothing held there is nothing to cancel, and no event is sent.
TEST_F(Translator, LosingFocusCancelsAHeldPointerOnly) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(feed(focus).empty());
    feed(touch(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    const auto out = feed(focus);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Type, InputType::PointerCancel);
    // The held state must be cleared along with the cancel, or the later release of finger 3 would
    // be sent as a second ending.
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(feed(touch(SDL_FINGERUP, 3, 0.5f, 0.5f)).empty())
        << "the cancelled finger's release is stale";
}

TEST_F(Translator, KeysTextAndComposition) {
    // A held Backspace repeats so that it keeps deleting, while repeats of Escape and Return are
    // dropped so that one long press acts once. Letters send no key event because their characters
    // arrive as text input.
    const struct {
        SDL_Keycode Sym;
        bool Repeat;
        Key Expected;  // None: nothing sent
    } keys[] = {{SDLK_ESCAPE, false, Key::Escape}, {SDLK_AC_BACK, false, Key::Escape},
                {SDLK_ESCAPE, true, Key::None},    {SDLK_BACKSPACE, true, Key::Backspace},
                {SDLK_RETURN, false, Key::Enter},  {SDLK_KP_ENTER, false, Key::Enter},
                {SDLK_RETURN, true, Key::None},    {SDLK_a, false, Key::None}};
    for (const auto& k : keys) {
        const auto out = feed(key(k.Sym, k.Repeat));
        if (k.Expected == Key::None) {
            EXPECT_TRUE(out.empty()) << SDL_GetKeyName(k.Sym);
        } else {
            ASSERT_EQ(out.size(), 1u) << SDL_GetKeyName(k.Sym);
            EXPECT_EQ(out[0].Type, InputType::Key);
            EXPECT_EQ(out[0].KeyCode, k.Expected) << SDL_GetKeyName(k.Sym);
        }
    }

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "はな", sizeof text.text.text);
    auto out = feed(text);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Type, InputType::TextInput);
    EXPECT_EQ(out[0].Text, "はな");

    SDL_Event edit{};
    edit.type = SDL_TEXTEDITING;
    SDL_strlcpy(edit.edit.text, "か", sizeof edit.edit.text);
    // The character takes three bytes in UTF-8, so a cursor of 1 counts characters, not bytes.
    edit.edit.start = 1;
    out = feed(edit);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Type, InputType::TextEditing);
    EXPECT_EQ(out[0].Text, "か");
    EXPECT_EQ(out[0].Cursor, 1);

    SDL_Event longEdit{};
    longEdit.type = SDL_TEXTEDITING_EXT;
    // These 13 characters take 39 bytes, more than the 32-byte buffer of the plain editing event,
    // so SDL uses the extended one with a heap pointer. SDL_strdup allocates it the way SDL does,
    // which makes SDL_free the matching release. The test does not use the pointer again after
    // feeding the event.
    longEdit.editExt.text = SDL_strdup("ながいながいなまえのこども");
    longEdit.editExt.start = 3;
    out = feed(longEdit);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].Text, "ながいながいなまえのこども");
    EXPECT_EQ(out[0].Cursor, 3);
}

}  // namespace
}  // namespace hm
