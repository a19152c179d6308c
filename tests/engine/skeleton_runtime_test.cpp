/*
 * Checks the skeleton runtime on small rigs written as JSON strings, where each expected number
 * can be worked out by hand. SkeletonData holds the parsed rig and is shared, while each Skeleton
 * built on it has its own pose, skin, slots and animation tracks. A test sets an animation, calls
 * Update with a time step and then reads back bones, slots or the events its handlers recorded.
 * Bad rig data throws DataError, whereas a bad name given to a live Skeleton returns false and
 * logs an error. The loading test changes the data folder and the cache for the whole process and
 * resets them at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/RenderList.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/TempFolder.h"

namespace hm {
namespace {

using nlohmann::json;

// Parses rig text under the fixed name "Monsters/test", which the error checks below expect in
// front of the key path. A rig with its own "name" is logged under that name instead, as "hatter"
// is. Without a parts table, a rig that refers to a part is rejected.
std::shared_ptr<const SkeletonData> parse(const std::string& text, const json* parts = nullptr) {
    return SkeletonData::Parse(json::parse(text), parts, "Monsters/test");
}

// A root at (100, 50) with an arm 10 units along x; "Swing" turns the root 90° clockwise in 1 s.
const char* TWO_BONES = R"({
  "bones": [ {"name": "root", "x": 100, "y": 50}, {"name": "arm", "parent": "root", "x": 10} ],
  "animations": {
    "Swing":  { "bones": { "root": { "rotate": [ {"t": 0, "angle": 0}, {"t": 1, "angle": 90} ] } } },
    "Smooth": { "bones": { "root": { "rotate": [ {"t": 0, "angle": 0, "curve": "smooth"}, {"t": 1, "angle": 90} ] } } },
    "Reach":  { "bones": { "arm":  { "translate": [ {"t": 0, "x": 0}, {"t": 2, "x": 10, "y": -4} ],
                                      "scale": [ {"t": 0, "s": 1}, {"t": 2, "s": 2} ] } } }
  }
})";

// Each case jumps to its time in a single Update and compares where the arm ends up. The arm sits
// 10 units from the root, so turning the root carries it round a circle of radius 10.
TEST(SkeletonPose, TwoBoneRigIsPosedByAnimationTime) {
    struct Case {
        const char* Animation;
        float Time;
        Vec2 Arm;
    };
    // Halfway through Swing the root has turned 45°, which puts the arm 10 * sqrt(0.5), about
    // 7.07, along both axes. As y points down, the clockwise turn moves it towards larger y.
    const float d = 10.0f * std::sqrt(0.5f);
    // The smooth curve eases u into u * u * (3 - 2u). At u = 0.25 that is 0.0625 * 2.5 = 0.15625,
    // so the root has turned about 14.06° instead of the linear 22.5°; the last factor converts to
    // radians.
    const float smooth = 90.0f * (0.25f * 0.25f * (3 - 2 * 0.25f)) * 3.14159265f / 180.0f;
    // Reach is read at 1 s of 2 s, so the arm has moved by half of (10, -4) on top of its setup
    // offset: 110 + 5 = 115 and 50 - 2 = 48. Its first key leaves out y, which counts as 0. The
    // scale keys don't move the arm itself, since a bone's scale acts on what hangs below it.
    const Case cases[] = {
        {"Swing", 0.0f, {110, 50}},
        {"Swing", 0.5f, {100 + d, 50 + d}},
        {"Swing", 1.0f, {100, 60}},
        {"Swing", 3.0f, {100, 60}},  // a once-animation holds its last frame
        {"Smooth", 0.25f, {100 + 10 * std::cos(smooth), 50 + 10 * std::sin(smooth)}},
        {"Reach", 1.0f, {115, 48}},
    };
    auto data = parse(TWO_BONES);
    for (const Case& c : cases) {
        // A new skeleton for each case keeps the pose of one from leaking into the next; only the
        // parsed data is shared.
        Skeleton s(data);
        EXPECT_EQ(s.BoneWorldPosition("arm"), (Vec2{110, 50}));
        ASSERT_TRUE(s.SetAnimation(0, c.Animation, false));
        s.Update(c.Time);
        const Vec2 p = s.BoneWorldPosition("arm");
        EXPECT_NEAR(p.X, c.Arm.X, 1e-3f) << c.Animation << " at " << c.Time;
        EXPECT_NEAR(p.Y, c.Arm.Y, 1e-3f) << c.Animation << " at " << c.Time;
    }
}

// A factor set by code is kept apart from the animated scale and multiplied with it, so playing an
// animation doesn't wipe it out.
TEST(SkeletonPose, BoneScaleMultiplyCompoundsAndAppliesOverAnimation) {
    auto data = parse(R"({
      "bones": [ {"name": "root"}, {"name": "horn", "parent": "root", "y": -20}, {"name": "tip", "parent": "horn", "y": -10} ],
      "animations": { "Grow": { "bones": { "horn": { "scale": [ {"t": 0, "x": 2, "y": 1} ] } } } }
    })");
    Skeleton s(data);
    ASSERT_TRUE(s.MultiplyBoneScale("horn", 1.5f));
    ASSERT_TRUE(s.MultiplyBoneScale("horn", 1.5f));
    EXPECT_NEAR(s.BoneScaleFactor("horn").X, 2.25f, 1e-6f);
    // Two factors of 1.5 make 2.25. The horn's own offset of -20 stays as it is, while the tip's
    // -10 below it is stretched to -22.5.
    EXPECT_NEAR(s.BoneWorldPosition("tip").Y, -20 - 22.5f, 1e-4f);
    s.SetAnimation(0, "Grow", true);
    s.Update(0.1f);
    // The key gives x 2 and y 1, and the factor of 2.25 multiplies both: 4.5 and 2.25. As the y
    // key is 1, the tip stays where it was.
    EXPECT_NEAR(s.BoneLocalScale("horn").X, 4.5f, 1e-5f);
    EXPECT_NEAR(s.BoneLocalScale("horn").Y, 2.25f, 1e-5f);
    EXPECT_NEAR(s.BoneWorldPosition("tip").Y, -20 - 22.5f, 1e-4f);

    LogCapture log;
    EXPECT_FALSE(s.MultiplyBoneScale("tail", 2));
    EXPECT_TRUE(log.HasError("Bone not found in Monsters/test: tail"));
}

// Fancy overrides the body colour and the cap, adds a crown and makes it the hat's setup
// attachment. The bow exists only in the default skin, which makes it the test for falling back.
// The two caps differ in radius, 3 against 5, so a test can tell which one is shown.
const char* SKINNED = R"({
  "name": "hatter",
  "palette": { "body": "#00FF00" },
  "bones": [ {"name": "root"} ],
  "slots": [ {"name": "body", "bone": "root", "attachment": "body"},
             {"name": "hat", "bone": "root", "attachment": "cap", "color": "#FF0000"} ],
  "skins": {
    "default": { "attachments": {
      "body": { "body": [ {"type": "circle", "r": 10, "fill": "$body"} ] },
      "hat":  { "cap": [ {"type": "circle", "r": 3, "fill": "#FFFFFF"} ],
                "bow": [ {"type": "ellipse", "rx": 4, "ry": 2, "fill": "#FFFFFF"} ] } } },
    "Fancy": {
      "palette": { "body": "#0000FF" },
      "setup": { "hat": "crown" },
      "attachments": { "hat": { "crown": [ {"type": "polygon", "points": [0,0, 5,-8, 10,0], "fill": "#FFD700"} ],
                                "cap": [ {"type": "circle", "r": 5, "fill": "#FFFFFF"} ] } } }
  }
})";

// A slot remembers an attachment name, and the current skin decides which attachment that name
// stands for. Changing the skin therefore keeps the name, and only SetSlotsToSetupPose moves the
// slot to the skin's own setup choice.
TEST(SkeletonSkins, SwitchingSkinKeepsNamesAndSetupPoseResetsToTheSkins) {
    auto data = parse(SKINNED);
    Skeleton s(data);
    const int hat = data->FindSlot("hat");
    EXPECT_EQ(s.AttachmentName("hat"), "cap");
    const Attachment* defaultCap = s.SlotAttachment(hat);
    ASSERT_TRUE(s.SetSkin("Fancy"));
    EXPECT_EQ(s.AttachmentName("hat"), "cap");
    EXPECT_NE(s.SlotAttachment(hat), defaultCap);  // Fancy's own cap
    EXPECT_EQ(s.SlotAttachment(hat)->Shapes[0].Rx, 5.0f);
    EXPECT_EQ(s.PaletteColor(0), Color::Hex(0x0000FF));

    ASSERT_TRUE(s.SetAttachment("hat", "bow"));  // found in the default skin
    ASSERT_TRUE(s.SetSlotColor("hat", Color::Hex(0x00FFFF)));
    // Undoes both changes made above: the bow gives way to Fancy's crown, and the colour returns
    // to the red given in the slot's definition.
    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.AttachmentName("hat"), "crown");
    EXPECT_EQ(s.SlotColor("hat"), Color::Hex(0xFF0000));

    ASSERT_TRUE(s.SetSkin("default"));
    EXPECT_EQ(s.AttachmentName("hat"), "");  // no crown outside Fancy
    EXPECT_EQ(s.PaletteColor(0), Color::Hex(0x00FF00));
    // The slot stays empty after the change of skin until this call puts the default cap back.
    // Comparing the pointer with the one saved at the start shows it is the very same attachment.
    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.SlotAttachment(hat), defaultCap);

    // Names that can't be found must leave the skeleton as it was, which the last check confirms
    // for the skin. The crown exists in the rig but only in Fancy, so asking for it under the
    // default skin fails too.
    LogCapture log;
    EXPECT_FALSE(s.SetSkin("Plain"));
    EXPECT_FALSE(s.SetAttachment("hat", "crown"));
    EXPECT_FALSE(s.SetAttachment("scarf", ""));
    EXPECT_TRUE(log.HasError("Skin not found in hatter: Plain"));
    EXPECT_TRUE(log.HasError("Attachment not found in hatter: hat/crown"));
    EXPECT_TRUE(log.HasError("Slot not found in hatter: scarf"));
    EXPECT_EQ(s.SkinName(), "default");
}

// Once has events exactly at 0 and at its duration, the two places where a crossing test is easily
// off by one. Loop shows "shut" from 0.5 to 0.8 and "open" for the rest, and its events lie close
// to either side of the wrap. Chain has two events near enough to fall into one step.
const char* EVENTS = R"({
  "bones": [ {"name": "root"} ],
  "slots": [ {"name": "face", "bone": "root", "attachment": "open"} ],
  "skins": { "default": { "attachments": { "face": {
      "open": [ {"type": "circle", "r": 5, "fill": "#FFFFFF"} ], "shut": [ {"type": "circle", "r": 2, "fill": "#FFFFFF"} ] } } } },
  "animations": {
    "Once":  { "duration": 1, "events": [ {"t": 0, "name": "start"}, {"t": 0.25, "name": "a"}, {"t": 1, "name": "end"} ] },
    "Loop":  { "duration": 1, "events": [ {"t": 0.1, "name": "early"}, {"t": 0.9, "name": "late"} ],
               "slots": { "face": { "attachment": [ {"t": 0.5, "name": "shut"}, {"t": 0.8, "name": "open"} ] } } },
    "Chain": { "duration": 1, "events": [ {"t": 0.2, "name": "first"}, {"t": 0.4, "name": "second"} ] }
  }
})";

// Collects event and completion names in the order they arrive and ignores the track, so it suits
// tests that play one track.
struct Recorder {
    std::vector<std::string> Events;
    std::vector<std::string> Completed;
    // The handlers keep a pointer to this recorder, so it must stay alive and in place for as long
    // as the skeleton is updated. Handlers set earlier on the skeleton are replaced.
    void Attach(Skeleton& s) {
        s.OnEvent = [this](const std::string& e, int) { Events.push_back(e); };
        s.OnComplete = [this](const std::string& a, int) { Completed.push_back(a); };
    }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(Events.begin(), Events.end(), e));
    }
};

TEST(SkeletonEvents, OnceAnimationFiresEachEventOnceAndCompletes) {
    auto data = parse(EVENTS);
    Skeleton s(data);
    Recorder r;
    r.Attach(s);
    s.SetAnimation(0, "Once", false);
    // 30 steps of 0.05 s run to 1.5 s, half a second past the end, so an event or completion that
    // fires again after the end would show up in the lists.
    for (int i = 0; i < 30; ++i) s.Update(0.05f);
    EXPECT_EQ(r.Events, (std::vector<std::string>{"start", "a", "end"}));
    EXPECT_EQ(r.Completed, (std::vector<std::string>{"Once"}));
    EXPECT_TRUE(s.IsComplete(0));
    EXPECT_EQ(s.CurrentAnimation(0), "Once");
    // A track nothing was played on is not complete and has an empty animation name.
    EXPECT_FALSE(s.IsComplete(1));
    EXPECT_EQ(s.CurrentAnimation(1), "");
}

TEST(SkeletonEvents, LoopingAnimationFiresOncePerCrossingAlsoAcrossTheWrap) {
    auto data = parse(EVENTS);
    // The steps cover three situations: a few per loop, many per loop, and a single step of 2.5 s
    // that passes two wraps and has to fire five events at once.
    for (float step : {0.3f, 0.07f, 2.5f}) {
        Skeleton s(data);
        Recorder r;
        r.Attach(s);
        s.SetAnimation(0, "Loop", true);
        float t = 0;
        // The small margin stops rounding in t from adding a step. With 0.3 the run ends at 2.7
        // and with 0.07 at 2.52, both after the early event at 2.1 and before the late one at 2.9,
        // so the counts are the same for each step size.
        while (t < 2.5f - 1e-4f) {
            s.Update(step);
            t += step;
        }
        EXPECT_EQ(r.Count("early"), 3) << "step " << step;  // 0.1, 1.1, 2.1
        EXPECT_EQ(r.Count("late"), 2) << "step " << step;   // 0.9, 1.9
        EXPECT_TRUE(r.Completed.empty());
        EXPECT_FALSE(s.IsComplete(0));
        EXPECT_NEAR(s.TrackTime(0), std::fmod(t, 1.0f), 1e-3f);
    }
}

// The three updates read the slot at 0.4, 0.6 and 0.9 s. Before the first key at 0.5 the slot
// still shows its setup attachment.
TEST(SkeletonEvents, SlotAttachmentKeysSwitchTheSlotOnTime) {
    auto data = parse(EVENTS);
    Skeleton s(data);
    s.SetAnimation(0, "Loop", true);
    s.Update(0.4f);
    EXPECT_EQ(s.AttachmentName("face"), "open");
    s.Update(0.2f);
    EXPECT_EQ(s.AttachmentName("face"), "shut");
    s.Update(0.3f);
    EXPECT_EQ(s.AttachmentName("face"), "open");
}

// Starting an animation inside a handler takes effect at once: "second" at 0.4 s was crossed in
// the same step but no longer belongs to the current animation. The new one starts at 0 and
// doesn't use up the rest of that step, so its "start" event comes only with the next Update,
// which also crosses "a" at 0.25 s.
TEST(SkeletonEvents, AHandlerThatStartsAnotherAnimationDropsTheOldOnesPendingEvents) {
    auto data = parse(EVENTS);
    Skeleton s(data);
    std::vector<std::string> seen;
    s.OnEvent = [&](const std::string& e, int) {
        seen.push_back(e);
        if (e == "first") s.SetAnimation(0, "Once", false);
    };
    s.SetAnimation(0, "Chain", false);
    s.Update(0.5f);  // crosses "first" and "second" in one frame
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    s.Update(0.3f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "start", "a"}));
}

struct BadRig {
    const char* Json;
    const char* Message;  // the key path and reason expected after "Monsters/test: "
};

class SkeletonBadRig : public testing::TestWithParam<BadRig> {};

// rfind with position 0 can match only at the very start, so this is a prefix test: Message may
// stop early, and the rest of the error text is free to change. An error of another type isn't
// caught here and fails the test.
TEST_P(SkeletonBadRig, NamesTheFileAndTheKey) {
    try {
        parse(GetParam().Json);
        FAIL() << "no error for " << GetParam().Json;
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(std::string("Monsters/test: ") + GetParam().Message, 0), 0u)
            << e.what();
    }
}

// The path joins keys with dots and puts list positions in brackets from 0, so bones[1] is the
// second bone. The rigs hold little besides the faulty key, so that another check doesn't fire
// first; the duplicate bone, for instance, is given a valid parent.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonBadRig,
    testing::Values(
        BadRig{R"({})", "(root).bones: missing"},
        BadRig{R"({"bones": [{"name": "a"}, {"name": "b", "parent": "z"}]})",
               "bones[1].parent: no earlier bone"},
        BadRig{R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})",
               "bones[1].name: duplicate bone"},
        BadRig{R"({"bones": [{"name": "a", "x": "left"}]})", "bones[0].x: expected a number"},
        BadRig{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})",
               "slots[0].bone: no bone"},
        BadRig{R"({"palette": {"body": "green"}, "bones": [{"name": "a"}]})",
               "palette.body: expected a colour"},
        BadRig{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "x"}]})",
               "slots[0].attachment: no skin has an attachment"},
        BadRig{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                   "skins": {"default": {"attachments": {"s": {"x": [{"type": "star", "fill": "#FFFFFF"}]}}}}})",
               "skins.default.attachments.s.x[0].type: unknown shape type"},
        BadRig{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                   "skins": {"default": {"attachments": {"s": {"x": [{"type": "circle", "r": 3, "fill": "$skin"}]}}}}})",
               "skins.default.attachments.s.x[0].fill: unknown palette colour $skin"},
        BadRig{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                   "skins": {"default": {"attachments": {"s": {"x": [{"type": "path", "d": "L 3 4", "outline": "#000000"}]}}}}})",
               "skins.default.attachments.s.x[0].d: path must start with M"},
        BadRig{R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                   "skins": {"default": {"attachments": {"s": {"x": {"part": "wing"}}}}}})",
               "skins.default.attachments.s.x.part: no part named \"wing\""},
        BadRig{R"({"bones": [{"name": "a"}],
                   "animations": {"Idle": {"bones": {"a": {"rotate": [{"t": 1, "angle": 0}, {"t": 0.5, "angle": 3}]}}}}})",
               "animations.Idle.bones.a.rotate[1].t: keys must be in time order"},
        BadRig{R"({"bones": [{"name": "a"}], "animations": {"Idle": {"bones": {"b": {}}}}})",
               "animations.Idle.bones.b: no bone named"},
        BadRig{
            R"({"bones": [{"name": "a"}], "animations": {"Idle": {"bones": {"a": {"rotate": [{"t": 0, "angle": 0, "curve": "bouncy"}]}}}}})",
            "animations.Idle.bones.a.rotate[0].curve: unknown curve"},
        BadRig{R"({"bones": [{"name": "a"}], "animations": {"Idle": {"events": [{"t": 0.2}]}}})",
               "animations.Idle.events[0].name: missing"}));

TEST(SkeletonLoad, LoadsByNameOnceAndReportsMissingOrMalformedFiles) {
    const test::TempFolder folder;  // of its own: other runs of the suite may be here at once
    const std::filesystem::path dir = folder.Path();
    std::filesystem::create_directories(dir / "Monsters");
    // The streams are temporaries that close at the end of their statements, so the files are
    // complete on disk before Load reads them.
    std::ofstream(dir / "Monsters" / "Tiny.json") << TWO_BONES;
    std::ofstream(dir / "Monsters" / "Broken.json") << R"({"bones": [ {"name": "root" )";
    // Dotty takes its shape from this library and has no palette itself, so "$ink" can only be
    // resolved through the palette given here.
    std::ofstream(dir / "Monsters" / "parts.json")
        << R"({"parts": {"dot": {"shapes": [{"type": "circle", "r": 1, "fill": "$ink"}]}},
                                                         "palette": {"ink": "#102030"}})";
    std::ofstream(dir / "Monsters" / "Dotty.json")
        << R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "d"}],
        "skins": {"default": {"attachments": {"s": {"d": {"part": "dot", "x": 5}}}}}})";
    // The folder is set first and the cache emptied after it, so that nothing loaded from the
    // former folder is handed out below.
    Resources::SetDataDir(dir);
    SkeletonData::ClearCache();
    auto a = SkeletonData::Load("Tiny");
    EXPECT_EQ(a, SkeletonData::Load("Tiny"));  // shared, not reloaded
    EXPECT_EQ(a->Bones.size(), 2u);
    auto dotty = SkeletonData::Load("Dotty");
    EXPECT_EQ(Skeleton(dotty).PaletteColor(0), Color::Hex(0x102030));
    EXPECT_EQ(dotty->DefaultSkin().Attachments.at(0).at("d").Shapes[0].Local.Tx, 5.0f);
    // The inner catch checks that the message names the file, then throws again, because
    // EXPECT_THROW has to see the exception leave the block.
    EXPECT_THROW(
        {
            try {
                SkeletonData::Load("Broken");
            } catch (const DataError& e) {
                EXPECT_NE(std::string(e.what()).find("Monsters/Broken"), std::string::npos) << e.what();
                throw;
            }
        },
        DataError);
    EXPECT_THROW(SkeletonData::Load("Nobody"), DataError);
    // Both settings outlive this test, and without the reset later tests in the same process would
    // look for their rigs in the temporary folder.
    Resources::SetDataDir({});
    SkeletonData::ClearCache();
}

TEST(SkeletonDraw, DrawsVisibleSlotsWhereTheBonesAre) {
    auto data = parse(SKINNED);
    Skeleton s(data);
    // Draws into a new list on each call, so triangle counts don't add up between calls. The
    // product scales first and then moves, which puts the root at (300, 200) and doubles sizes
    // around it. The hat's radius of 3 lies within the body's 10 and doesn't affect the bounds.
    auto bounds = [&](const Skeleton& sk, int& triangles) {
        RenderList list;
        ShapeBuilder b(list);
        sk.Draw(b, Affine::Translate(300, 200) * Affine::ScaleBy(2, 2));
        triangles = static_cast<int>(list.TriangleCount());
        float minX = 1e9f, maxX = -1e9f;
        for (const Vertex& v : list.Vertices()) {
            if (v.A == 0) continue;  // the fringe's outer ring
            minX = std::min(minX, v.X);
            maxX = std::max(maxX, v.X);
        }
        return std::pair{minX, maxX};
    };
    int all = 0, withoutBody = 0;
    auto [minX, maxX] = bounds(s, all);
    EXPECT_NEAR(minX, 280, 1.0f);  // body circle radius 10, scaled by 2, at x = 300
    EXPECT_NEAR(maxX, 320, 1.0f);
    // A slot with a fully transparent colour adds no triangles, so the count drops, while the hat
    // keeps it above zero.
    s.SetSlotColor("body", Color::Clear());
    bounds(s, withoutBody);
    EXPECT_GT(withoutBody, 0);
    EXPECT_LT(withoutBody, all);
}

}  // namespace
}  // namespace hm
