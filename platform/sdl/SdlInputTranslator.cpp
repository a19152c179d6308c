/*
 * Folds SDL's mouse and touch events into a single pointer and passes text and a few keys on as
 * engine events. The caller gives the sizes with SetSizes, again whenever they change, then feeds
 * each SDL event to Translate. Positions go from SDL's units to drawable pixels and from there
 * through the engine to canvas units. mouseHeld and finger record which device owns the pointer; a
 * press from the other is dropped while one holds it.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace hm {

// Window sizes of zero or less become 1, since mouseToPixels divides by them. A missing drawable
// size falls back to the window's, which makes the scale 1.
void SdlInputTranslator::SetSizes(int ww, int wh, int dw, int dh) {
    windowWidth = ww > 0 ? ww : 1;
    windowHeight = wh > 0 ? wh : 1;
    drawableWidth = dw > 0 ? dw : windowWidth;
    drawableHeight = dh > 0 ? dh : windowHeight;
}

// With a window 1280 wide and a drawable 2560 wide, x = 100 becomes 100 * 2560 / 1280 = 200
// pixels.
Vec2 SdlInputTranslator::mouseToPixels(int x, int y) const {
    return {static_cast<float>(x) * static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
            static_cast<float>(y) * static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
}

Vec2 SdlInputTranslator::touchToPixels(float x, float y) const {
    return {x * static_cast<float>(drawableWidth), y * static_cast<float>(drawableHeight)};
}

// Ends a press whose release may never arrive. Both owners are cleared, so a late button-up or
// finger-up finds no press and is dropped, and the engine does not get an Up after its Cancel.
void SdlInputTranslator::cancel(std::vector<InputEvent>& out) {
    if (PointerPressed()) out.push_back(InputEvent::Cancel());
    mouseHeld = false;
    finger.reset();
}

void SdlInputTranslator::Translate(const SDL_Event& e, const Engine& engine, std::vector<InputEvent>& out) {
    auto canvas = [&](Vec2 pixels) { return engine.PixelsToCanvas(pixels); };
    switch (e.type) {
        // SDL repeats every touch as a mouse event (which == SDL_TOUCH_MOUSEID) and may repeat the
        // mouse as a touch (SDL_MOUSE_TOUCHID): those copies are dropped so a tap is one press.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger) return;
            mouseHeld = true;
            out.push_back(InputEvent::Down(canvas(mouseToPixels(e.button.x, e.button.y))));
            return;
        case SDL_MOUSEMOTION:
            // Moves are sent with no button held too, so the engine also sees the mouse hovering.
            if (e.motion.which == SDL_TOUCH_MOUSEID || finger) return;
            out.push_back(InputEvent::Move(canvas(mouseToPixels(e.motion.x, e.motion.y))));
            return;
        case SDL_MOUSEBUTTONUP:
            // An Up goes out only for a press that was sent as a Down; one ignored because a
            // finger was down leaves mouseHeld false.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld)
                return;
            mouseHeld = false;
            out.push_back(InputEvent::Up(canvas(mouseToPixels(e.button.x, e.button.y))));
            return;
        case SDL_FINGERDOWN:
            // Only the first finger is the pointer; more fingers are ignored until it lifts.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger || mouseHeld) return;
            finger = e.tfinger.fingerId;
            out.push_back(InputEvent::Down(canvas(touchToPixels(e.tfinger.x, e.tfinger.y))));
            return;
        case SDL_FINGERMOTION:
            if (!finger || *finger != e.tfinger.fingerId || e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            out.push_back(InputEvent::Move(canvas(touchToPixels(e.tfinger.x, e.tfinger.y))));
            return;
        case SDL_FINGERUP:
            if (!finger || *finger != e.tfinger.fingerId || e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
            finger.reset();
            out.push_back(InputEvent::Up(canvas(touchToPixels(e.tfinger.x, e.tfinger.y))));
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel(out);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            cancel(out);
            return;
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::Typed(e.text.text));
            return;
        case SDL_TEXTEDITING:
            out.push_back(InputEvent::Editing(e.edit.text, e.edit.start));
            return;
        case SDL_TEXTEDITING_EXT:
            // Long compositions arrive here (with SDL_HINT_IME_SUPPORT_EXTENDED_TEXT); the text is ours to
            // free.
            out.push_back(InputEvent::Editing(e.editExt.text ? e.editExt.text : "", e.editExt.start));
            SDL_free(e.editExt.text);
            return;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (!e.key.repeat) out.push_back(InputEvent::KeyPress(Key::Escape));
            } else if (key == SDLK_BACKSPACE) {
                // Holding Backspace keeps deleting, so its repeats pass; Escape and Enter act once
                // per press.
                out.push_back(InputEvent::KeyPress(Key::Backspace));
            } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                if (!e.key.repeat) out.push_back(InputEvent::KeyPress(Key::Enter));
            }
            return;
        }
        default:
            return;
    }
}

}  // namespace hm
