/*
 * Shows the time left by moving one edge of a coloured fill inside a padded track; the owner calls
 * SetDisplayTime with new values.
 */
#include "play/PlayTimeDisplayBar.h"

#include "art/Palette.h"
#include "engine/shapes/ShapeView.h"

namespace hm {

PlayTimeDisplayBar::PlayTimeDisplayBar(std::string name) : View(std::move(name)) {
    ShapeView& track = AddChild<ShapeView>("Track");
    track.Stretch();
    track.FillColor = palette::SHADOW;
    track.Radii = CornerRadii::All(14);
    ShapeView& inner = track.AddChild<ShapeView>("Inner");
    inner.Stretch(4, 4, 4, 4);
    fill = &inner.AddChild<ShapeView>("RemainingTimeDisplayBar");
    fill->FillColor = palette::LEAF;
    fill->Radii = CornerRadii::All(10);
    fill->AnchorMin = {0, 0};
    fill->AnchorMax = {1, 1};
}

void PlayTimeDisplayBar::SetDisplayTime(float remaining, float total) {
    // A total of 0 gives an empty bar instead of a division by zero. With 60 seconds in all, 15
    // left give 0.25 and 11 give about 0.18, which is coral.
    const float fraction = total != 0 ? remaining / total : 0.0f;
    fill->AnchorMin = {0, 0};
    fill->AnchorMax = {fraction, 1};
    fill->OffsetMin = {};
    fill->OffsetMax = {};
    // The last stretch turns coral, so the end is felt before the time-up display.
    fill->FillColor = fraction < 0.2f ? palette::CORAL : palette::LEAF;
}

}  // namespace hm
