// [SECTION] palette and helpers
// [SECTION] pieces: paper, keys, slider, energy ball, list rows
// [SECTION] the scene
#include "GalleryScene.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "art/EnergyBallLook.h"
#include "art/Palette.h"
#include "art/ParticlePresets.h"
#include "art/SquaredPaper.h"
#include "core/Log.h"
#include "core/Resources.h"
#include "engine/Button.h"
#include "engine/DrawContext.h"
#include "engine/Engine.h"
#include "engine/ScrollList.h"
#include "engine/ScrollListDataSource.h"
#include "engine/Slider.h"
#include "engine/lines/LineView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/text/ReadingLayout.h"

namespace hm {
namespace {

// [SECTION] palette and helpers

constexpr float PI = std::numbers::pi_v<float>;
using namespace palette;

// Adds a child of type T and places its top left corner relative to the parent's. The name goes to
// T's constructor first, followed by the extra arguments in order, so a T used here must take its
// name as the first parameter.
template <typename T = View, typename... Args>
T& placed(View& parent, Vec2 topLeft, Vec2 size, std::string name, Args&&... args) {
    T& v = parent.AddChild<T>(std::move(name), std::forward<Args>(args)...);
    v.Place({0, 0}, {0, 0}, topLeft, size);
    return v;
}

// Covers only the settings most labels here share. Callers set wrapping, vertical alignment,
// outline or rotation on the returned label afterwards.
Label& label(View& parent, const std::string& name, const std::string& text, Vec2 topLeft, Vec2 size,
             float fontSize, Color color = BROWN, HAlign h = HAlign::Center) {
    Label& l = placed<Label>(parent, topLeft, size, name);
    l.Text = text;
    l.FontSize = fontSize;
    l.TextColor = color;
    l.H = h;
    return l;
}

// The corner radius follows the width alone: a card 960 wide gets 38.4, one 420 wide gets 16.8,
// whatever their heights.
ShapeView& card(View& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
    ShapeView& c = placed<ShapeView>(parent, topLeft, size, name);
    c.FillColor = Color::White();
    c.Radii = CornerRadii::All(size.X * 0.04f);
    c.ShadowSize = 10;
    c.ShadowOffset = {0, 10};
    return c;
}

// [SECTION] pieces

// A raised key: a darker lower edge under the face; pressing moves face and caption down onto it.
class GalleryKey final : public Button {
public:
    // Height kept free below the raised face. The number keys add it to their height, so a 150 key
    // is 162 tall and its face stays square. The start button does not, so its 140 leaves a face
    // 128 tall.
    static constexpr float EDGE = 12;

    GalleryKey(std::string name, std::string text, float fontSize, Color face, Color edge, Color pressedFace,
               Color textColor)
        : Button(std::move(name)), face(face), edge(edge), pressedFace(pressedFace) {
        RaycastTarget = true;
        caption = &AddChild<Label>("Caption", std::move(text));
        // The bottom inset centres the caption on the face; without it the text would sit half an
        // edge too low.
        caption->Stretch(0, 0, 0, EDGE);
        caption->FontSize = fontSize;
        caption->TextColor = textColor;
    }
    // Shows the pressed look without a touch (the gallery shows both states side by side).
    void ShowPressed(bool p) {
        // Must be set before the call, because OnPressedChanged ignores its argument and reads the
        // state through isDown().
        forcedPressed = p;
        OnPressedChanged(p);
    }
    void Draw(DrawContext& ctx) override {
        ShapeBuilder sb(ctx.List());
        sb.SetTransform(ctx.Transform());
        sb.SetClip(ctx.Clip());
        const Rect r = LocalRect();
        const float radius = std::min(r.W, r.H) * 0.22f;
        // A pressed face moves down by 12 * 0.6 = 7.2, which leaves 4.8 of the edge showing.
        // OnPressedChanged moves the caption by the same product, so change both together or the
        // text slides off its place on the face.
        const float down = isDown() ? EDGE * 0.6f : 0.0f;
        sb.FillRoundedRect(r.X, r.Y + 6, r.W, r.H - 6, CornerRadii::All(radius),
                           ctx.Tinted(BROWN.WithAlpha(0.10f)));
        // The edge is painted at a fixed place and the face over it, so only the strip below the
        // face remains visible and it narrows as the face moves down.
        sb.FillRoundedRect(r.X, r.Y + EDGE, r.W, r.H - EDGE, CornerRadii::All(radius), ctx.Tinted(edge));
        sb.FillRoundedRect(r.X, r.Y + down, r.W, r.H - EDGE, CornerRadii::All(radius),
                           ctx.Tinted(isDown() ? pressedFace : face));
        // A soft highlight along the top of the face.
        sb.FillRoundedRect(r.X + radius * 0.6f, r.Y + down + 8, r.W - radius * 1.2f, 10, CornerRadii::All(5),
                           ctx.Tinted(Color::White().WithAlpha(0.35f)));
    }

protected:
    // On a key held down by ShowPressed, the caption stays lowered after a real touch ends,
    // because isDown() is still true then.
    void OnPressedChanged(bool) override { caption->LocalPosition = {0, isDown() ? EDGE * 0.6f : 0.0f}; }

private:
    bool isDown() const { return forcedPressed || IsPressedInside(); }
    Color face, edge, pressedFace;
    Label* caption = nullptr;
    bool forcedPressed = false;
};

// The volume slider of the settings screen, drawn with the key colours.
class GallerySlider final : public Slider {
public:
    using Slider::Slider;
    void Draw(DrawContext& ctx) override {
        ShapeBuilder sb(ctx.List());
        sb.SetTransform(ctx.Transform());
        sb.SetClip(ctx.Clip());
        const Rect r = LocalRect();
        const float cy = r.Y + r.H / 2, th = 18, knob = r.H * 0.42f;
        // The knob's centre travels between points one knob radius inside each end, so the knob
        // stays within the view at values 0 and 1. For a 290 by 64 slider the radius is 26.88, the
        // centre runs from 26.88 to 263.12, and a value of 0.65 puts it at about 180.4.
        const float x0 = r.X + knob, x1 = r.X + r.W - knob;
        const float kx = x0 + (x1 - x0) * Value();
        sb.FillRoundedRect(x0 - th / 2, cy - th / 2, x1 - x0 + th, th, CornerRadii::All(th / 2),
                           ctx.Tinted(TRACK));
        // At value 0 the fill is still 18 wide, a full circle made of its two round ends, but the
        // larger knob painted afterwards covers it.
        sb.FillRoundedRect(x0 - th / 2, cy - th / 2, kx - x0 + th, th, CornerRadii::All(th / 2),
                           ctx.Tinted(GREEN));
        sb.FillCircle({kx, cy + 5}, knob, ctx.Tinted(SHADOW));
        sb.FillCircle({kx, cy + 3}, knob, ctx.Tinted(KEY_EDGE));
        sb.FillCircle({kx, cy}, knob - 3, ctx.Tinted(KEY_FACE));
    }
};

// The blank of a question: a soft green square with a focus ring pulsing 0.8 → 1.0 alpha.
class BlankBox final : public View {
public:
    using View::View;
    void Update(float dt) override { time += dt; }
    void Draw(DrawContext& ctx) override {
        ShapeBuilder sb(ctx.List());
        sb.SetTransform(ctx.Transform());
        sb.SetClip(ctx.Clip());
        const Rect r = LocalRect();
        const float radius = r.W * 0.16f;
        sb.FillRoundedRect(r.X, r.Y, r.W, r.H, CornerRadii::All(radius), ctx.Tinted(BLANK_FILL));
        // The sine completes one turn per unit of time, so the ring pulses once a second when dt
        // is in seconds.
        const float pulse = 0.9f + 0.1f * std::sin(time * 2 * PI);
        // The inset of 3 is half the stroke width. The radius shrinks by the same 3, which keeps
        // the ring's corners concentric with those of the fill.
        sb.StrokeRoundedRect(r.X + 3, r.Y + 3, r.W - 6, r.H - 6, CornerRadii::All(radius - 3), 6,
                             ctx.Tinted(GREEN.WithAlpha(pulse)));
    }

private:
    float time = 0;
};

// An energy ball flying an arc again and again, with a glow, a sparkle trail and a burst where it
// lands. The trail and burst live in the parent's space so they stay behind as the ball moves.
class EnergyBallDemo final : public View {
public:
    static constexpr float FLIGHT = 1.6f;
    static constexpr float PAUSE = 0.4f;

    EnergyBallDemo(std::string name, Vec2 from, Vec2 to, ParticleSystem& trail, ParticleSystem& burst)
        : View(std::move(name)), from(from), to(to), trail(trail), burst(burst) {}

    void Update(float dt) override {
        time += dt;
        // One cycle is 1.6 of flight plus 0.4 of pause. At time 5.1, local is 1.1, so the ball is
        // in flight, and round is 2, the number of cycles completed.
        const float cycle = FLIGHT + PAUSE;
        const float local = std::fmod(time, cycle);
        const int round = static_cast<int>(time / cycle);
        // lastRound starts at -1, so the first update already counts as a new round and starts the
        // trail for the first flight as well.
        if (round != lastRound) {
            lastRound = round;
            trail.Play();
        }
        if (local <= FLIGHT) {
            const float c = local / FLIGHT;
            // Smoothstep easing: the ball starts and ends its path with zero speed. A quarter of
            // the way through the flight, s is 3 * 0.0625 - 2 * 0.015625 = 0.156.
            const float s = 3 * c * c - 2 * c * c * c;
            // The arc is a straight line lifted by a sine of the eased value, so it meets both end
            // points exactly and peaks 70 above the line halfway. From {90, 330} to {520, 318} the
            // top is at {305, 254}. The lift is negative because y grows downwards.
            pos = Lerp(from, to, s) + Vec2{0, -std::sin(s * PI) * 70};
            trail.Emitter().SetOrigin(pos);
            visible = true;
            landed = false;
        } else {
            // Update keeps coming here throughout the pause. The flag lets the trail stop and the
            // burst play once per landing, and the flight branch clears it for the next round.
            if (!landed) {
                landed = true;
                trail.Stop();
                burst.Origin = to;
                burst.Play();
            }
            visible = false;
        }
    }
    void Draw(DrawContext& ctx) override {
        if (!visible) return;
        ShapeBuilder sb(ctx.List());
        sb.SetTransform(ctx.Transform());
        sb.SetClip(ctx.Clip());
        EnergyBallLook::Draw(sb, pos, 30, ctx.Tint());
    }

private:
    Vec2 from, to, pos;
    // Borrowed, not owned: both systems must stay alive as long as this view is updated.
    ParticleSystem& trail;
    ParticleSystem& burst;
    float time = 0;
    int lastRound = -1;
    // visible starts false, so a Draw before the first Update paints nothing while pos has not
    // been computed.
    bool visible = false, landed = false;
};

// A rig posed by the skeleton runtime, its origin at the bottom centre of the view.
class SkeletonDemo final : public View {
public:
    SkeletonDemo(std::string name, std::shared_ptr<const SkeletonData> data, float scale)
        : View(std::move(name)), skeleton(std::move(data)), scale(scale) {}
    Skeleton& Rig() { return skeleton; }
    void Update(float dt) override { skeleton.Update(dt); }
    void Draw(DrawContext& ctx) override {
        ShapeBuilder sb(ctx.List());
        sb.SetTransform(ctx.Transform());
        sb.SetClip(ctx.Clip());
        const Rect r = LocalRect();
        // The scale acts on the rig's own coordinates and the translation then moves its origin.
        // In a 180 by 240 view with r at zero, that origin lands at {90, 240} for any scale, so
        // resizing the rig keeps its foot in place.
        const Affine toLocal = Affine::Translate(r.X + r.W / 2, r.Y + r.H) * Affine::ScaleBy(scale, scale);
        skeleton.Draw(sb, toLocal, ctx.Tint());
    }

private:
    Skeleton skeleton;
    float scale;
};

// The texts are borrowed pointers. They point at string literals here, which live as long as the
// program; text built at run time would have to outlive the rows and any cell holding a copy.
struct CourseRow {
    const char* Grade;
    const char* Title;
    Color Accent;
    int Stars;
};

const std::vector<CourseRow> COURSE_ROWS = {
    {"1", "たしざん 5まで", CORAL, 3}, {"1", "ひきざん 5まで", CORAL, 2},   {"2", "くりあがり", SKY, 3},
    {"2", "九九 2のだん", SKY, 1},     {"3", "ひっさん たしざん", LEAF, 2}, {"3", "わりざん", LEAF, 0},
    {"4", "しょうすう", GRAPE, 1},     {"4", "ぶんすう", GRAPE, 0},         {"5", "Mixed review", CORAL, 0},
    {"6", "Challenge", SKY, 0},
};

// The constructor builds the labels once, Bind swaps in the contents of a row, and Draw paints the
// card, circle and stars behind them from the bound copy.
class CourseCell final : public View {
public:
    explicit CourseCell(std::string name) : View(std::move(name)) {
        grade = &AddChild<Label>("Grade");
        // Centred 52 from the left edge and halfway down, the same point as the circle in Draw.
        // Move both together.
        grade->Place({0, 0.5f}, {0.5f, 0.5f}, {52, 0}, {64, 64});
        grade->FontSize = 38;
        grade->TextColor = Color::White();
        title = &AddChild<Label>("Title");
        title->AnchorMin = {0, 0};
        title->AnchorMax = {1, 1};
        // Keeps the title clear of what Draw paints: the circle ends 82 from the left, and the
        // first star begins 115 from the right edge.
        title->OffsetMin = {100, 0};
        title->OffsetMax = {-120, 0};
        title->H = HAlign::Left;
        title->FontSize = 42;
        title->BestFit = true;
        title->MinSize = 30;
        title->MaxSize = 42;
    }
    void Bind(const CourseRow& row) {
        // A cell can come back from the list with another row's contents, so Bind has to replace
        // everything that differs between rows.
        data = row;
        grade->Text = row.Grade;
        title->Text = row.Title;
    }
    void Draw(DrawContext& ctx) override {
        ShapeBuilder sb(ctx.List());
        sb.SetTransform(ctx.Transform());
        sb.SetClip(ctx.Clip());
        const Rect r = LocalRect();
        sb.FillRoundedRect(r.X + 8, r.Y + 6, r.W - 16, r.H - 12, CornerRadii::All(22), ctx.Tinted(CARD));
        sb.FillCircle({r.X + 52, r.Y + r.H / 2}, 30, ctx.Tinted(data.Accent));
        for (int i = 0; i < 3; ++i) {
            const Vec2 c{r.X + r.W - 100 + static_cast<float>(i) * 34, r.Y + r.H / 2};
            // Stars counts filled stars from the left: 2 fills indexes 0 and 1 and leaves the
            // third empty, while 3 fills the row.
            sb.FillStar(c, 15, 7, 5, 0, ctx.Tinted(i < data.Stars ? KEY_EDGE : STAR_EMPTY));
        }
    }

private:
    Label* grade = nullptr;
    Label* title = nullptr;
    CourseRow data{"", "", CORAL, 0};
};

class CourseRows final : public ScrollListDataSource {
public:
    int GetNumberOfCells(ScrollList&) override { return static_cast<int>(COURSE_ROWS.size()); }
    // Ten rows of 100 make 1000, while the list is 362 tall inside its card (390 less 14 at the
    // top and bottom), so there is something to scroll.
    float GetCellSize(ScrollList&, int) override { return 100; }
    View& GetCellView(ScrollList& list, int i) override {
        CourseCell& cell = list.DequeueOrCreate<CourseCell>("course", "Course");
        cell.Bind(COURSE_ROWS[static_cast<size_t>(i)]);
        return cell;
    }
};

// A cream egg with spots in the accent colour.
void paintEgg(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    // w is half the egg's width: in a view 190 wide it is 87.4, so the egg measures 174.8 across.
    // The spots and the shine are placed as fractions of w and h, but the spots' radii are fixed
    // and do not scale with the view.
    const float cx = r.X + r.W / 2, top = r.Y + 6, bottom = r.Y + r.H - 6, w = r.W * 0.46f;
    const float h = bottom - top;
    Path egg;
    // Four curves run from the top down the right side and back up the left. At the widest points,
    // 66 % of the way down, the handles on both sides share the x of the point, which makes the
    // joins smooth. The halves mirror each other, so a change on one side needs its twin.
    egg.MoveTo({cx, top})
        .CubicTo({cx + w * 0.75f, top}, {cx + w, top + h * 0.55f}, {cx + w, top + h * 0.66f})
        .CubicTo({cx + w, top + h * 0.9f}, {cx + w * 0.55f, bottom}, {cx, bottom})
        .CubicTo({cx - w * 0.55f, bottom}, {cx - w, top + h * 0.9f}, {cx - w, top + h * 0.66f})
        .CubicTo({cx - w, top + h * 0.55f}, {cx - w * 0.75f, top}, {cx, top})
        .Close();
    // Each colour is multiplied by the tint passed in; one left out would ignore the tint of the
    // view.
    sb.FillEllipse({cx, bottom + 2}, w * 0.9f, 14, SHADOW * tint);
    sb.FillPath(egg, CREAM * tint);
    sb.FillEllipse({cx - w * 0.35f, top + h * 0.62f}, 22, 17, SKY * tint);
    sb.FillEllipse({cx + w * 0.4f, top + h * 0.45f}, 15, 12, SKY * tint);
    sb.FillEllipse({cx + w * 0.15f, top + h * 0.8f}, 18, 13, SKY * tint);
    sb.FillEllipse({cx - w * 0.1f, top + h * 0.3f}, 11, 9, SKY * tint);
    sb.StrokePath(egg, 5, SHELL_EDGE * tint);
    // A shine on the upper left.
    sb.StrokePolyline({{cx - w * 0.55f, top + h * 0.5f},
                       {cx - w * 0.5f, top + h * 0.34f},
                       {cx - w * 0.3f, top + h * 0.17f}},
                      {7, 9, 5}, Color::White().WithAlpha(0.7f) * tint);
}

void paintShapes(ShapeBuilder& sb, const Rect& r, const Color& tint) {
    const float y = r.Y + 120;
    const float step = r.W / 5;
    // Centre of column i out of five equal ones. At a width of 960 a column is 192 wide and the
    // centres are 96, 288, 480, 672 and 864.
    auto cx = [&](int i) { return r.X + step * (static_cast<float>(i) + 0.5f); };
    sb.FillCircle({cx(0), y}, 62, SKY * tint);
    sb.FillCircle({cx(0) - 18, y - 20}, 14, Color::White().WithAlpha(0.5f) * tint);
    sb.FillStar({cx(1), y + 4}, 70, 31, 5, 0, CORAL * tint);
    Path heart;
    const float hx = cx(2), hy = y - 30;
    // Starts at the notch between the lobes, goes round the left one to the tip at hy + 92, then
    // returns up the right side as its mirror image.
    heart.MoveTo({hx, hy + 8})
        .CubicTo({hx, hy - 30}, {hx - 62, hy - 30}, {hx - 62, hy + 14})
        .CubicTo({hx - 62, hy + 48}, {hx - 18, hy + 70}, {hx, hy + 92})
        .CubicTo({hx + 18, hy + 70}, {hx + 62, hy + 48}, {hx + 62, hy + 14})
        .CubicTo({hx + 62, hy - 30}, {hx, hy - 30}, {hx, hy + 8})
        .Close();
    sb.FillPath(heart, PINK * tint);
    // A timer ring: the track and 70 % of it filled.
    sb.StrokeCircle({cx(3), y}, 52, 20, LEAF_PALE * tint);
    // Begins at the top, -PI / 2, and sweeps 252 degrees clockwise, since y grows downwards. The
    // radii 42 and 62 match the track, a stroke 20 wide around radius 52.
    sb.FillArc({cx(3), y}, 42, 62, -PI / 2, -PI / 2 + 2 * PI * 0.7f, LEAF * tint);
    std::vector<Vec2> hex;
    for (int i = 0; i < 6; ++i)
        hex.push_back({cx(4) + std::cos(PI / 3 * static_cast<float>(i)) * 62,
                       y + std::sin(PI / 3 * static_cast<float>(i)) * 62});
    sb.FillPolygon(hex, GRAPE * tint);
    sb.StrokePolyline({{cx(4) - 26, y + 2}, {cx(4) - 6, y + 22}, {cx(4) + 28, y - 20}}, {12, 12, 12},
                      Color::White() * tint);
}

}  // namespace

// [SECTION] the scene

GalleryScene::GalleryScene(Engine& engine, Random& random) : courses(std::make_unique<CourseRows>()) {
    View& scene = engine.Root().AddChild<View>("Gallery");
    scene.Stretch();
    // Kept for the destructor, which searches below this view for the list.
    root = &scene;

    ShapeView& paper = scene.AddChild<ShapeView>("Paper");
    paper.Stretch();
    paper.FillColor = PAPER;
    paper.Painter = SquaredPaper::Paint;

    // Header: title, subtitle and the egg.
    label(scene, "Title", "ギャラリー", {80, 92}, {640, 130}, 104, BROWN, HAlign::Left);
    label(scene, "Subtitle", "Engine gallery: shapes, text and motion", {84, 222}, {720, 64}, 35, GREEN,
          HAlign::Left);
    // The egg is the skeleton rig breathing on its idle loop; without the rig, a painted one.
    std::shared_ptr<const SkeletonData> eggRig;
    // Only a DataError leads to the fallback: it is logged and eggRig stays null. Any other
    // exception leaves the constructor.
    try {
        eggRig = SkeletonData::Load("Egg");
    } catch (const DataError& e) {
        Log::Error(std::string("Gallery: ") + e.what());
    }
    // A rig that loads but has no "Idle" animation also gets the painted egg. The null test must
    // come first, as it guards the lookup.
    if (eggRig && eggRig->FindAnimation("Idle")) {
        SkeletonDemo& egg = placed<SkeletonDemo>(scene, {820, 58}, {180, 240}, "Egg", eggRig, 0.82f);
        egg.Rig().SetAnimation(0, "Idle", true);
    } else {
        ShapeView& egg = placed<ShapeView>(scene, {800, 60}, {190, 240}, "Egg");
        egg.Fill = false;
        egg.Painter = paintEgg;
    }

    // The plate: a letter with its reading, an equation with an answered blank, a sum rule drawn.
    ShapeView& plate = card(scene, "Plate", {60, 330}, {960, 480});
    {
        const float letterW = 180;
        const Vec2 centre{190, 262};
        View& letter = placed(plate, centre - Vec2{letterW / 2, letterW / 2}, {letterW, letterW}, "Letter");
        Label& kanji = label(letter, "LetterText", "算", {0, 0}, {letterW, letterW}, 168);
        (void)kanji;
        const std::vector<std::string> reading = {"さ", "ん"};
        // The loop below indexes reading by cell, so it relies on getting no more cells than the
        // count passed here.
        const auto cells = ReadingLayout::Compute(letterW, static_cast<int>(reading.size()));
        for (size_t i = 0; i < cells.size(); ++i) {
            const ReadingCell& c = cells[i];
            // Turns a cell centre, given relative to the middle of the letter, into a top left
            // corner. CenterUp counts upwards, hence the minus. With CenterX 120, CenterUp 60 and
            // Side 40, the corner would be {190, 10}.
            Label& r = label(letter, "Yomigana_Letter_" + std::to_string(i), reading[i],
                             {letterW / 2 + c.CenterX - c.Side / 2, letterW / 2 - c.CenterUp - c.Side / 2},
                             {c.Side, c.Side}, c.Side * 0.8f);
            (void)r;
        }
        const float y = 192, cell = 120;
        const char* parts[] = {"3", "+", "4", "="};
        // The boxes are 120 wide but only 106 apart, so neighbours overlap by 14 and the glyphs
        // sit closer: x is 350, 456, 562 and 668.
        for (int i = 0; i < 4; ++i)
            label(plate, std::string("Question_Letter_x") + std::to_string(i), parts[i],
                  {350 + static_cast<float>(i) * (cell - 14), y}, {cell, 140}, 118);
        // Carries on the same spacing as a fifth item, with 30 extra as a gap, which gives x =
        // 804.
        BlankBox& blank = placed<BlankBox>(plate, {350 + 4 * (cell - 14) + 30, y}, {140, 140}, "Blank");
        Label& answer = label(blank, "InputText", "7", {0, 0}, {140, 140}, 118, GREEN);
        (void)answer;

        // Placed at the plate's corner without a size, so the points of the line are plate
        // coordinates. The pen stroke below works the same way.
        LineView& rule = placed<LineView>(plate, {0, 0}, {0, 0}, "SumRule");
        rule.Line.SetPositions({{350, 366}, {900, 366}});
        rule.Line.WidthMultiplier = 7;
        rule.Line.StartColor = rule.Line.EndColor = BROWN;
        rule.Line.DrawGradually(1.2f);

        // A pen stroke circling the answer, as a child would on the scratch pad: many points, a
        // width per point, drawn gradually once the rule is down.
        LineView& pen = placed<LineView>(plate, {0, 0}, {0, 0}, "PenStroke");
        {
            // This is the middle of the blank: {804 + 70, 192 + 70} = {874, 262}. It repeats the
            // blank's layout numbers, so it has to follow if the blank moves.
            const Vec2 c{350 + 4 * (cell - 14) + 100, y + 70};
            std::vector<Vec2> pts;
            const int n = 40;
            // Runs to n inclusive, giving 41 points, so that t reaches 1 and the stroke gets its
            // full length.
            for (int i = 0; i <= n; ++i) {
                const float t = static_cast<float>(i) / n;
                // Starts at the upper left and turns 1.08 times round, so the end passes the start
                // by about 29 degrees, as a hand-drawn circle does. The wobble varies the radius
                // by up to 5 % either way.
                const float a = -2.2f + t * 2 * PI * 1.08f;
                const float wobble = 1.0f + 0.05f * std::sin(t * 17.0f);
                pts.push_back(c + Vec2{std::cos(a) * 96 * wobble, std::sin(a) * 88 * wobble});
            }
            pen.Line.SetPositions(std::move(pts));
        }
        // Pairs of position along the stroke and width factor. With the multiplier of 9, the line
        // swells from 2.7 to 9 by 15 % of its length, is 8.1 at 80 % and tapers to 1.8.
        pen.Line.WidthCurve = Curve{{0, 0.3f}, {0.15f, 1}, {0.8f, 0.9f}, {1, 0.2f}};
        pen.Line.WidthMultiplier = 9;
        pen.Line.StartColor = pen.Line.EndColor = CORAL;
        // Keeps the stroke hidden until the delayed call starts drawing it; otherwise the finished
        // circle would show first.
        pen.Line.Progress = 0;
        // The capture refers to the view itself, not to the local name, so the call can run after
        // this constructor has returned.
        pen.Invoke(0.9f, [&pen] { pen.Line.DrawGradually(0.8f); });

        label(plate, "Caption", "よみがなつきの もじ ・ Letters with readings", {40, 404}, {880, 56}, 36,
              BROWN.WithAlpha(0.7f));
    }

    // Shapes and particles.
    ShapeView& shapes = card(scene, "Shapes", {60, 850}, {960, 400});
    shapes.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) { paintShapes(sb, r, tint); };
    {
        // An evening-sky strip where the additive glow shows; on paper it would wash out.
        ShapeView& sky = placed<ShapeView>(shapes, {24, 236}, {912, 140}, "Sky");
        sky.Fill = false;
        sky.Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
            sb.FillRoundedRectGradient(r.X, r.Y, r.W, r.H, CornerRadii::All(28), DUSK_TOP * tint,
                                       DUSK_BOTTOM * tint);
            for (int i = 0; i < 14; ++i) {
                // The remainders scatter the stars without a random source, so they stay put from
                // one draw to the next. Star 7 lands at x = 30 + 917 % 850 = 97 and y = 18 + 371 %
                // 100 = 89. The limits keep all centres inside the 912 by 140 strip.
                const float x = r.X + 30 + static_cast<float>((i * 131) % 850),
                            yy = r.Y + 18 + static_cast<float>((i * 53) % 100);
                sb.FillStar({x, yy}, 5 + static_cast<float>(i % 3) * 2, 2, 4, 0,
                            Color::White().WithAlpha(0.55f) * tint);
            }
        };
        // Both systems must exist before the ball, which takes references to them. All three are
        // placed at the card's corner, so the positions the ball hands over mean the same point in
        // each. The presets are dereferenced unchecked, so their names must exist.
        ParticleSystem& trail = placed<ParticleSystem>(shapes, {0, 0}, {0, 0}, "Trail",
                                                       *ParticlePresets::Find("EnergyTrail"), random);
        ParticleSystem& burst =
            placed<ParticleSystem>(shapes, {0, 0}, {0, 0}, "Burst", *ParticlePresets::Find("Scored"), random);
        placed<EnergyBallDemo>(shapes, {0, 0}, {0, 0}, "EnergyBall", Vec2{90, 330}, Vec2{520, 318}, trail,
                               burst);
        // A combo message: coral with the white outline that keeps it readable over anything.
        Label& combo = label(shapes, "ComboMessage", "すごい！", {600, 246}, {320, 120}, 86, CORAL);
        combo.OutlineWidth = 8;
        combo.LocalRotation = -5;
    }

    // Keys and a pill button.
    {
        const float y = 1290, size = 150;
        for (int i = 0; i < 3; ++i) {
            GalleryKey& key =
                placed<GalleryKey>(scene, {60 + static_cast<float>(i) * (size + 30), y},
                                   {size, size + GalleryKey::EDGE}, "Key" + std::to_string(i + 1),
                                   std::to_string(i + 1), 92.0f, KEY_FACE, KEY_EDGE, KEY_PRESSED, BROWN);
            if (i == 1) key.ShowPressed(true);
        }
        placed<GalleryKey>(scene, {620, y + 10}, {400, 140}, "StartButton", "スタート", 64.0f, CORAL,
                           CORAL_EDGE, CORAL_PRESSED, Color::White());
    }

    // A scrolling list of courses and a text card with a slider.
    ShapeView& listCard = card(scene, "CourseCard", {60, 1490}, {500, 390});
    {
        // The destructor finds the list by this name and type. Renaming it only here would leave
        // it pointing at a destroyed data source.
        ScrollList& list = listCard.AddChild<ScrollList>("CourseList");
        list.Stretch(10, 14, 10, 14);
        list.SetDataSource(courses.get());
        // Index 3 is the fourth of COURSE_ROWS, so keep at least four rows. The data source is set
        // first because the rows and their sizes come from it.
        list.ScrollToCell(3, 1.0f, 0);
    }
    ShapeView& textCard = card(scene, "TextCard", {600, 1490}, {420, 390});
    {
        Label& jp = label(textCard, "Japanese",
                          "もんだいを といて、たまごを かえそう。れんぞくで せいかいすると ボーナス！",
                          {26, 22}, {370, 170}, 36, BROWN, HAlign::Left);
        jp.Wrap = true;
        jp.V = VAlign::Top;
        jp.LineSpacing = 1.1f;
        Label& en = label(textCard, "English", "Solve questions to hatch your egg. Streaks earn bonus balls!",
                          {26, 200}, {370, 100}, 31, GREEN, HAlign::Left);
        en.Wrap = true;
        en.V = VAlign::Top;
        label(textCard, "VolumeCaption", "おと", {18, 308}, {96, 60}, 38);
        GallerySlider& slider = placed<GallerySlider>(textCard, {110, 306}, {290, 64}, "Volume");
        slider.SetValue(0.65f, false);
    }
}

// The body runs before the member courses is destroyed, so the source is still alive while it is
// detached. root is a plain pointer, so the scene's views must not be destroyed before this
// object.
GalleryScene::~GalleryScene() {
    // The list holds a pointer to the data source; detach it before the source goes.
    if (root)
        if (auto* list = dynamic_cast<ScrollList*>(root->FindDescendant("CourseList")))
            list->SetDataSource(nullptr);
}

}  // namespace hm
