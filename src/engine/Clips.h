#pragma once
// The shared motions, built from a few helpers. Names default to the animation state names views
// are driven by ("Appear", "Disappear", "Shake", "ShrinkAndSwell", "Hide", "Wiggle", "Pulse").
#include <string>

#include "core/Vec2.h"
#include "engine/AnimationClip.h"

namespace hm {

class Clips final {
public:
    // Pop in: 0.25 s, scale 0.6 → 1.05 → 1.0 while fading in.
    static AnimationClip PopIn(std::string name = "Appear", float duration = 0.25f);
    // 0.2 s, scale 1 → 0.8 while fading out; the end pose stays (the view remains invisible).
    static AnimationClip Disappear(std::string name = "Disappear", float duration = 0.2f);
    static AnimationClip FadeIn(std::string name, float duration);
    static AnimationClip FadeOut(std::string name, float duration);
    // Instantly invisible; held.
    static AnimationClip Hide(std::string name = "Hide");
    // From `from` to `to` (position offsets, canvas units) with a fade between the given alphas.
    static AnimationClip Slide(std::string name, Vec2 from, Vec2 to, float duration,
                               Ease ease = Ease::OutCubic, float alphaFrom = 1, float alphaTo = 1);
    // 0.4 s, `swings` horizontal swings of ±amplitude (canvas units), easing out; ends at rest.
    static AnimationClip Shake(float amplitude, std::string name = "Shake", float duration = 0.4f,
                               int swings = 3);
    // Looping rotation ±degrees at hz.
    static AnimationClip Wiggle(std::string name = "Wiggle", float degrees = 4, float hz = 2);
    // Looping alpha lo ↔ hi over one period (the focus ring's 0.8 → 1.0).
    static AnimationClip PulseAlpha(std::string name = "Pulse", float lo = 0.8f, float hi = 1.0f,
                                    float period = 1.0f);
    // Looping scale lo ↔ hi over one period (breathing).
    static AnimationClip PulseScale(std::string name, float lo, float hi, float period);
    // 0.3 s, scale 1 → 0.85 → 1.1 → 1.
    static AnimationClip ShrinkAndSwell(std::string name = "ShrinkAndSwell", float duration = 0.3f);
    // A looping state that animates nothing (the rest pose), typically "idle".
    static AnimationClip Still(std::string name = "idle");
};

}  // namespace hm
