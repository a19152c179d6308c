/*
 * Builds the card once in the constructor and from then on changes only its texts and visibility.
 * The texts and the banner are placed from the top edge, the three buttons from the bottom edge,
 * and the public pointers give access to them afterwards. SetUp fills the card from a course and
 * its prepared texts, while ShowEmpty puts it into the state for a grade without courses. Either
 * may follow the other, because each sets every part that the other changes.
 */
#include "progress/courses/CourseDetailDialog.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "shell/RoundedButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// Where the course number meets its "/37", a little right of the centre: the number is set larger.
constexpr float COURSE_NO_JOIN_X = 16;

// `at` is the label's centre, measured from the middle of the card's top edge. fontSize is an
// upper limit: with BestFit on, a longer string is set smaller to stay inside `size`.
Label& text(View& parent, const char* name, Vec2 at, Vec2 size, float fontSize) {
    Label& l = parent.AddChild<Label>(name);
    l.Place({0.5f, 0.0f}, {0.5f, 0.5f}, at, size);
    l.BestFit = true;
    l.MaxSize = fontSize;
    l.TextColor = palette::BROWN;
    return l;
}

// The lambda captures the flag by value, so it can outlive this call. In a rect 60 wide and 65
// high at the origin, the right arrow has its tip at (60, 32.5) and its back corners at (0, 0) and
// (0, 65).
RoundedButton::IconPainter arrow(bool pointsRight) {
    return [pointsRight](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        const float tip = pointsRight ? r.X + r.W : r.X, back = pointsRight ? r.X : r.X + r.W;
        sb.FillPolygon({{tip, r.Y + r.H * 0.5f}, {back, r.Y}, {back, r.Y + r.H}}, palette::BROWN * tint);
    };
}

}  // namespace

CourseDetailDialog::CourseDetailDialog() : View("CourseDetailDialog") {
    ShapeView& card = AddChild<ShapeView>("Card");
    card.Stretch();
    card.FillColor = palette::PLATE;
    card.Radii = CornerRadii::All(48);
    card.ShadowSize = 12;
    // "21/37" reads as one figure: the number ends where the count begins, whatever their widths.
    CourseNoText = &text(*this, "CourseNoText", {}, {200, 100}, 80);
    // Replaces the centred placing from text(): with the pivot on the right edge the number grows
    // leftwards from x = 16, and the count, with its pivot on the left edge, grows rightwards from
    // the same x.
    CourseNoText->Place({0.5f, 0.0f}, {1.0f, 0.5f}, {COURSE_NO_JOIN_X, 75}, {200, 100});
    CourseNoText->H = HAlign::Right;
    CourseNoText->ProportionalFigures = true;
    TotalCourseNoText = &text(*this, "TotalCourseNoText", {}, {160, 80}, 52);
    TotalCourseNoText->Place({0.5f, 0.0f}, {0.0f, 0.5f}, {COURSE_NO_JOIN_X, 85}, {160, 80});
    TotalCourseNoText->H = HAlign::Left;
    TotalCourseNoText->ProportionalFigures = true;
    TitleText = &text(*this, "TitleText", {0, 190}, {860, 110}, 76);
    SubTitleText = &text(*this, "SubTitleText", {0, 285}, {860, 80}, 52);
    CourseCountText = &text(*this, "CourseCountText", {0, 360}, {600, 60}, 40);
    ShapeView& banner = AddChild<ShapeView>("CompletedBanner");
    banner.Place({1.0f, 0.0f}, {0.5f, 0.5f}, {-120, 70}, {190, 70});
    banner.FillColor = palette::GOLD;
    // Half of the height of 70, which rounds both ends fully; the two values have to change
    // together.
    banner.Radii = CornerRadii::All(35);
    Label& cleared = banner.AddChild<Label>("Caption", MenuStringManager::Instance().GetString("CLEARED"));
    cleared.Stretch(8, 6, 8, 6);
    cleared.BestFit = true;
    cleared.MaxSize = 40;
    CompletedBanner = &banner;
    PrevCourseButton = &AddChild<RoundedButton>("PrevCourseButton", "", palette::KEY_FACE);
    PrevCourseButton->Place({0.0f, 1.0f}, {0.5f, 0.5f}, {110, -100}, {150, 130});
    PrevCourseButton->SetIcon(arrow(false), {0.3f, 0.25f}, {0.7f, 0.75f});
    NextCourseButton = &AddChild<RoundedButton>("NextCourseButton", "", palette::KEY_FACE);
    NextCourseButton->Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-110, -100}, {150, 130});
    NextCourseButton->SetIcon(arrow(true), {0.3f, 0.25f}, {0.7f, 0.75f});
    StartButton = &AddChild<RoundedButton>(
        "StartButton", MenuStringManager::Instance().GetString("COURSE_UI_START"), palette::CORAL);
    StartButton->Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0, -100}, {420, 140});
    GetAnimator().AddState(Clips::ShrinkAndSwell());
}

void CourseDetailDialog::SetUp(const CourseParam& course, const CourseDetailText& t) {
    Shown = course;
    MenuStringManager& strings = MenuStringManager::Instance();
    CourseNoText->Text = t.CourseNo;
    TotalCourseNoText->Text = t.TotalCourseNo;
    // Title and subtitle arrive as string keys and are looked up on each call, whereas the two
    // numbers arrive as finished text.
    TitleText->Text = strings.GetString(t.TitleKey);
    SubTitleText->Text = strings.GetString(t.SubTitleKey);
    CompletedBanner->SetActive(t.CompletedBanner);
    // std::stoi throws on text that doesn't begin with a number, so CourseCount must hold one even
    // for a course never played.
    SetCourseTitlePostfix(std::stoi(t.CourseCount));
    // ShowEmpty switches the button off, so a card that showed an empty grade needs it back on.
    StartButton->SetActive(true);
}

void CourseDetailDialog::SetCourseTitlePostfix(int count) {
    MenuStringManager& strings = MenuStringManager::Instance();
    CourseCountText->Text = strings.GetString("COURSE_UI_PLAYED") + " " + std::to_string(count) + " " +
                            strings.GetString("TIMES");
}

void CourseDetailDialog::ShowEmpty(int total) {
    // Resets to a default CourseParam, so Shown doesn't go on naming the course displayed before.
    Shown = {};
    CourseNoText->Text = "";
    TotalCourseNoText->Text = "/" + std::to_string(total);
    TitleText->Text = MenuStringManager::Instance().GetString("COURSE_UI_NO_COURSES");
    SubTitleText->Text = "";
    CourseCountText->Text = "";
    CompletedBanner->SetActive(false);
    StartButton->SetActive(false);
}

}  // namespace hm
