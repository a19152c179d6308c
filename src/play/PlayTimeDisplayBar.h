#pragma once
// The remaining-time bar: a track with a fill whose right anchor is the fraction of time left.
#include "engine/View.h"

namespace hm {

class ShapeView;

class PlayTimeDisplayBar final : public View {
public:
    explicit PlayTimeDisplayBar(std::string name = "PlayTimeDisplayBar");
    // Anchors of the fill: (0, 0) – (remaining ÷ total, 1), from the raw fraction.
    void SetDisplayTime(float remaining, float total);
    ShapeView& RemainingTimeDisplayBar() { return *fill; }

private:
    ShapeView* fill = nullptr;
};

}  // namespace hm
