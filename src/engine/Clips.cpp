/*
 * Builds keyframe clips from a few numbers. Key times are fractions of the duration, so a clip
 * keeps its shape at any length. The looping clips that have keys end on the value they start
 * with, so the wrap shows no jump, while the one-shot clips end on the pose that is meant to stay.
 */
#include "engine/Clips.h"

#include <cmath>

namespace hm {

AnimationClip Clips::PopIn(std::string name, float d) {
    AnimationClip c(std::move(name), d);
    // Overshoot peaks at 60 % of the way, then settles: reads as a pop rather than a zoom.
    c.Key(AnimProperty::Scale, 0, 0.6f, Ease::OutQuad)
        .Key(AnimProperty::Scale, 0.6f * d, 1.05f, Ease::InOutSine)
        .Key(AnimProperty::Scale, d, 1.0f);
    // Full alpha arrives together with the scale peak, at 0.15 s of the default 0.25 s, so the
    // settling is seen fully opaque.
    c.Key(AnimProperty::Alpha, 0, 0, Ease::OutQuad).Key(AnimProperty::Alpha, 0.6f * d, 1);
    return c;
}

AnimationClip Clips::Disappear(std::string name, float d) {
    AnimationClip c(std::move(name), d);
    c.Key(AnimProperty::Scale, 0, 1, Ease::InQuad).Key(AnimProperty::Scale, d, 0.8f);
    c.Key(AnimProperty::Alpha, 0, 1, Ease::InQuad).Key(AnimProperty::Alpha, d, 0);
    return c;
}

AnimationClip Clips::FadeIn(std::string name, float d) {
    AnimationClip c(std::move(name), d);
    c.Key(AnimProperty::Alpha, 0, 0, Ease::Smooth).Key(AnimProperty::Alpha, d, 1);
    return c;
}

AnimationClip Clips::FadeOut(std::string name, float d) {
    AnimationClip c(std::move(name), d);
    c.Key(AnimProperty::Alpha, 0, 1, Ease::Smooth).Key(AnimProperty::Alpha, d, 0);
    return c;
}

AnimationClip Clips::Hide(std::string name) {
    AnimationClip c(std::move(name), 0);
    c.Key(AnimProperty::Alpha, 0, 0);
    return c;
}

AnimationClip Clips::Slide(std::string name, Vec2 from, Vec2 to, float d, Ease ease, float alphaFrom,
                           float alphaTo) {
    AnimationClip c(std::move(name), d);
    c.Key(AnimProperty::PositionX, 0, from.X, ease).Key(AnimProperty::PositionX, d, to.X);
    c.Key(AnimProperty::PositionY, 0, from.Y, ease).Key(AnimProperty::PositionY, d, to.Y);
    // Alpha gets keys only when a fade is asked for; with the default 1 and 1 the clip carries no
    // alpha keys at all.
    if (alphaFrom != 1 || alphaTo != 1) {
        c.Key(AnimProperty::Alpha, 0, alphaFrom, ease).Key(AnimProperty::Alpha, d, alphaTo);
    }
    return c;
}

AnimationClip Clips::Shake(float amplitude, std::string name, float d, int swings) {
    AnimationClip c(std::move(name), d);
    // Quarter-swing keys of a decaying sine; each segment eased so the turns are soft.
    const int steps = 4 * (swings < 1 ? 1 : swings);
    // With 3 swings there are 12 steps. Step 1 has u = 1/12, an envelope of 0.84 and a sine of 1,
    // so x is 0.84 × amplitude; step 3 has a sine of -1 and gives about -0.56 × amplitude. With 0
    // swings the sine stays flat and nothing moves.
    for (int k = 0; k <= steps; ++k) {
        float u = static_cast<float>(k) / static_cast<float>(steps);
        float envelope = (1.0f - u) * (1.0f - u);
        float x = amplitude * envelope * std::sin(2.0f * 3.14159265358979f * static_cast<float>(swings) * u);
        if (k == steps) x = 0;
        c.Key(AnimProperty::PositionX, u * d, x, Ease::InOutSine);
    }
    return c;
}

AnimationClip Clips::Wiggle(std::string name, float degrees, float hz) {
    // At 2 Hz the period is 0.5 s, with the extremes at 0.125 s and 0.375 s. A rate of zero or
    // less falls back to one second instead of dividing by it.
    float p = hz > 0 ? 1.0f / hz : 1.0f;
    AnimationClip c(std::move(name), p, true);
    c.Key(AnimProperty::Rotation, 0, 0, Ease::InOutSine)
        .Key(AnimProperty::Rotation, 0.25f * p, degrees, Ease::InOutSine)
        .Key(AnimProperty::Rotation, 0.75f * p, -degrees, Ease::InOutSine)
        .Key(AnimProperty::Rotation, p, 0);
    return c;
}

AnimationClip Clips::PulseAlpha(std::string name, float lo, float hi, float period) {
    AnimationClip c(std::move(name), period, true);
    c.Key(AnimProperty::Alpha, 0, hi, Ease::InOutSine)
        .Key(AnimProperty::Alpha, 0.5f * period, lo, Ease::InOutSine)
        .Key(AnimProperty::Alpha, period, hi);
    return c;
}

AnimationClip Clips::PulseScale(std::string name, float lo, float hi, float period) {
    AnimationClip c(std::move(name), period, true);
    c.Key(AnimProperty::Scale, 0, lo, Ease::InOutSine)
        .Key(AnimProperty::Scale, 0.5f * period, hi, Ease::InOutSine)
        .Key(AnimProperty::Scale, period, lo);
    return c;
}

AnimationClip Clips::ShrinkAndSwell(std::string name, float d) {
    AnimationClip c(std::move(name), d);
    // At the default 0.3 s the low point falls at 0.09 s and the high point at 0.195 s.
    c.Key(AnimProperty::Scale, 0, 1, Ease::OutQuad)
        .Key(AnimProperty::Scale, 0.3f * d, 0.85f, Ease::InOutSine)
        .Key(AnimProperty::Scale, 0.65f * d, 1.1f, Ease::InOutSine)
        .Key(AnimProperty::Scale, d, 1);
    return c;
}

AnimationClip Clips::Still(std::string name) {
    // Looping means the state never ends, so it fires no end signal and takes no exit transition.
    return AnimationClip(std::move(name), 1, true);
}

}  // namespace hm
