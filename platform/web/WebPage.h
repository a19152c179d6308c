#pragma once
// The page around the game: the canvas's size and pixel ratio, the primary pointer, the back
// request (Escape and the browser's back), and the hidden text field that brings up the platform
// keyboard and its input method for the player's name. The page's script (WebPage.js) turns DOM
// events into calls of the hm_web_* functions; this class hands them to the engine once a frame.
#include <string>
#include <vector>

#include "core/Rect.h"
#include "engine/InputEvent.h"

namespace hm {

class Engine;

class WebPage final {
public:
    enum class Phase : int { Down = 0, Move = 1, Up = 2, Cancel = 3 };
    enum class KeyCode : int { Back = 1, Backspace = 2, Enter = 3 };

    static WebPage& Instance();

    // Fits the canvas's drawing buffer to its CSS size times the pixel ratio and tells the engine.
    void SyncSize(Engine& engine);
    // Hands every event since the last frame to the engine and follows its wish for text input.
    void DeliverInput(Engine& engine);

    // From the page's script. Pointer positions are drawing-buffer pixels.
    void Pointer(Phase phase, float x, float y);
    void Key(KeyCode key);
    void Text(std::string text);
    void Editing(std::string text, int cursor);

    size_t PendingCount() const { return pending.size(); }

private:
    struct Pending {
        bool IsPointer = false;
        Phase PointerPhase = Phase::Move;
        Vec2 Pixels;
        InputEvent Event;
    };
    std::vector<Pending> pending;
    bool textInputOn = false;
    Rect textRect;
};

}  // namespace hm
