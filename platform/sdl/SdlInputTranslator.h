#pragma once
// Turns SDL's events into the engine's input: mouse and touch become one primary pointer, text and
// input-method editing pass through, Escape and Android's back key become Key::Escape.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/InputEvent.h"

union SDL_Event;

namespace hm {

class Engine;

class SdlInputTranslator final {
public:
    // Mouse positions come in window coordinates, touches as fractions of the window; both are
    // turned into drawable pixels (HiDPI) and then into canvas units by the engine.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

    // Appends what `e` means for the engine (nothing for events that are not input).
    void Translate(const SDL_Event& e, const Engine& engine, std::vector<InputEvent>& out);

    bool PointerPressed() const { return mouseHeld || finger.has_value(); }

private:
    Vec2 mouseToPixels(int x, int y) const;
    Vec2 touchToPixels(float x, float y) const;
    void cancel(std::vector<InputEvent>& out);

    int windowWidth = 1, windowHeight = 1, drawableWidth = 1, drawableHeight = 1;
    bool mouseHeld = false;
    std::optional<int64_t> finger;  // the finger that is the primary pointer, while it is down
};

}  // namespace hm
