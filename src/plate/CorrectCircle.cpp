/*
 * Shows the mark for a correct answer and reports when its animation is over. Play starts the
 * sound and one of two animator states, and the end of either state reaches OnCircleShownHandler
 * through OnCircleShown. The owner therefore has to install that handler before the first Play, or
 * the end is only logged; PlaySound may stay unset.
 */
#include "plate/CorrectCircle.h"

#include <algorithm>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/shapes/ShapeView.h"
#include "plate/AnswerJudge.h"

namespace hm {
namespace {

// Alpha stays 0 from start to end, so nothing is seen and the state serves only as a timed wait.
AnimationClip dummy(float duration) {
    AnimationClip clip("AppearAndDisappearDummy", duration);
    clip.Key(AnimProperty::Alpha, 0, 0).Key(AnimProperty::Alpha, duration, 0);
    return clip;
}

}  // namespace

// Pops in, holds, fades: the whole mark is seen at once, then gets out of the way.
AnimationClip CorrectCircle::AppearAndDisappearClip(float duration) {
    AnimationClip clip("AppearAndDisappear", duration);
    // Times are shares of the duration. For 0.8 s the mark is opaque at 0.12 s, full size at 0.2
    // s, starts to fade at 0.56 s and is gone at 0.8 s.
    clip.Key(AnimProperty::Scale, 0, 0.5f, Ease::OutBack).Key(AnimProperty::Scale, 0.25f * duration, 1.0f);
    clip.Key(AnimProperty::Alpha, 0, 0).Key(AnimProperty::Alpha, 0.15f * duration, 1);
    clip.Key(AnimProperty::Alpha, 0.7f * duration, 1).Key(AnimProperty::Alpha, duration, 0);
    return clip;
}

// Offsets count upwards but anchors downwards, hence the minus signs. A width of 0.8 with offset
// (0.1, 0.2) gives m = 0.1 and anchors (0.2, -0.2) to (1.0, 0.8).
void CorrectCircle::AnchorCentered(View& view, float relative_width, Vec2 offset) {
    const float m = (1 - relative_width) / 2;
    view.AnchorMin = {m + offset.X, -offset.Y};
    view.AnchorMax = {1 - m + offset.X, 1 - offset.Y};
    view.OffsetMin = view.OffsetMax = {0, 0};
}

CorrectCircle::CorrectCircle(std::string name) : View(std::move(name)) {
    ring = &AddChild<ShapeView>("Ring");
    ring->Stretch();
    ring->Fill = false;
    ring->OutlineWidth = 28;
    ring->OutlineColor = palette::MARK_RED.WithAlpha(0.85f);
    Alpha = 0;
    Animator& animator = GetAnimator();
    animator.AddState(AppearAndDisappearClip(CIRCLE_TIME));
    animator.AddState(dummy(DUMMY_TIME));
    animator.OnStateEnded.Connect(*this, [this](const std::string&) { OnCircleShown(); });
}

void CorrectCircle::Play(bool play_animation, int correct_level) {
    const std::string sound = AnswerJudge::CorrectSound(correct_level);
    if (!sound.empty() && PlaySound) PlaySound(sound);
    const Vec2 size = Size();
    // Half the shorter side rounds the corners fully, and it is set on each Play because the size
    // may have changed since the last one.
    ring->Radii = CornerRadii::All(std::min(size.X, size.Y) / 2);
    Alpha = 1;
    GetAnimator().Play(play_animation ? "AppearAndDisappear" : "AppearAndDisappearDummy", true);
}

void CorrectCircle::OnCircleShown() {
    if (OnCircleShownHandler) {
        OnCircleShownHandler();
    } else {
        Log::Error("OnCircleShownHandler is null.");
    }
}

void CorrectCircle::SetCenterOffset(float relative_width, Vec2 offset) {
    AnchorCentered(*this, relative_width, offset);
}

}  // namespace hm
