#pragma once
// The random tester of a scripted run: taps, drags, back requests, focus losses and window resizes
// thrown at the game, one frame at a time, from a seed (the same seed gives the same gestures).
// "human" pace leaves a person's pauses between gestures and holds a tap for a tenth of a second;
// "inhuman" pace fires several gestures a frame, presses and lifts in the same frame, and resizes
// often. The game loop hands each frame's actions to the window, which queues them as the desktop
// would, so they take the same path as real input.
#include <cstdint>
#include <vector>

#include "core/Random.h"

namespace hm {

struct MonkeyAction {
    enum class Kind { Down, Move, Up, Back, Resize, FocusLost };
    Kind Type = Kind::Down;
    bool Finger = false;  // a touch rather than the mouse
    int X = 0, Y = 0;     // window coordinates; a resize's new width and height
};

class Monkey final {
public:
    enum class Pace { Human, Inhuman };
    static constexpr int MIN_WIDTH = 270, MAX_WIDTH = 1200;
    static constexpr int MIN_HEIGHT = 480, MAX_HEIGHT = 1400;

    Monkey(uint64_t seed, Pace pace);

    // The actions of the next frame of `dt` seconds in a window of that size. A back request is
    // left out when `backAllowed` is false (on the main menu it would ask to leave the app).
    std::vector<MonkeyAction> Frame(double dt, int windowWidth, int windowHeight, bool backAllowed);
    // Lifts whatever is still pressed, so the next step starts with the pointer up.
    std::vector<MonkeyAction> Release();

    int Gestures() const { return gestures; }

private:
    void startGesture(std::vector<MonkeyAction>& out, int width, int height, bool backAllowed);
    void continueGesture(std::vector<MonkeyAction>& out, double dt);

    Random random;
    Pace pace;
    double untilNext = 0;  // seconds to the next gesture
    // The press in progress: held for holdLeft seconds, moving from `from` to `to` when dragging.
    bool pressed = false;
    bool finger = false;
    double holdLeft = 0, holdTotal = 0;
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    int gestures = 0;
};

}  // namespace hm
