#pragma once
// The eased transition of energy balls, combo messages, the monster's scale, collection cards and
// line shapes, exactly: each frame t += dt / duration, c = clamp(t, 0, 1), s = 3c² − 2c³ (or s = c
// when not eased), value = start + (end − start) × s. The first frame on which t is found above 1
// ends the transition without a further step and calls the end handler. So a transition always
// shows its final value for one frame before it reports the end.
#include <functional>

#include "core/Color.h"
#include "core/Vec2.h"

namespace hm {

class Tween final {
public:
    Tween() = default;
    explicit Tween(float duration, bool eased = true) : duration(duration), eased(eased) {}

    // Advances one frame. Returns false on the frame the transition ends (OnEnd has then run) and
    // on every later call.
    bool Step(float dt);

    float T() const { return t; }
    float S() const { return s; }
    bool Ended() const { return ended; }
    float Duration() const { return duration; }
    void Restart() {
        t = 0;
        s = 0;
        ended = false;
    }

    float Value(float start, float end) const { return start + (end - start) * s; }
    Vec2 Value(Vec2 start, Vec2 end) const { return start + (end - start) * s; }
    Color Value(const Color& start, const Color& end) const { return LerpColor(start, end, s); }

    std::function<void(float s)> OnStep;  // after each step, with the new s
    std::function<void()> OnEnd;

private:
    float duration = 1;
    bool eased = true;
    float t = 0;
    float s = 0;
    bool ended = false;
};

}  // namespace hm
