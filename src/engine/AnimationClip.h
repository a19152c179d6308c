#pragma once
// One animator state: property tracks of keyframes over a duration, played once or looping, with
// optional named events at given times. Clips are built in code (see Clips for the shared ones).
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Easing.h"
#include "engine/View.h"

namespace hm {

enum class AnimProperty {
    PositionX,  // canvas units, added to the view's position
    PositionY,
    Scale,   // both axes
    ScaleX,  // multiplies on top of Scale
    ScaleY,
    Rotation,  // degrees
    Alpha,
    TintR,
    TintG,
    TintB,
};

struct Keyframe {
    float Time = 0;
    float Value = 0;
    Ease ToNext = Ease::Linear;  // curve of the segment that starts here
};

struct AnimationTrack {
    AnimProperty Property = AnimProperty::Alpha;
    std::vector<Keyframe> Keys;  // sorted by time
    // Holds the first value before the first key and the last after the last key.
    float Evaluate(float time) const;
};

struct AnimationEvent {
    float Time = 0;
    std::string Name;
};

class AnimationClip final {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float duration, bool loop = false)
        : Name(std::move(name)), Duration(duration), Loop(loop) {}

    std::string Name;
    float Duration = 0;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;  // sorted by time

    // Adds a key (kept sorted) to the track of `property`, creating the track.
    AnimationClip& Key(AnimProperty property, float time, float value, Ease toNext = Ease::Linear);
    AnimationClip& KeyColor(float time, const Color& c, Ease toNext = Ease::Linear);
    AnimationClip& Event(float time, std::string name);

    // The pose at `time`. Properties without a track take their rest value (identity): each state
    // fully defines what it animates, so a state never inherits a leftover from the one before.
    AnimatedProperties Sample(float time) const;
    bool Animates(AnimProperty p) const;
};

}  // namespace hm
