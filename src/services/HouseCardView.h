#pragma once
// One house card drawn by the engine: a coloured card with a picture on its left (a flag for a
// course, an egg for a monster, a pencil sheet for the worksheets), the headline and the detail
// line. The same view serves the bottom banner, the middle banner and the full-screen forms.
#include "engine/View.h"
#include "services/AdService.h"

namespace hm {

class Label;
class ShapeView;

class HouseCardView final : public View {
public:
    // `tall` stacks the picture above the text (middle banner, full screen).
    HouseCardView(std::string name, bool tall);
    void Show(const HouseCard& card);
    const HouseCard& Card() const { return card; }
    Label& Headline() { return *headline; }
    Label& Detail() { return *detail; }

private:
    void layout();
    HouseCard card;
    bool tall;
    ShapeView* face = nullptr;
    ShapeView* picture = nullptr;
    Label* headline = nullptr;
    Label* detail = nullptr;
    Label* badge = nullptr;
};

}  // namespace hm
