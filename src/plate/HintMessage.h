#pragma once
// The hint balloon over the lower part of the plate frame: shown for 2 s, closing for 1 s, then
// removed, at which point its handler gives the play panel the hint button back.
#include <functional>
#include <string>

#include "engine/View.h"
#include "plate/HintMessageModel.h"

namespace hm {

class Label;
class ShapeView;

class HintMessage final : public View {
public:
    static constexpr const char* DRAW_LAYER = "DrawContents";
    static constexpr int DRAW_ORDER = 100;

    explicit HintMessage(std::string name = "HintMessage");

    // The position argument of the balloon's callers is not used: the plate places the balloon.
    void Open(const std::string& message, float width, float height);
    void Close();
    void DestroySelf();

    float guideDisplayTime = HintMessageModel::GUIDE_DISPLAY_TIME;
    float disappearTime = HintMessageModel::DISAPPEAR_TIME;
    Label* MessageText = nullptr;
    std::function<void()> OnMessageShownHandler;

    HintBalloonPhase Phase() const { return timeline.Phase(); }
    void Update(float dt) override;

private:
    ShapeView* background = nullptr;
    HintMessageModel timeline;
};

}  // namespace hm
