#include "engine/Tween.h"

#include <algorithm>

#include "core/Easing.h"

namespace hm {

bool Tween::Step(float dt) {
    if (ended) return false;
    if (t > 1.0f) {
        ended = true;
        if (OnEnd) {
            auto fn = OnEnd;  // the handler may replace or clear OnEnd
            fn();
        }
        return false;
    }
    // A zero duration jumps straight past the end: one frame at the final value, then the end.
    t += duration > 0.0f ? dt / duration : 2.0f;
    float c = std::clamp(t, 0.0f, 1.0f);
    s = eased ? Easing::SmoothStep(c) : c;
    if (OnStep) OnStep(s);
    return true;
}

}  // namespace hm
