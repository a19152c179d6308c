// The shipped monsters as a whole: the level table, the rigs and the names of all 125 keys, and
// every rig posed, animated and drawn at every one of its level steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/RenderList.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "monsters/MonsterDataValidator.h"
#include "monsters/MonsterManager.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// The tests here read the shared manager, so it is rebuilt for each of them, after the overrides
// are reset so that the thresholds come from the table's own numbers.
class MonsterRosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        MonsterManager::Reload();
    }
    void TearDown() override { MonsterManager::Reload(); }
};

// What a child sees of a posed skeleton: every slot's attachment and colour, every palette colour and
// the level-step size.
std::string look(const Skeleton& s) {
    std::string out;
    const SkeletonData& d = s.Data();
    for (const SlotData& slot : d.Slots) out += slot.Name + "=" + s.AttachmentName(slot.Name) + ";";
    // Channels are cut to whole numbers from 0 to 255, so 0.5 becomes 127 and a difference too
    // small to change that number does not count as a new look.
    for (size_t i = 0; i < d.Palette.size(); ++i) {
        const Color c = s.PaletteColor(static_cast<int>(i));
        out += std::to_string(static_cast<int>(c.R * 255)) + "," +
               std::to_string(static_cast<int>(c.G * 255)) + "," +
               std::to_string(static_cast<int>(c.B * 255)) + ";";
    }
    // Rigs without a grow bone add nothing here, so their steps have to differ by attachment or
    // colour.
    if (d.FindBone("grow") >= 0) out += "grow=" + std::to_string(s.BoneScaleFactor("grow").X);
    return out;
}

// Starts inside out, with the minimum far above the maximum, so the first visible vertex sets all
// four sides. If nothing visible is drawn it stays that way and Vertices is 0.
struct Box {
    float MinX = 1e9f, MinY = 1e9f, MaxX = -1e9f, MaxY = -1e9f;
    size_t Vertices = 0;
};

// Draws the skeleton's current pose into a private render list and measures the result. The pose
// must be up to date before the call, since nothing is updated here.
Box draw(const Skeleton& s) {
    RenderList list;
    list.SetTargetSize(1024, 1024);
    ShapeBuilder sb(list);
    s.Draw(sb, Affine{});
    Box b;
    for (const Vertex& v : list.Vertices()) {
        // Fully transparent vertices cannot be seen, so they neither widen the box nor count as
        // drawn.
        if (v.A == 0) continue;
        b.MinX = std::min(b.MinX, v.X), b.MaxX = std::max(b.MaxX, v.X);
        b.MinY = std::min(b.MinY, v.Y), b.MaxY = std::max(b.MaxY, v.Y);
        ++b.Vertices;
    }
    return b;
}

TEST_F(MonsterRosterTest, ShippedDataHasNoProblems) {
    const std::vector<std::string> problems = MonsterDataValidator::ValidateShipped();
    // Each problem becomes a failure of its own, so one run lists them all instead of stopping at
    // the first.
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST_F(MonsterRosterTest, RigsLoadOnFirstUseAndAreShared) {
    // Rigs loaded by earlier tests in the process would spoil the counts, so the cache is emptied
    // first. The count of 0 below then shows that getting the manager loads no rig by itself.
    SkeletonData::ClearCache();
    MonsterManager& m = MonsterManager::Instance();
    EXPECT_EQ(SkeletonData::CachedCount(), 0u);
    auto red = m.GetMonsterTemplate("BOAR_SOLDIER_RED");
    EXPECT_EQ(SkeletonData::CachedCount(), 1u);
    // Keys of a group share the one rig they were loaded with.
    EXPECT_EQ(m.GetMonsterTemplate("BOAR_SOLDIER_GREEN"), red);
    EXPECT_EQ(SkeletonData::CachedCount(), 1u);
    // A key with a different rig, so the count goes up by exactly one.
    m.GetMonsterTemplate("TAP");
    EXPECT_EQ(SkeletonData::CachedCount(), 2u);
}

TEST_F(MonsterRosterTest, TheKeysAndTheirSharedTemplates) {
    const Keys& keys = MonsterManager::TemplateKeys();
    std::map<std::string, std::set<std::string>> byRig;
    // Turns the key-to-rig list round into the set of keys for each rig, which the group checks
    // below compare.
    for (const auto& [key, rig] : keys) byRig[rig].insert(key);
    EXPECT_EQ(keys.size(), 125u);
    EXPECT_EQ(byRig.size(), 95u);
    // A few groups as the catalogue lists them, and keys that must stand alone.
    const std::vector<std::set<std::string>> groups = {
        {"BOAR_SOLDIER_RED", "BOAR_SOLDIER_YELLOW", "BOAR_SOLDIER_GREEN"},
        {"RANGER_ADDITION", "RANGER_SUBTRACTION", "RANGER_DIVISION", "RANGER_MULTIPLICATION"},
        {"KNIGHT_AI", "KNIGHT_PLASMA", "KNIGHT_MAGNET"},
        {"CAT_KNIGHT", "CAT_WIZARD"},
        {"PLUSH_PINK", "PLUSH_DARK"}};
    std::map<std::string, std::string> rigOf(keys.begin(), keys.end());
    // The first member of a group finds the rig, and the rig's whole key set must equal the group,
    // so both a missing and an extra member fail.
    for (const auto& g : groups) EXPECT_EQ(byRig[rigOf[*g.begin()]], g);
    for (const char* alone : {"KNIGHT", "SLIME", "ROCK_GOLEM", "BAT", "PIG_BAT", "SHAPE_DRAGON"})
        EXPECT_EQ(byRig[rigOf[alone]].size(), 1u) << alone;
    // Counts keys, not rigs, that share a template. With 52 of the 125 keys sharing, 73 have a rig
    // to themselves, which leaves 95 − 73 = 22 shared rigs.
    size_t grouped = 0;
    for (const auto& [rig, members] : byRig)
        if (members.size() > 1) grouped += members.size();
    EXPECT_EQ(grouped, 52u);
}

TEST_F(MonsterRosterTest, ValidatorNamesEachFault) {
    // A and B use a rig that loads, so their faults lie in the table and the names; C names a rig
    // that does not exist and is also missing from both.
    const Keys keys = {{"A", "Slime"}, {"B", "Slime"}, {"C", "NoSuchRig"}};
    // A's first step is good and the other three each name something Slime lacks, which also
    // checks that steps are numbered from one. B has its thresholds the wrong way round, and STRAY
    // is an entry for no known key.
    const nlohmann::json table = {
        {"MonsterTransformEntries",
         {{{"MonsterName", "A"},
           {"HatchThreshold", 20},
           {"MaxThreshold", 100},
           {"TransformEntries",
            {{{"Skin", "Lv1"}},
             {{"Skin", "Gold"}},
             {{"Slot", "hat"}, {"Attachment", "cape"}},
             {{"Bone", "wing"}}}}},
          {{"MonsterName", "B"},
           {"HatchThreshold", 50},
           {"MaxThreshold", 40},
           {"TransformEntries", {{{"Skin", "Lv1"}}, {{"Skin", "LvMax"}}}}},
          {{"MonsterName", "STRAY"}, {"TransformEntries", nlohmann::json::array()}}}}};
    const nlohmann::json names = {
        {"MonsterNameEntries",
         {{{"Key", "A"}, {"en", "A"}, {"jp", "えー"}}, {{"Key", "B"}, {"en", "B"}, {"jp", "B君"}}}}};
    const std::vector<std::string> problems = MonsterDataValidator::Validate(
        keys, table, names, [](const std::string& rig) { return SkeletonData::Load(rig); });
    // Compared as a set, so the order in which problems are reported does not matter.
    const std::set<std::string> got(problems.begin(), problems.end());
    const std::set<std::string> want = {
        "monster A: step 2: no skin Gold in Slime",
        "monster A: step 3: no attachment cape for slot hat in Slime",
        "monster A: step 4: no bone wing in Slime",
        "monster B: Japanese name \"B君\" is not all kana",
        "monster B: MaxThreshold is below HatchThreshold",
        "monster C: no name",
        "monster C: no entry in the level table",
        "level table: STRAY is not a monster key",
    };
    for (const std::string& w : want) EXPECT_TRUE(got.count(w)) << w;
    // Only the start of this message is compared, because the text after it is not fixed here.
    // That is why it is kept out of the set above.
    bool rigReported = false;
    for (const std::string& p : problems)
        rigReported |= p.rfind("monster C: rig NoSuchRig does not load", 0) == 0;
    EXPECT_TRUE(rigReported);
    // The eight exact messages and the rig message make nine. The list is counted rather than the
    // set, so an unexpected problem or one reported twice fails too.
    EXPECT_EQ(problems.size(), want.size() + 1);
}

// Hiragana, katakana, a mix of both, the middle dot and the long vowel mark pass. One kanji among
// kana is enough to fail, and so are Latin letters and an empty name.
TEST_F(MonsterRosterTest, KanaOnly) {
    EXPECT_TRUE(MonsterDataValidator::IsKanaOnly("スライム"));
    EXPECT_TRUE(MonsterDataValidator::IsKanaOnly("あかイノシシへい"));
    EXPECT_TRUE(MonsterDataValidator::IsKanaOnly("カエル・ロード"));
    EXPECT_FALSE(MonsterDataValidator::IsKanaOnly("赤スライム"));
    EXPECT_FALSE(MonsterDataValidator::IsKanaOnly("Slime"));
    EXPECT_FALSE(MonsterDataValidator::IsKanaOnly(""));
}

// Every step changes what is seen, the last step (MAX) is a look of its own, and keys that share a
// template never look the same at the same step.
TEST_F(MonsterRosterTest, EveryStepChangesTheLookAndGroupMembersDiffer) {
    MonsterManager& m = MonsterManager::Instance();
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> looksByRig;  // rig → (key, looks)
    std::set<std::string> maxLooks;
    for (const auto& [key, rigName] : MonsterManager::TemplateKeys()) {
        SCOPED_TRACE(key);
        const MonsterTransformEntry* entry = m.FindEntry(key);
        ASSERT_NE(entry, nullptr);
        // An assertion, because front and back below need a list that is not empty.
        ASSERT_GE(entry->TransformEntries.size(), 5u);
        EXPECT_EQ(entry->TransformEntries.front().Threshold, entry->HatchThreshold);
        EXPECT_EQ(entry->TransformEntries.back().Threshold, entry->MaxThreshold);
        auto rig = m.GetMonsterTemplate(key);
        std::vector<std::string> looks;
        for (const TransformEntry& step : entry->TransformEntries) {
            // Each step is applied to a new skeleton, so a look shows that step alone and not what
            // the steps before it left behind.
            Skeleton s(rig);
            MonsterManager::ApplyTransformEntry(step, s);
            looks.push_back(look(s));
        }
        // Neighbouring steps are compared, starting from the second; i + 1 in the message is the
        // step number counted from one.
        for (size_t i = 1; i < looks.size(); ++i) EXPECT_NE(looks[i], looks[i - 1]) << "step " << i + 1;
        // The insert reports false when the set already holds the same look, so the last step is
        // checked against every key seen before, whichever rig it uses.
        EXPECT_TRUE(maxLooks.insert(looks.back()).second) << "MAX look shared with another key";
        std::string all;
        // Joins a key's looks in step order, and the members of a group are then compared by these
        // joined strings, each pair once.
        for (const std::string& l : looks) all += l + "|";
        looksByRig[rigName].emplace_back(key, all);
    }
    for (const auto& [rig, members] : looksByRig)
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j)
                EXPECT_NE(members[i].second, members[j].second)
                    << members[i].first << " vs " << members[j].first;
}

// Every key at every step: idle for a whole loop, hop for the level-up, and draw, without an error,
// inside the space a card gives a monster, and with its idle loop closing on itself.
TEST_F(MonsterRosterTest, EveryRigPosesAndDrawsAtEveryStep) {
    MonsterManager& m = MonsterManager::Instance();
    for (const auto& [key, rigName] : MonsterManager::TemplateKeys()) {
        SCOPED_TRACE(key);
        LogCapture log;
        const MonsterTransformEntry* entry = m.FindEntry(key);
        ASSERT_NE(entry, nullptr);
        auto rig = m.GetMonsterTemplate(key);
        const AnimationData* idle = rig->FindAnimation("Idle");
        const AnimationData* happy = rig->FindAnimation("Happy");
        ASSERT_NE(idle, nullptr);
        ASSERT_NE(happy, nullptr);
        for (size_t step = 0; step < entry->TransformEntries.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step + 1));
            Skeleton s(rig);
            MonsterManager::ApplyTransformEntry(entry->TransformEntries[step], s);
            ASSERT_TRUE(s.SetAnimation(0, "Idle", true));
            // Bone positions are read right after this, so the pose has to be computed first
            // without moving the animation on.
            s.UpdatePose();
            std::vector<Vec2> start;
            for (size_t b = 0; b < rig->Bones.size(); ++b)
                start.push_back(s.BoneWorld(static_cast<int>(b)).Apply({0, 0}));
            Box box = draw(s);
            for (int f = 0; f < 8; ++f) {
                // Eight equal parts with a hundredth of a second taken off the last one: a loop of
                // 2 seconds advances to 1.99, so it does not wrap.
                s.Update(idle->Duration / 8.0f - (f == 7 ? 0.01f : 0.0f));
                const Box b = draw(s);
                box.MinX = std::min(box.MinX, b.MinX), box.MaxX = std::max(box.MaxX, b.MaxX);
                box.MinY = std::min(box.MinY, b.MinY), box.MaxY = std::max(box.MaxY, b.MaxY);
                EXPECT_GT(b.Vertices, 100u);
            }
            // A hundredth of a second before the loop wraps every bone is back where it started, so the
            // idle never jumps.
            for (size_t b = 0; b < rig->Bones.size(); ++b) {
                // The world position of the bone's own origin, compared with the one taken before
                // the loop; up to 10 units of drift is allowed.
                const Vec2 p = s.BoneWorld(static_cast<int>(b)).Apply({0, 0});
                EXPECT_LT(std::hypot(p.X - start[b].X, p.Y - start[b].Y), 10.0f) << rig->Bones[b].Name;
            }
            // Near the ground (flyers hover a little), and no wider or taller than a card has room for,
            // glow and breath included.
            EXPECT_GT(box.MaxY, -130.0f);
            // Y grows downwards, so MaxY is the monster's lowest point and MinY its top. The
            // lowest point may float up to 130 above the ground line or reach 100 below it, and
            // the top must lie between 120 and 520 above it. The box covers the starting pose and
            // all eight frames.
            EXPECT_LT(box.MaxY, 100.0f);
            EXPECT_GT(box.MinY, -520.0f);
            EXPECT_LT(box.MinY, -120.0f);
            EXPECT_GT(box.MinX, -400.0f);
            EXPECT_LT(box.MaxX, 400.0f);
            // Happy plays once on track 1 while the idle goes on looping on track 0, so it can
            // complete.
            ASSERT_TRUE(s.SetAnimation(1, "Happy", false));
            // Eight parts make up the whole animation; the two spare ones absorb rounding, and the
            // limit ends the loop if the track never completes.
            for (int f = 0; f < 10 && !s.IsComplete(1); ++f) s.Update(happy->Duration / 8.0f);
            EXPECT_TRUE(s.IsComplete(1));
            // With the extra track cleared, the monster must still draw from the idle alone.
            s.ClearTrack(1);
            s.Update(0.1f);
            EXPECT_GT(draw(s).Vertices, 100u);
        }
        EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());
    }
}

}  // namespace
}  // namespace hm
