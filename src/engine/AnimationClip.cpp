/*
 * Builds keyframe clips and samples them into a pose. Keys and events are inserted in time order
 * as they are added, which the binary search in Evaluate depends on. Sample evaluates each track
 * at one time and merges the results into a fresh set of properties; it does not wrap the time or
 * fire events.
 */
#include "engine/AnimationClip.h"

#include <algorithm>

namespace hm {

float AnimationTrack::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // First key strictly later than time. The early returns ensure it is neither the first key nor
    // the end, so stepping back one is valid. Where two inner keys share a time, the later-added
    // one applies from that moment, giving a jump.
    auto next = std::upper_bound(Keys.begin(), Keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.Time - a.Time;
    // Keys at 0 and 2 sampled at 0.5 give u = 0.25, which the starting key's curve then shapes.
    float u = span > 0 ? (time - a.Time) / span : 1.0f;
    return a.Value + (b.Value - a.Value) * Easing::Apply(a.ToNext, u);
}

AnimationClip& AnimationClip::Key(AnimProperty property, float t, float value, Ease toNext) {
    auto track =
        std::find_if(Tracks.begin(), Tracks.end(), [&](auto& tr) { return tr.Property == property; });
    if (track == Tracks.end()) {
        Tracks.push_back({property, {}});
        // push_back may reallocate and invalidate the iterator, so it is taken again.
        track = Tracks.end() - 1;
    }
    // Equal times go after existing keys, so insertion order is kept.
    auto at = std::upper_bound(track->Keys.begin(), track->Keys.end(), t,
                               [](float x, const Keyframe& k) { return x < k.Time; });
    track->Keys.insert(at, {t, value, toNext});
    return *this;
}

AnimationClip& AnimationClip::KeyColor(float t, const Color& c, Ease toNext) {
    Key(AnimProperty::TintR, t, c.R, toNext);
    Key(AnimProperty::TintG, t, c.G, toNext);
    return Key(AnimProperty::TintB, t, c.B, toNext);
}

// Events at the same time stay in the order they were added.
AnimationClip& AnimationClip::Event(float t, std::string name) {
    auto at = std::upper_bound(Events.begin(), Events.end(), t,
                               [](float x, const AnimationEvent& e) { return x < e.Time; });
    Events.insert(at, {t, std::move(name)});
    return *this;
}

AnimatedProperties AnimationClip::Sample(float t) const {
    AnimatedProperties p;
    for (auto& tr : Tracks) {
        float v = tr.Evaluate(t);
        switch (tr.Property) {
            case AnimProperty::PositionX:
                p.PositionOffset.X = v;
                break;
            case AnimProperty::PositionY:
                p.PositionOffset.Y = v;
                break;
            case AnimProperty::Scale:
                // Multiplied, not assigned, so Scale and the per-axis tracks combine in either
                // order: Scale 2 with ScaleX 0.5 gives 1 across and 2 down.
                p.Scale.X *= v;
                p.Scale.Y *= v;
                break;
            case AnimProperty::ScaleX:
                p.Scale.X *= v;
                break;
            case AnimProperty::ScaleY:
                p.Scale.Y *= v;
                break;
            case AnimProperty::Rotation:
                p.Rotation = v;
                break;
            case AnimProperty::Alpha:
                p.Alpha = v;
                break;
            case AnimProperty::TintR:
                p.Tint.R = v;
                break;
            case AnimProperty::TintG:
                p.Tint.G = v;
                break;
            case AnimProperty::TintB:
                p.Tint.B = v;
                break;
        }
    }
    return p;
}

bool AnimationClip::Animates(AnimProperty prop) const {
    return std::any_of(Tracks.begin(), Tracks.end(), [prop](auto& tr) { return tr.Property == prop; });
}

}  // namespace hm
