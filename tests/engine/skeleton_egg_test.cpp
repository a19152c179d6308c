/*
 * Plays the egg rig through its skins, its fall and its hatching, and checks the attachments, bone
 * positions, colours and events that result. The egg tests build a Skeleton from loaded data and
 * step it with Update, which moves the bones and calls the OnEvent and OnComplete handlers, so
 * handlers are set before the first step. Later tests cover the part library, the path through
 * Engine and SkeletonView to the render list, and the loading of the shipped rigs. Y grows
 * downward, so a negative Y is up in the air.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Resources.h"
#include "engine/Engine.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonView.h"

namespace hm {
namespace {

// Flattens the outlines of the attachment now in the crack slot and adds up the distances between
// neighbouring points. The bones' transforms play no part, so the pose of the egg can't change the
// result. An empty slot counts as 0.
float crackLength(const Skeleton& s) {
    const int slot = s.Data().FindSlot("crack");
    const Attachment* a = s.SlotAttachment(slot);
    if (!a) return 0;
    float length = 0;
    for (const AttachmentShape& shape : a->Shapes)
        for (const auto& line : shape.Outline.Flatten(Affine{}))
            for (size_t i = 1; i < line.Points.size(); ++i)
                length += (line.Points[i] - line.Points[i - 1]).Length();
    return length;
}

TEST(SkeletonEgg, CracksGrowFromV1ToV4) {
    Skeleton egg(SkeletonData::Load("Egg"));
    // Starts below zero because V1 has no crack: its length of 0 must still pass the strict
    // greater-than check.
    float previous = -1;
    for (const char* skin : {"V1", "V2", "V3", "V4"}) {
        ASSERT_TRUE(egg.SetSkin(skin)) << skin;
        const float length = crackLength(egg);
        EXPECT_GT(length, previous) << skin;
        previous = length;
    }
    egg.SetSkin("V1");
    EXPECT_EQ(crackLength(egg), 0.0f);
}

TEST(SkeletonEgg, FallLandsOnTheGroundThenSettlesIntoIdle) {
    Skeleton egg(SkeletonData::Load("Egg"));
    std::vector<std::string> events;
    // A height no landing can give, so the check near 0 fails if OnLanded never fires.
    float bodyYAtLanding = 1e9f;
    // The body's height is read inside the handler, because by the end of the run Idle has
    // replaced the fall and the landing pose is gone.
    egg.OnEvent = [&](const std::string& e, int track) {
        events.push_back(e);
        if (e == "OnLanded") bodyYAtLanding = egg.BoneWorldPosition("body").Y;
        if (e == "OnLandSettled") egg.SetAnimation(track, "Idle", true);  // as the play screen does
    };
    egg.SetSkin("V1");
    ASSERT_TRUE(egg.SetAnimation(0, "Fall", false));
    egg.Update(0.1f);
    EXPECT_LT(egg.BoneWorldPosition("body").Y, -300.0f);  // still in the air
    // Three more seconds in 60 Hz steps leave room for both events and the switch to Idle. The
    // exact list comparison below also fails on a repeated event or a wrong order.
    for (int i = 0; i < 180; ++i) egg.Update(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"OnLanded", "OnLandSettled"}));
    EXPECT_NEAR(bodyYAtLanding, 0.0f, 1.0f);
    EXPECT_EQ(egg.CurrentAnimation(0), "Idle");
    EXPECT_TRUE(egg.IsLooping(0));
}

TEST(SkeletonEgg, HatchShakesSplitsTheShellAndFiresOnHatchedOnce) {
    Skeleton egg(SkeletonData::Load("Egg"));
    egg.SetSkin("V4");
    int hatched = 0;
    bool complete = false;
    // Adds 1 for each match, so a second firing shows as 2, where a flag would hide it.
    egg.OnEvent = [&](const std::string& e, int) { hatched += e == "OnHatched"; };
    egg.OnComplete = [&](const std::string& a, int) { complete = a == "Hatch"; };
    ASSERT_TRUE(egg.SetAnimation(0, "Hatch", false));
    EXPECT_EQ(egg.AttachmentName("shell"), "shell");
    EXPECT_EQ(egg.AttachmentName("shellTop"), "");
    // Keeps the largest tilt of all the frames, as the shell may be passing upright on any single
    // one; fabs counts a lean to either side.
    float maxTilt = 0;
    for (int i = 0; i < 24; ++i) {  // the first 0.4 s: shaking
        egg.Update(1.0f / 60);
        const Affine& w = egg.BoneWorld(egg.Data().FindBone("body"));
        maxTilt = std::max(maxTilt, std::fabs(w.B));
    }
    EXPECT_GT(maxTilt, 0.1f);
    const float topBefore = egg.BoneWorldPosition("top").Y;
    // Setting the skin again must not bring back the whole shell or the crack: both names are
    // checked to be empty below, although V4 has a crack.
    egg.SetSkin("V4");  // hits keep arriving while it hatches
    for (int i = 0; i < 120; ++i) egg.Update(1.0f / 60);
    EXPECT_EQ(hatched, 1);
    EXPECT_TRUE(complete);
    EXPECT_EQ(egg.AttachmentName("shell"), "");
    EXPECT_EQ(egg.AttachmentName("crack"), "");
    EXPECT_EQ(egg.AttachmentName("shellTop"), "top");
    EXPECT_EQ(egg.AttachmentName("shellBottom"), "bottom");
    EXPECT_LT(egg.BoneWorldPosition("top").Y, topBefore - 50.0f);
}

TEST(SkeletonEgg, SpotsTakeTheAccentColourFromTheirSlots) {
    Skeleton egg(SkeletonData::Load("Egg"));
    const Color sky = Color::Hex(0x5DB7E8);
    ASSERT_TRUE(egg.SetSlotColor("spotsTop", sky));
    ASSERT_TRUE(egg.SetSlotColor("spotsBottom", sky));
    egg.SetSkin("V3");  // a crack skin leaves the accent alone
    EXPECT_EQ(egg.SlotColor("spotsTop"), sky);
}

TEST(SkeletonParts, EveryPartOfTheLibraryCanBePlacedInARig) {
    const nlohmann::json parts = Resources::LoadJson("Monsters/parts");
    // A minimal rig with one bone, whose empty slot and skin tables the loop fills with one slot
    // and one attachment for each part, both named after it.
    nlohmann::json rig = {{"palette", {{"body", "#8CCB5E"}, {"outline", "#4F8A34"}}},
                          {"bones", nlohmann::json::array({{{"name", "root"}}})},
                          {"slots", nlohmann::json::array()},
                          {"skins", {{"default", {{"attachments", nlohmann::json::object()}}}}}};
    ASSERT_GE(parts.at("parts").size(), 10u);
    for (const auto& [name, part] : parts.at("parts").items()) {
        rig["slots"].push_back({{"name", name}, {"bone", "root"}, {"attachment", name}});
        // The outer key is the slot and the inner one the attachment. flipX has to reach the
        // shape's transform as a horizontal scale of -1, which Local.A is compared with below.
        rig["skins"]["default"]["attachments"][name][name] = {{"part", name}, {"x", 10}, {"flipX", true}};
    }
    std::shared_ptr<SkeletonData> data;
    ASSERT_NO_THROW(data = SkeletonData::Parse(rig, &parts, "Monsters/parts-check"));
    Skeleton s(data);
    for (const auto& [name, part] : parts.at("parts").items()) {
        const Attachment* a = s.SlotAttachment(data->FindSlot(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->Shapes.size(), part.at("shapes").size()) << name;
        EXPECT_EQ(a->Shapes[0].Local.A, -1.0f) << name;  // flipped
    }
}

TEST(SkeletonViewFrame, TheEngineAdvancesAndDrawsTheSkeletonAtTheViewsPivot) {
    Engine engine(540, 960);  // half-size target: canvas units map to half a pixel
    SkeletonView& view = engine.Root().AddChild<SkeletonView>(SkeletonData::Load("Egg"), "egg");
    view.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    view.SetSorting("DrawContents", 3);
    EXPECT_EQ(view.DrawLayer(), "DrawContents");
    EXPECT_EQ(view.GetSkeleton().SortingOrder, 3);
    EXPECT_EQ(view.GetSkeleton().CurrentAnimation(0), "Idle");  // started by the view
    engine.Tick(0.05f);
    EXPECT_NEAR(view.GetSkeleton().TrackTime(0), 0.05f, 1e-6f);
    const RenderList& list = engine.GetRenderList();
    ASSERT_GT(list.TriangleCount(), 100u);
    float minX = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const Vertex& v : list.Vertices()) {
        if (v.A == 0) continue;
        minX = std::min(minX, v.X);
        maxX = std::max(maxX, v.X);
        maxY = std::max(maxY, v.Y);
    }
    // The egg is 200 units wide (plus its outline) with its bottom on the pivot at the centre.
    EXPECT_NEAR((minX + maxX) / 2, 270.0f, 3.0f);
    // 200 units at half a pixel each make 100, and the outline adds about 3.
    EXPECT_NEAR(maxX - minX, 103.0f, 4.0f);
    EXPECT_NEAR(maxY, 480.0f, 3.0f);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Every rig shipped in data/Monsters loads, and can stand idle (the view starts "Idle").
TEST(SkeletonShippedRigs, AllLoadAndHaveAnIdleAnimation) {
    int rigs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::DataDir() / "Monsters")) {
        // parts.json is the shape library that rigs take parts from, not a rig with bones and
        // animations of its own.
        if (entry.path().extension() != ".json" || entry.path().stem() == "parts") continue;
        const std::string name = entry.path().stem().string();
        std::shared_ptr<const SkeletonData> data;
        ASSERT_NO_THROW(data = SkeletonData::Load(name)) << name;
        EXPECT_NE(data->FindAnimation("Idle"), nullptr) << name;
        ++rigs;
    }
    // Guards against a folder without rigs, where the loop would check nothing and the test would
    // pass.
    EXPECT_GE(rigs, 2);
}

}  // namespace
}  // namespace hm
