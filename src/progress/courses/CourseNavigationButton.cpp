/*
 * Draws one course as a tappable tile of stacked layers and reports a tap with the course's index.
 * The constructor creates the fixed layers once; SetUp then switches them on or off from a
 * CourseButtonLook and builds a monster figure if the look asks for one, so a button can be set up
 * again for another course. The figure is the only child made and destroyed after construction.
 * SetMonsterSorting moves it between two sorting layers, and the remembered state carries over to
 * figures made later.
 */
#include "progress/courses/CourseNavigationButton.h"

#include "art/Palette.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

ShapeView& part(View& parent, const char* name, Vec2 anchorMin, Vec2 anchorMax) {
    return ShapeView::AddPainterLayer(parent, name, anchorMin, anchorMax);
}

// On a button the figure fills about half its height.
constexpr float FIGURE_HEIGHT_SHARE = 0.5f;

}  // namespace

CourseNavigationButton::CourseNavigationButton() : PushButton("CourseNavigationButton") {
    RaycastTarget = true;
    ShapeView& plate = part(*this, "NotClearedImage", {0.06f, 0.06f}, {0.94f, 0.94f});
    plate.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // The shadow is the same shape 8 units lower and has to be filled first, so that the card
        // covers all but its lower rim.
        sb.FillRoundedRect(r.X, r.Y + 8, r.W, r.H, CornerRadii::All(r.W * 0.22f), palette::SHADOW * tint);
        sb.FillRoundedRect(r.X, r.Y, r.W, r.H, CornerRadii::All(r.W * 0.22f), palette::CARD * tint);
    };
    NotClearedImage = &plate;
    ShapeView& cleared = part(*this, "ClearedImage", {0.06f, 0.06f}, {0.94f, 0.94f});
    cleared.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        sb.FillRoundedRect(r.X, r.Y, r.W, r.H, CornerRadii::All(r.W * 0.22f), palette::LEAF_PALE * tint);
        sb.StrokeRoundedRect(r.X, r.Y, r.W, r.H, CornerRadii::All(r.W * 0.22f), 5, palette::LEAF * tint);
    };
    ClearedImage = &cleared;
    ShapeView& focus = part(*this, "FocusedImage", {0.0f, 0.0f}, {1.0f, 1.0f});
    focus.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        sb.StrokeRoundedRect(r.X + 4, r.Y + 4, r.W - 8, r.H - 8, CornerRadii::All(r.W * 0.25f), 9,
                             palette::CORAL * tint);
    };
    FocusedImage = &focus;
    ShapeView& shadow = part(*this, "ShadowImage", {0.2f, 0.6f}, {0.8f, 0.72f});
    shadow.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        sb.FillEllipse(r.Center(), r.W * 0.5f, r.H * 0.5f, palette::BROWN.WithAlpha(0.16f) * tint);
    };
    ShadowImage = &shadow;
    ShapeView& egg = part(*this, "EggImage", {0.3f, 0.16f}, {0.7f, 0.68f});
    egg.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const Vec2 c = r.Center();
        // The edge ellipse sits slightly lower than the shell over it, which leaves a rim at the
        // sides and below but none on top. With a height of 100 the edge runs from 6 to 102 and
        // the shell from 5 to 95.
        sb.FillEllipse({c.X, c.Y + r.H * 0.04f}, r.W * 0.5f, r.H * 0.48f, palette::SHELL_EDGE * tint);
        sb.FillEllipse(c, r.W * 0.46f, r.H * 0.45f, palette::CREAM * tint);
        sb.FillCircle({c.X - r.W * 0.12f, c.Y - r.H * 0.12f}, r.W * 0.1f,
                      palette::GRAPE.WithAlpha(0.7f) * tint);
        sb.FillCircle({c.X + r.W * 0.16f, c.Y + r.H * 0.08f}, r.W * 0.08f,
                      palette::GRAPE.WithAlpha(0.7f) * tint);
    };
    EggImage = &egg;
    NumberText = &AddChild<Label>("NumberText");
    NumberText->AnchorMin = {0.08f, 0.72f};
    NumberText->AnchorMax = {0.92f, 0.94f};
    NumberText->OffsetMin = NumberText->OffsetMax = {};
    NumberText->BestFit = true;
    NumberText->MaxSize = 48;
    NumberText->TextColor = palette::BROWN;
    ShapeView& medal = part(*this, "Medal", {0.66f, 0.02f}, {0.96f, 0.24f});
    medal.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        // Both radii come from the width, so the medal stays round whatever the height of its
        // layer.
        sb.FillCircle(r.Center(), r.W * 0.5f, palette::KEY_EDGE * tint);
        sb.FillCircle(r.Center(), r.W * 0.4f, palette::GOLD * tint);
    };
    Medal = &medal;
    // The plate stays in tree order under the number and the egg; the medal sits over the figure.
    Medal->SetDrawLayer(SORTING_LAYER_NAME, MEDAL_SORTING_ORDER);
}

void CourseNavigationButton::SetUp(const CourseButtonParam& param, const CourseButtonLook& look) {
    Param = param;
    Look = look;
    IsHidden = look.Hidden;
    CourseIndex = param.Param.CourseEntry.NormalCourseIndex;
    NumberText->Text = look.NumberText;
    // A hidden button keeps its place but takes no taps: it is neither interactable nor a raycast
    // target.
    SetInteractable(!IsHidden);
    RaycastTarget = !IsHidden;
    // The plates, medal, focus ring, egg and figure follow their own flags and not Hidden, so a
    // look for a hidden button must have these switched off as well.
    NotClearedImage->SetActive(look.NotCleared);
    ClearedImage->SetActive(look.Cleared);
    NumberText->SetActive(!IsHidden);
    Medal->SetActive(look.Medal);
    FocusedImage->SetActive(look.Focused);
    // Has to come before the early return below, or a button set up again without a figure would
    // still show the previous course's monster. The pointer doesn't own the view, so it is cleared
    // along with it.
    if (figure) {
        figure->Destroy();
        figure = nullptr;
    }
    ShadowImage->SetActive(!IsHidden);
    EggImage->SetActive(look.Egg);
    if (!look.Figure) return;
    const MonsterManager& monsters = MonsterManager::Instance();
    const std::string& key = param.Param.CourseEntry.Monster;
    std::unique_ptr<SkeletonView> view = monsters.CreateMonsterView(key);
    // The scale is chosen per monster for a target height of half of BUTTON_SIZE, so figures of
    // different natural sizes come out alike.
    const float scale = monsters.ScaleForHeight(key, BUTTON_SIZE * FIGURE_HEIGHT_SHARE);
    monsters.ApplyTransformToMonsterAnimaton(key, view->GetSkeleton(), look.Record);
    // 0.66 is the middle of the shadow layer, which runs from 0.6 to 0.72, so figure and shadow
    // stay together at any button size. The view's own rect is just 10 by 10 units; the visible
    // size comes from LocalScale.
    view->AnchorMin = view->AnchorMax = {0.5f, 0.66f};
    view->OffsetMin = {-5, -5};
    view->OffsetMax = {5, 5};
    view->LocalScale = {scale, scale};
    // Ownership passes to the shadow's parent, and `figure` keeps a plain pointer to the adopted
    // view.
    figure = &ShadowImage->Parent()->Adopt(std::move(view));
    // A new figure knows nothing of earlier calls, so the last panel state is applied to it again.
    SetMonsterSorting(panelShown);
}

// The state is stored even while there is no figure, because SetUp reads it when it creates one.
void CourseNavigationButton::SetMonsterSorting(bool shown) {
    panelShown = shown;
    if (figure)
        figure->SetSorting(shown ? SORTING_LAYER_NAME : SORTING_LAYER_NAME_WHEN_HIDDEN,
                           shown ? MONSTER_SORTING_ORDER : MONSTER_SORTING_ORDER_WHEN_HIDDEN);
}

void CourseNavigationButton::OnClicked() {
    PushButton::OnClicked();
    // The callback is optional, and the hidden check also covers a click that arrives without
    // passing through the raycast.
    if (!IsHidden && OnCoursePressed) OnCoursePressed(CourseIndex);
}

}  // namespace hm
