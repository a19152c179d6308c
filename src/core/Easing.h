#pragma once
// Easing curves shared by tweens, animator keys and the scroll list. Inputs are clamped to 0…1.
#include <algorithm>
#include <cmath>

namespace hm {

enum class Ease { Linear, Smooth, InOutSine, OutQuad, InQuad, OutCubic, OutBack, Step };

class Easing final {
public:
    static float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
    // 3c² − 2c³: the eased transition of energy balls, combo messages, cards and line shapes.
    static float SmoothStep(float t) {
        float c = Clamp01(t);
        return c * c * (3.0f - 2.0f * c);
    }
    static float InOutSine(float t) { return 0.5f - 0.5f * std::cos(Clamp01(t) * 3.14159265358979f); }
    static float Apply(Ease e, float t) {
        float c = Clamp01(t);
        switch (e) {
            case Ease::Linear:
                return c;
            case Ease::Smooth:
                return SmoothStep(c);
            case Ease::InOutSine:
                return InOutSine(c);
            case Ease::OutQuad:
                return 1.0f - (1.0f - c) * (1.0f - c);
            case Ease::InQuad:
                return c * c;
            case Ease::OutCubic: {
                float u = 1.0f - c;
                return 1.0f - u * u * u;
            }
            case Ease::OutBack: {
                const float k = 1.70158f;
                float u = c - 1.0f;
                return 1.0f + (k + 1.0f) * u * u * u + k * u * u;
            }
            case Ease::Step:
                return c >= 1.0f ? 1.0f : 0.0f;
        }
        return c;
    }
};

}  // namespace hm
