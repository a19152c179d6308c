/*
 * Queues pointer, key and text events from the page and hands them to the engine, in the order
 * they came, when DeliverInput runs. The exported functions at the end are the script's way in;
 * they reach the one WebPage through Instance. SyncSize keeps the drawing buffer and the engine's
 * target at the canvas's size in device pixels, and DeliverInput also tells the page when text
 * input starts, moves or ends.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "platform/web/WebBridge.h"

namespace hm {
WebPage& WebPage::Instance() {
    static WebPage page;
    return page;
}

void WebPage::SyncSize(Engine& engine) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    // At a ratio of 1.5, a canvas 333 CSS pixels wide gets 500 (499.5 rounded). A collapsed canvas
    // still gets one pixel, never zero.
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int current = 0, currentHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &current, &currentHeight);
    // Setting a canvas's size clears it, even when the size is the same, so it is set only on a
    // change.
    if (current != width || currentHeight != height)
        emscripten_set_canvas_element_size("#canvas", width, height);
    if (engine.TargetWidth() != width || engine.TargetHeight() != height) engine.SetTargetSize(width, height);
}

void WebPage::Pointer(Phase phase, float x, float y) {
    Pending p;
    p.IsPointer = true;
    p.PointerPhase = phase;
    p.Pixels = {x, y};
    pending.push_back(std::move(p));
}

void WebPage::Key(KeyCode key) {
    const hm::Key k = key == KeyCode::Back        ? hm::Key::Escape
                      : key == KeyCode::Backspace ? hm::Key::Backspace
                                                  : hm::Key::Enter;
    Pending p;
    p.Event = InputEvent::KeyPress(k);
    pending.push_back(std::move(p));
}

void WebPage::Text(std::string text) {
    Pending p;
    p.Event = InputEvent::Typed(std::move(text));
    pending.push_back(std::move(p));
}

void WebPage::Editing(std::string text, int cursor) {
    Pending p;
    p.Event = InputEvent::Editing(std::move(text), cursor);
    pending.push_back(std::move(p));
}

void WebPage::DeliverInput(Engine& engine) {
    // Converted now, not when they arrived, so a resize between the two uses the new scale.
    for (Pending& p : pending) {
        if (!p.IsPointer) {
            engine.PushInput(p.Event);
            continue;
        }
        const Vec2 at = engine.PixelsToCanvas(p.Pixels);
        switch (p.PointerPhase) {
            case Phase::Down:
                engine.PushInput(InputEvent::Down(at));
                break;
            case Phase::Move:
                engine.PushInput(InputEvent::Move(at));
                break;
            case Phase::Up:
                engine.PushInput(InputEvent::Up(at));
                break;
            case Phase::Cancel:
                engine.PushInput(InputEvent::Cancel());
                break;
        }
    }
    pending.clear();

    const bool wants = engine.WantsTextInput();
    const Rect rect = wants ? engine.TextInputRect() : Rect{};
    // The page hears only of changes. While input is off the rectangle does not count.
    if (wants != textInputOn || (wants && rect != textRect)) {
        const float ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
        // The page works in CSS pixels: at a ratio of 2, an X of 300 is sent as 150.
        hm_page_text_input(wants ? 1 : 0, rect.X / ratio, rect.Y / ratio, rect.W / ratio, rect.H / ratio);
        textInputOn = wants;
        textRect = rect;
    }
}

}  // namespace hm

// [SECTION] Called by the page's script.
extern "C" {

EMSCRIPTEN_KEEPALIVE void hm_web_pointer(int phase, float x, float y) {
    // Codes outside 0 to 3 are dropped before the cast to Phase.
    if (phase < 0 || phase > 3) return;
    hm::WebPage::Instance().Pointer(static_cast<hm::WebPage::Phase>(phase), x, y);
}

EMSCRIPTEN_KEEPALIVE void hm_web_key(int key) {
    if (key < 1 || key > 3) return;
    hm::WebPage::Instance().Key(static_cast<hm::WebPage::KeyCode>(key));
}

EMSCRIPTEN_KEEPALIVE void hm_web_text(const char* text) {
    if (text && *text) hm::WebPage::Instance().Text(text);
}

EMSCRIPTEN_KEEPALIVE void hm_web_editing(const char* text, int cursor) {
    // Empty text is passed on here, unlike in hm_web_text, so the engine also learns that the text
    // being edited became empty.
    hm::WebPage::Instance().Editing(text ? text : "", cursor);
}

}  // extern "C"
