/*
 * Crosses two line strokes and plays them through a clip borrowed from CorrectCircle. Show lays
 * the strokes out and starts the clip, and the end of the clip reaches the owner through
 * OnWrongMarkShownHandler.
 */
#include "plate/WrongMark.h"

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/lines/LineView.h"
#include "plate/CorrectCircle.h"

namespace hm {

WrongMark::WrongMark(std::string name) : View(std::move(name)) {
    for (int i = 0; i < 2; ++i) {
        auto& stroke = AddChild<LineView>(i == 0 ? "Stroke1" : "Stroke2");
        stroke.Stretch();
        stroke.Line.WidthMultiplier = 26;
        stroke.Line.StartColor = stroke.Line.EndColor = palette::MARK_BLUE.WithAlpha(0.85f);
    }
    Alpha = 0;
    GetAnimator().AddState(CorrectCircle::AppearAndDisappearClip(MARK_TIME));
    GetAnimator().OnStateEnded.Connect(*this, [this](const std::string&) { OnCircleShown(); });
}

void WrongMark::Show() {
    // Read at each Show, so the view needs its size by then: at 100 by 100 the strokes run from
    // -40 to 40 on both axes.
    const Vec2 half = Size() * 0.4f;
    // The casts rely on the strokes being the first two children, in the order the constructor
    // adds them.
    static_cast<LineView&>(Child(0)).Line.SetPositions({{-half.X, -half.Y}, {half.X, half.Y}});
    static_cast<LineView&>(Child(1)).Line.SetPositions({{half.X, -half.Y}, {-half.X, half.Y}});
    Alpha = 1;
    GetAnimator().Play("AppearAndDisappear", true);
}

void WrongMark::OnCircleShown() {
    if (OnWrongMarkShownHandler) {
        OnWrongMarkShownHandler();
    } else {
        Log::Error("OnWrongMarkShownHandler is null.");
    }
}

void WrongMark::SetCenterOffset(float relative_width, Vec2 offset) {
    CorrectCircle::AnchorCentered(*this, relative_width, offset);
}

}  // namespace hm
