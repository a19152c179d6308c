#pragma once
// The circle drawn over the plate when a blank is answered correctly, with the streak's sound. The
// end of its animation is what moves the play on, so the silent "dummy" state for blanks that are
// not the last ends with the same notification.
#include <functional>
#include <string>

#include "core/Vec2.h"
#include "engine/AnimationClip.h"
#include "engine/View.h"

namespace hm {

class ShapeView;

class CorrectCircle final : public View {
public:
    static constexpr float CIRCLE_TIME = 0.8f;
    static constexpr float DUMMY_TIME = 0.35f;

    explicit CorrectCircle(std::string name = "CorrectCircle");

    // Plays the sound of `correct_level` (none at 0 or below), then "AppearAndDisappear" when
    // `play_animation` (the last blank) or "AppearAndDisappearDummy".
    void Play(bool play_animation, int correct_level);
    void OnCircleShown();
    // Anchors the circle's rectangle from (m + offset.x, offset.y) to (1 − m + offset.x, 1 + offset.y)
    // with m = (1 − relative_width) / 2; offsets are fractions of the parent, y upwards.
    void SetCenterOffset(float relative_width, Vec2 offset);
    static void AnchorCentered(View& view, float relative_width, Vec2 offset);
    // The pop-in, hold and fade shared with the wrong mark.
    static AnimationClip AppearAndDisappearClip(float duration);

    std::function<void()> OnCircleShownHandler;
    // Plays a sound effect by name; installed by whoever owns the game's sounds.
    std::function<void(const std::string&)> PlaySound;

private:
    ShapeView* ring = nullptr;
};

}  // namespace hm
