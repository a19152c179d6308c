#pragma once
// What the platform feeds Engine::PushInput. Mouse and touch are one primary pointer: a platform
// sends the left mouse button and the first finger as pointer 0 and ignores further fingers.
// Positions are in canvas units: the platform converts window pixels with Engine::PixelsToCanvas.
#include <string>

#include "core/Vec2.h"

namespace hm {

enum class InputType {
    PointerDown,
    PointerMove,  // with or without a button held
    PointerUp,
    PointerCancel,  // the platform lost the pointer (window lost focus, touch cancelled)
    TextInput,      // committed text (UTF-8), from the keyboard or an input method
    TextEditing,    // input-method composition in progress; empty Text ends the composition
    Key,
};

enum class Key { None, Backspace, Enter, Escape };  // Escape is also the Android back button

struct InputEvent {
    InputType Type = InputType::PointerMove;
    Vec2 Position;  // canvas units, pointer events only
    int PointerId = 0;
    std::string Text;  // TextInput, TextEditing
    int Cursor = 0;    // TextEditing: cursor within Text, in characters
    hm::Key KeyCode = hm::Key::None;

    static InputEvent Down(Vec2 p, int id = 0) {
        return {InputType::PointerDown, p, id, {}, 0, hm::Key::None};
    }
    static InputEvent Move(Vec2 p, int id = 0) {
        return {InputType::PointerMove, p, id, {}, 0, hm::Key::None};
    }
    static InputEvent Up(Vec2 p, int id = 0) { return {InputType::PointerUp, p, id, {}, 0, hm::Key::None}; }
    static InputEvent Cancel(int id = 0) { return {InputType::PointerCancel, {}, id, {}, 0, hm::Key::None}; }
    static InputEvent Typed(std::string t) {
        return {InputType::TextInput, {}, 0, std::move(t), 0, hm::Key::None};
    }
    static InputEvent Editing(std::string t, int cursor) {
        return {InputType::TextEditing, {}, 0, std::move(t), cursor, hm::Key::None};
    }
    static InputEvent KeyPress(hm::Key k) { return {InputType::Key, {}, 0, {}, 0, k}; }
};

// A pointer event as a view receives it.
struct PointerEvent {
    Vec2 Position;       // canvas units
    Vec2 LocalPosition;  // in the receiving view's local space
    Vec2 Delta;          // canvas movement since the previous event of this pointer
    Vec2 PressPosition;  // canvas position where the pointer went down
    int PointerId = 0;
};

// Polled state of the primary pointer, for views that read touches every frame instead of
// receiving events (the scratch pad's touch routing).
struct PointerState {
    Vec2 Position;  // canvas units, last known
    bool Pressed = false;
    bool PressedThisFrame = false;
    bool ReleasedThisFrame = false;
};

}  // namespace hm
