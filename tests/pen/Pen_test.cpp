// The scratch pad: strokes and their width along the length, the erase fade, the pen's press and
// release rules, and which touches on a plate become strokes.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/lines/LineView.h"
#include "pen/DrawnPath.h"
#include "pen/PathDrawer.h"
#include "plate/PlateFixtures.h"
#include "plate/QuestionPlate.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

void run(Engine& engine, float seconds) {
    for (float t = 0; t < seconds; t += DT) engine.Update(DT);
}

// [SECTION] Strokes

TEST(DrawnPathTest, WidthKeysSitAtEachPointsShareOfTheLength) {
    Engine engine;
    DrawnPath& stroke = engine.Root().AddChild<DrawnPath>();
    stroke.AddPoint(0, 0, 0, 0, 0.05f);
    // One point has no length: nothing to key along, nothing drawn.
    EXPECT_FLOAT_EQ(DrawnPath::GetTotalLength(stroke.Points), 0);
    EXPECT_TRUE(stroke.Line()->Line.WidthCurve.Empty());
    stroke.AddPoint(3, 0, 3, 0, 0.05f);
    stroke.AddPoint(3, 1, 3, 1, 0.1f);
    EXPECT_FLOAT_EQ(DrawnPath::GetTotalLength(stroke.Points), 4);
    ASSERT_EQ(stroke.Points.size(), 3u);
    EXPECT_EQ(stroke.ReferencePoints.size(), 3u);
    EXPECT_EQ(stroke.PenWidth.size(), 3u);
    const auto& keys = stroke.Line()->Line.WidthCurve.Keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_FLOAT_EQ(keys[0].Position, 0);
    EXPECT_FLOAT_EQ(keys[1].Position, 0.75f);
    EXPECT_FLOAT_EQ(keys[2].Position, 1);
    EXPECT_FLOAT_EQ(keys[2].Value, 0.1f);
    EXPECT_EQ(stroke.Line()->Line.Points.size(), 3u);

    // A relative width and an offset scale every key, and never below zero.
    LineRenderer line;
    stroke.ApplyPenWidth(line, 0.5f, -0.06f);
    EXPECT_FLOAT_EQ(line.WidthCurve.Keys()[0].Value, 0);
    EXPECT_FLOAT_EQ(line.WidthCurve.Keys()[2].Value, 0.5f * -0.06f + 0.1f * 0.5f);
}

TEST(DrawnPathTest, ErasingShrinksAndFadesInTenStepsThenRemovesTheStroke) {
    Engine engine;
    DrawnPath& stroke = engine.Root().AddChild<DrawnPath>();
    Handle<View> handle(stroke);
    stroke.AddPoint(0, 0, 0, 0, 0.05f);
    stroke.AddPoint(1, 0, 1, 0, 0.05f);
    stroke.FadeOut();
    EXPECT_NEAR(stroke.Line()->Line.WidthCurve.Keys()[0].Value, 0.9f * 0.05f, 1e-6);
    EXPECT_NEAR(stroke.currentRelativeOpacity, 0.95f, 1e-6);
    EXPECT_NEAR(stroke.Line()->Line.StartColor.A / stroke.Line()->Line.EndColor.A, 1.0f, 1e-6);
    run(engine, 0.43f);
    ASSERT_TRUE(handle);
    EXPECT_EQ(stroke.FadeSteps(), 9);
    run(engine, 0.1f);
    EXPECT_FALSE(handle);  // ten steps, the last at width zero, then gone
}

TEST(DrawnPathTest, ErasingAStrokeWithoutPointsRemovesItAtOnce) {
    Engine engine;
    Handle<View> handle(engine.Root().AddChild<DrawnPath>());
    static_cast<DrawnPath*>(handle.Get())->FadeOut();
    engine.Update(DT);
    EXPECT_FALSE(handle);
}

// [SECTION] The pen

struct PenCase {
    const char* name;
    std::vector<std::tuple<float, float, bool>> touches;  // x, y, pressed
    int strokes;
    std::vector<size_t> points;  // per stroke
};

class PathDrawerCases : public ::testing::TestWithParam<PenCase> {};

TEST_P(PathDrawerCases, TouchesMakeStrokes) {
    Engine engine;
    View& plate = engine.Root().AddChild<View>("Plate");
    PathDrawer& pen = plate.AddChild<PathDrawer>();
    pen.Setup(plate);
    for (auto [x, y, pressed] : GetParam().touches) pen.HandleMouseInput(x, y, pressed, !pressed);
    ASSERT_EQ(pen.GetNumDrawnPaths(), GetParam().strokes);
    for (size_t i = 0; i < GetParam().points.size(); ++i)
        EXPECT_EQ(pen.DrawnPaths[i]->Points.size(), GetParam().points[i]) << "stroke " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Pen, PathDrawerCases,
    ::testing::Values(
        // The touch-down point itself is never drawn: a tap leaves a stroke without points, which
        // still counts (the erase button shows).
        PenCase{"TapWithoutMovement", {{0, 0, true}, {0, 0, false}}, 1, {0}},
        PenCase{"MovesBelowTheThresholdAddNothing",
                {{0, 0, true}, {0.03f, 0, true}, {0.049f, 0, true}, {0.1f, 0, true}, {0.12f, 0, true}},
                1,
                {1}},
        PenCase{"EachLiftEndsAStroke",
                {{0, 0, true}, {1, 0, true}, {1, 0, false}, {2, 0, true}, {2, 1, true}, {2, 2, true}},
                2,
                {1, 2}},
        PenCase{"ReleasesWithoutAPressDrawNothing", {{0, 0, false}, {1, 1, false}}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathDrawerTest, APressHeldAfterTheAreaWasLeftWaitsForALift) {
    Engine engine;
    View& plate = engine.Root().AddChild<View>("Plate");
    PathDrawer& pen = plate.AddChild<PathDrawer>();
    pen.Setup(plate);
    std::vector<bool> changes;
    pen.OnDrawingChanged = [&](bool drawing) { changes.push_back(drawing); };
    pen.HandleMouseInput(0, 0, true, false);
    pen.onDrawEnded();  // the plate saw the touch leave, without a release
    pen.HandleMouseInput(1, 0, true, false);
    EXPECT_FALSE(pen.IsDrawing());
    EXPECT_EQ(pen.GetNumDrawnPaths(), 1);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    pen.ResetAllDraw();
    EXPECT_EQ(pen.GetNumDrawnPaths(), 0);  // the list empties at once, the strokes fade
}

// [SECTION] Touch routing on a plate

class PlateTouches : public ::testing::Test {
protected:
    void SetUp() override {
        View& frame = engine.Root().AddChild<View>("QuestionPlateBase");
        frame.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900});
        plate = &frame.AddChild<QuestionPlate>(random);
        plate->Stretch();
        plate->Setup(
            test::MakeEntry({"[IN1][PL][IN2][EQ][OUT1]"}, {{"IN1", "3"}, {"IN2", "4"}, {"OUT1", "7"}}, 5));
        plate->IsDrawingEnabled = true;
        plate->RelativeButtonSize = 0.1f;
        engine.Update(DT);
    }
    // A press, a move a frame to each point, and a lift, in canvas units.
    void drag(const std::vector<Vec2>& points) {
        engine.PushInput(InputEvent::Down(points.front()));
        engine.Update(DT);
        for (size_t i = 1; i < points.size(); ++i) {
            engine.PushInput(InputEvent::Move(points[i]));
            engine.Update(DT);
        }
        engine.PushInput(InputEvent::Up(points.back()));
        engine.Update(DT);
    }

    Engine engine;
    Random random{3};
    QuestionPlate* plate = nullptr;
};

TEST_F(PlateTouches, ADragOnThePlateDrawsAndSlidingOutEndsTheStroke) {
    std::vector<bool> changes;
    plate->OnDrawingChanged = [&](bool drawing) { changes.push_back(drawing); };
    drag({{400, 900}, {450, 920}, {500, 940}, {550, 960}});
    ASSERT_EQ(plate->GetNumDrawnPaths(), 1);
    EXPECT_EQ(plate->PathDrawer()->DrawnPaths[0]->Points.size(), 3u);
    EXPECT_EQ(changes.front(), true);
    EXPECT_EQ(changes.back(), false);

    // Out past the frame's edge and back in, still pressed: leaving counts as a release.
    drag({{500, 900}, {560, 900}, {1050, 900}, {600, 900}, {650, 900}});
    EXPECT_EQ(plate->GetNumDrawnPaths(), 3);
}

TEST_F(PlateTouches, TouchesThatAreNotStrokes) {
    // Near the hint button's corner (top right of the frame, 90 % out).
    drag({{540 + 405, 960 - 405}, {540 + 395, 960 - 395}});
    EXPECT_EQ(plate->GetNumDrawnPaths(), 0);
    // A press a button took, dragged over the plate.
    Button& key = engine.Root().AddChild<Button>("Key");
    key.RaycastTarget = true;
    key.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    engine.Update(DT);
    drag({{540, 960}, {600, 960}, {700, 960}});
    EXPECT_EQ(plate->GetNumDrawnPaths(), 0);
    key.Destroy();
    engine.Update(DT);
    // Drawing switched off.
    plate->IsDrawingEnabled = false;
    drag({{400, 900}, {500, 900}});
    EXPECT_EQ(plate->GetNumDrawnPaths(), 0);
    plate->IsDrawingEnabled = true;
    drag({{400, 900}, {500, 900}});
    EXPECT_EQ(plate->GetNumDrawnPaths(), 1);
}

}  // namespace
}  // namespace hm
