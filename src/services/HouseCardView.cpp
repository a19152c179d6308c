/*
 * Draws a house card from five child views: a coloured face, a painted picture and three labels.
 * The constructor builds them once and sizes them by `tall`; Show then only changes the colour and
 * the texts. The picture follows through the stored card, which its painter reads each time it
 * runs.
 */
#include "services/HouseCardView.h"

#include "art/Palette.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/menu/MenuArt.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

Color faceOf(HouseCard::Kind kind) {
    switch (kind) {
        case HouseCard::Kind::NextCourse:
            return SKY;
        case HouseCard::Kind::MonsterToHatch:
            return GRAPE;
        case HouseCard::Kind::Worksheets:
            return LEAF;
    }
    // A kind the switch does not name gets the worksheets colour.
    return LEAF;
}

void paintFlag(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    // The flag is drawn in the largest centred square, so it keeps its shape: in an area of 300 by
    // 200, s is 200 and o lies 50 in from the left.
    const float s = std::min(r.W, r.H);
    const Vec2 o{r.X + (r.W - s) / 2, r.Y + (r.H - s) / 2};
    sb.StrokeLine(o + Vec2{s * 0.3f, s * 0.12f}, o + Vec2{s * 0.3f, s * 0.9f}, s * 0.07f,
                  Color::White() * tint);
    sb.FillPolygon(
        {o + Vec2{s * 0.33f, s * 0.14f}, o + Vec2{s * 0.82f, s * 0.3f}, o + Vec2{s * 0.33f, s * 0.48f}},
        GOLD * tint);
    sb.FillStar(o + Vec2{s * 0.62f, s * 0.72f}, s * 0.16f, s * 0.08f, 5, 0, Color::White() * tint);
}

void paintEgg(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const Vec2 c = r.Center();
    const float s = std::min(r.W, r.H);
    sb.FillEllipse(c + Vec2{0, s * 0.06f}, s * 0.34f, s * 0.42f, CREAM * tint);
    sb.FillEllipse(c + Vec2{-s * 0.1f, -s * 0.12f}, s * 0.08f, s * 0.11f, CREAM_LIGHT * tint);
    sb.FillCircle(c + Vec2{s * 0.1f, s * 0.16f}, s * 0.07f, PINK.WithAlpha(0.8f) * tint);
    sb.FillCircle(c + Vec2{-s * 0.14f, s * 0.26f}, s * 0.05f, SKY.WithAlpha(0.8f) * tint);
    sb.StrokePolyline({c + Vec2{-s * 0.3f, 0}, c + Vec2{-s * 0.15f, -s * 0.06f}, c + Vec2{0, s * 0.02f},
                       c + Vec2{s * 0.15f, -s * 0.06f}, c + Vec2{s * 0.3f, 0}},
                      {s * 0.03f}, SHELL_EDGE * tint);
}

}  // namespace

HouseCardView::HouseCardView(std::string name, bool isTall) : View(std::move(name)), tall(isTall) {
    face = &AddChild<ShapeView>("Face");
    face->Stretch();
    face->Radii = CornerRadii::All(tall ? 48 : 28);
    face->ShadowSize = 10;
    picture = &AddChild<ShapeView>("Picture");
    picture->Fill = false;
    // Reads `card` when it runs, not when it is set, so this one painter serves whatever Show
    // stores later.
    picture->Painter = [this](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        switch (card.CardKind) {
            case HouseCard::Kind::NextCourse:
                paintFlag(sb, r, tint);
                break;
            case HouseCard::Kind::MonsterToHatch:
                paintEgg(sb, r, tint);
                break;
            case HouseCard::Kind::Worksheets:
                MenuArt::PaintPencilSheet(sb, r, tint);
                break;
        }
    };
    headline = &AddChild<Label>("Headline");
    headline->BestFit = true;
    headline->Wrap = true;
    headline->MaxSize = tall ? 64 : 46;
    headline->TextColor = Color::White();
    detail = &AddChild<Label>("Detail");
    detail->BestFit = true;
    detail->MaxSize = tall ? 52 : 36;
    detail->TextColor = Color::White();
    // Grown-ups should see at a glance that this is the game talking about itself.
    badge = &AddChild<Label>("Badge");
    badge->Place({1, 0}, {1, 0}, {-20, 6}, {260, tall ? 44.0f : 32.0f});
    badge->BestFit = true;
    badge->MaxSize = 28;
    badge->H = HAlign::Right;
    badge->TextColor = Color::White().WithAlpha(0.85f);
    // Must come after the picture, headline and detail exist, since layout writes through their
    // pointers; the badge is placed above and takes no part in it.
    layout();
}

// Anchors are fractions of the card, so one set of numbers serves each size of a form. Tall: the
// picture ends at 0.5 of the height and the text starts at 0.52. Otherwise the picture ends at
// 0.18 of the width and the text starts at 0.2.
void HouseCardView::layout() {
    if (tall) {
        picture->AnchorMin = {0.3f, 0.08f};
        picture->AnchorMax = {0.7f, 0.5f};
        headline->AnchorMin = {0.06f, 0.52f};
        headline->AnchorMax = {0.94f, 0.76f};
        detail->AnchorMin = {0.06f, 0.76f};
        detail->AnchorMax = {0.94f, 0.94f};
    } else {
        picture->AnchorMin = {0.02f, 0.1f};
        picture->AnchorMax = {0.18f, 0.9f};
        headline->AnchorMin = {0.2f, 0.2f};
        headline->AnchorMax = {0.97f, 0.58f};
        detail->AnchorMin = {0.2f, 0.6f};
        detail->AnchorMax = {0.97f, 0.92f};
    }
    // The casts give the braced list a single element type; a mix of ShapeView and Label pointers
    // would not compile.
    for (View* v : {static_cast<View*>(picture), static_cast<View*>(headline), static_cast<View*>(detail)}) {
        v->OffsetMin = {};
        v->OffsetMax = {};
    }
}

void HouseCardView::Show(const HouseCard& c) {
    card = c;
    face->FillColor = faceOf(card.CardKind);
    MenuStringManager& strings = MenuStringManager::Instance();
    headline->SetText(strings.GetString(card.HeadlineKey));
    // The detail is shown as it stands, while the headline is a key to look up.
    detail->SetText(card.Detail);
    badge->SetText(strings.GetString("HOUSE_AD_BADGE"));
}

}  // namespace hm
