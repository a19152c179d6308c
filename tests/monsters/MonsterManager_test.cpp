/*
 * Checks how a monster table turns a course's score into a level and a level into visible changes
 * on a skeleton. Small tables built in memory go through the manager's constructor, which replaces
 * the thresholds in the table with computed ones; queries by key or course then read the result.
 * The last test runs the shipped table against the shipped rigs instead. The tests share
 * process-wide state, namely the ParamTable overrides, the shared manager and the data folder, so
 * whatever a test changes there has to be put back before the next one runs. Overrides that shape
 * the thresholds must be set before a manager is built.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "core/Log.h"
#include "core/Resources.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "monsters/MonsterManager.h"
#include "progress/ParamTable.h"

namespace hm {
namespace {

// Overrides live in a singleton and would leak from one test into the next, so they are reset on
// both sides of each test. In TearDown the reset comes before the reload, so the shared manager is
// not rebuilt under a test's overrides.
class MonsterManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ParamTable::Instance().ResetOverrides(); }
    void TearDown() override {
        ParamTable::Instance().ResetOverrides();
        MonsterManager::Reload();
    }
    static nlohmann::json entry(const std::string& key, int hatch, int max, int steps) {
        nlohmann::json e = {{"MonsterName", key},
                            {"BaseScale", 1.5},
                            {"HatchThreshold", hatch},
                            {"MaxThreshold", max},
                            {"TransformEntries", nlohmann::json::array()}};
        // 999 is a placeholder that no expected threshold equals, so a manager that kept the
        // table's own values would fail the checks. The number of steps is what counts: the
        // thresholds are spread over it.
        for (int i = 0; i < steps; ++i) e["TransformEntries"].push_back({{"Threshold", 999}});
        return e;
    }
    static MonsterManager make(std::vector<nlohmann::json> entries) {
        return MonsterManager(nlohmann::json{{"MonsterTransformEntries", entries}}, "test_table");
    }
    // Fills in the monster key alone, which is enough for the level and hatch queries made here.
    static CourseParam course(const std::string& key) {
        CourseParam c;
        c.CourseEntry.Monster = key;
        return c;
    }
};

TEST_F(MonsterManagerTest, ThresholdsAreSpreadInSinglePrecision) {
    struct Case {
        int start, max;
        size_t steps;
        std::vector<int> expected;
    };
    // The range from start to max is split into steps − 1 equal parts and fractions are dropped:
    // 10 to 20 in four steps moves by 3.33, so the middle values 13.33 and 16.67 become 13 and 16.
    // A single step is just the start, with no gap to divide by, and an equal start and max repeat
    // one value.
    const std::vector<Case> cases = {
        {20, 100, 5, {20, 40, 60, 80, 100}},
        {10, 20, 4, {10, 13, 16, 20}},
        // 31 ÷ 7 × 7 is 30.999998 as a float, so the last step lands one below the maximum; computed
        // in double it would be 51.
        {20, 51, 8, {20, 24, 28, 33, 37, 42, 46, 50}},
        {7, 50, 1, {7}},
        {5, 5, 3, {5, 5, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonsterManager::ComputeThresholds(c.start, c.max, c.steps), c.expected)
            << c.start << "→" << c.max;
}

TEST_F(MonsterManagerTest, LoadReplacesFileThresholdsAndLevelsWalkTheSteps) {
    MonsterManager m = make({entry("A", 20, 100, 5)});
    const MonsterTransformEntry* e = m.FindEntry("A");
    ASSERT_NE(e, nullptr);
    std::vector<int> thresholds;
    for (const TransformEntry& s : e->TransformEntries) thresholds.push_back(s.Threshold);
    EXPECT_EQ(thresholds, (std::vector<int>{20, 40, 60, 80, 100}));
    // The level is the number of thresholds reached, except that reaching the last one gives 99: a
    // score of 79 has passed 20, 40 and 60 and is level 3, while 100 passes the fifth and is 99
    // rather than 5.
    const std::vector<std::pair<int, int>> levels = {{0, 0},  {19, 0}, {20, 1},   {39, 1},   {40, 2},
                                                     {79, 3}, {99, 4}, {100, 99}, {5000, 99}};
    for (auto [score, level] : levels) EXPECT_EQ(m.GetMonsterLevel(course("A"), score), level) << score;
    EXPECT_FALSE(m.IsMonsterHatched(course("A"), 19));
    EXPECT_TRUE(m.IsMonsterHatched(course("A"), 20));
    EXPECT_FLOAT_EQ(m.GetBaseScale("A"), 1.5f);
}

TEST_F(MonsterManagerTest, OverwrittenHatchThresholdShapesStepsAndQueries) {
    // Both overrides are set before the manager is built, because the steps are computed then.
    // With 5 in place of 20, the range to 101 is 96 wide and four gaps of 24 give 5, 29, 53, 77
    // and 101.
    ParamTable::Instance().OverwriteHatchThreshold = true;
    ParamTable::Instance().HatchThresholdToOverwrite = 5;
    MonsterManager m = make({entry("A", 20, 101, 5)});
    EXPECT_EQ(m.GetHatchThreshold("A"), 5);
    // With the override on, even an unknown key gets 5 and not the fallback of 20 that the next
    // test expects.
    EXPECT_EQ(m.GetHatchThreshold("NOT_THERE"), 5);
    EXPECT_EQ(m.FindEntry("A")->TransformEntries.front().Threshold, 5);
    EXPECT_EQ(m.FindEntry("A")->TransformEntries[1].Threshold, 29);
    EXPECT_EQ(m.FindEntry("A")->TransformEntries.back().Threshold, 101);
}

TEST_F(MonsterManagerTest, MissingKeysLogAndFallBack) {
    MonsterManager m = make({entry("A", 20, 100, 5)});
    LogCapture log;
    EXPECT_EQ(m.GetHatchThreshold("NOPE"), 20);
    EXPECT_TRUE(log.HasError("Transform entry not found for monster:NOPE"));
    EXPECT_FLOAT_EQ(m.GetBaseScale("NOPE"), 1.0f);
    Skeleton skeleton(SkeletonData::Load("Slime"));
    // Clearing between queries ties each expected message to the call just before it.
    log.Clear();
    EXPECT_FALSE(m.ApplyTransformToMonsterAnimaton("NOPE", skeleton, 50).has_value());
    EXPECT_TRUE(log.HasError("transform entry not found for monster:NOPE"));
    log.Clear();
    auto fallback = m.GetMonsterTemplate("NO_SUCH_MONSTER");
    // Loaded rigs are cached and shared, so the fallback compares equal to a direct load of Slime.
    EXPECT_EQ(fallback, SkeletonData::Load("Slime"));
    EXPECT_EQ(log.CountErrorsStartingWith("Monster template not found for key:NO_SUCH_MONSTER"), 1);
}

// A damaged rig file reaches the player as the fallback monster and one logged reason, not as an
// exception out of the play that was about to show it.
TEST_F(MonsterManagerTest, ADamagedRigFileShowsTheFallbackAndSaysWhy) {
    namespace fs = std::filesystem;
    const fs::path shipped = Resources::DataDir();
    // The process id keeps test processes running at the same time out of each other's copy, and
    // the removal below clears what an earlier process with the same id may have left.
    const fs::path copy = fs::temp_directory_path() / ("hm-damaged-rig-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::copy(shipped, copy, fs::copy_options::recursive);
    // Opening the stream empties the copied file, and the temporary stream is closed at the end of
    // this statement, so the cut-off JSON is on disk before anything loads it.
    std::ofstream(copy / "Monsters" / "Golem.json") << "{ \"bones\": [";
    Resources::SetDataDir(copy);
    {
        // The checks in this block are EXPECTs on purpose of order: an ASSERT would return before
        // the shipped folder is restored, and later tests would load from the copy.
        MonsterManager m = make({entry("GOLEM_ROCK", 20, 100, 5)});
        LogCapture log;
        EXPECT_EQ(m.GetMonsterTemplate("GOLEM_ROCK"), SkeletonData::Load("Slime"));
        EXPECT_EQ(log.CountErrorsStartingWith("Monster rig for key GOLEM_ROCK cannot be used"), 1);
    }
    // The data folder is switched back before the copy is deleted, so it never points at a folder
    // that is gone.
    Resources::SetDataDir(shipped);
    fs::remove_all(copy);
}

TEST_F(MonsterManagerTest, DuplicateKeyIsADataError) {
    // The two entries differ in every number but share a key, and the constructor throws instead
    // of letting one of them win.
    EXPECT_THROW(make({entry("A", 20, 100, 5), entry("A", 10, 50, 2)}), DataError);
}

TEST_F(MonsterManagerTest, ForcedLevelWinsEverywhere) {
    MonsterManager m = make({entry("A", 20, 100, 5)});
    ParamTable::Instance().IsForceMonsterLevel = true;
    // Levels count from one, so forced level 3 picks the third of 20, 40, 60, 80 and 100, which is
    // the 60 expected below even though the score is 0.
    ParamTable::Instance().ForcedMonsterLevel = 3;
    EXPECT_TRUE(m.IsMonsterHatched(course("A"), 0));
    EXPECT_EQ(m.GetMonsterLevel(course("A"), 0), 3);
    EXPECT_EQ(m.GetMonsterLevel(course("UNKNOWN"), 0), 3);
    Skeleton skeleton(SkeletonData::Load("Slime"));
    auto applied = m.ApplyTransformToMonsterAnimaton("A", skeleton, 0);
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->Threshold, 60);
    // The table has five steps, so level 6 has no step to apply and the result is empty.
    ParamTable::Instance().ForcedMonsterLevel = 6;  // past the last step
    EXPECT_FALSE(m.ApplyTransformToMonsterAnimaton("A", skeleton, 0).has_value());
}

TEST_F(MonsterManagerTest, StepsApplyAttachmentThenBoneThenSkin) {
    // Four steps from 10 to 40 put the thresholds at 10, 20, 30 and 40. The objects assigned below
    // carry no Threshold at all, since it is computed on load.
    nlohmann::json e = entry("S", 10, 40, 4);
    e["TransformEntries"][0] = {{"Slot", "hat"}, {"Attachment", "flower"}};
    e["TransformEntries"][1] = {{"Slot", "hat"}, {"Attachment", "crown"}, {"Skin", "Lv1"}};
    e["TransformEntries"][2] = {{"Bone", "tip"}, {"Scale", 1.5}, {"Skin", nullptr}};
    MonsterManager m = make({e});
    Skeleton s(SkeletonData::Load("Slime"));
    // A score of 9 is one short of the first step, so nothing is applied and the hat slot stays
    // empty.
    EXPECT_FALSE(m.ApplyTransformToMonsterAnimaton("S", s, 9).has_value());
    EXPECT_EQ(s.AttachmentName("hat"), "");
    m.ApplyTransformToMonsterAnimaton("S", s, 10);
    EXPECT_EQ(s.AttachmentName("hat"), "flower");
    // The skin comes last and resets the slots, so the crown set just before does not stay.
    m.ApplyTransformToMonsterAnimaton("S", s, 20);
    EXPECT_EQ(s.SkinName(), "Lv1");
    EXPECT_EQ(s.AttachmentName("hat"), "");
    // Applied on every hit, the bone step must not grow the bone each time.
    for (int i = 0; i < 5; ++i) m.ApplyTransformToMonsterAnimaton("S", s, 30);
    // Five applications that multiplied would give about 7.6 instead of 1.5.
    EXPECT_FLOAT_EQ(s.BoneScaleFactor("tip").X, 1.5f);
    EXPECT_FLOAT_EQ(s.BoneScaleFactor("tip").Y, 1.5f);
}

// The shipped table against the shipped rigs: every step names things its rig has, every rig
// loops an idle, and every catalogue key resolves to a rig or the fallback.
TEST_F(MonsterManagerTest, ShippedTableMatchesTheRigs) {
    // SetUp has just reset the overrides, so the reload gives a shared manager with the shipped
    // thresholds.
    MonsterManager::Reload();
    MonsterManager& m = MonsterManager::Instance();
    const nlohmann::json table = Resources::LoadJson(MonsterManager::TABLE_RESOURCE);
    std::set<std::string> keys;
    for (const auto& [key, rig] : MonsterManager::TemplateKeys()) keys.insert(key);
    EXPECT_EQ(keys.size(), 125u);
    EXPECT_TRUE(keys.count("SLIME"));
    for (const nlohmann::json& j : table["MonsterTransformEntries"]) {
        const std::string key = j["MonsterName"];
        SCOPED_TRACE(key);
        EXPECT_TRUE(keys.count(key));
        // A capture for each key, so an error is reported under the key that caused it.
        LogCapture log;
        auto rig = m.GetMonsterTemplate(key);
        // Falling back to another rig logs an error, so an empty log shows that the key's own rig
        // was loaded.
        EXPECT_TRUE(log.Errors().empty()) << "no rig of its own";
        ASSERT_NE(rig->FindAnimation("Idle"), nullptr);
        const MonsterTransformEntry* entry = m.FindEntry(key);
        ASSERT_NE(entry, nullptr);
        EXPECT_GE(entry->TransformEntries.size(), 3u);
        for (const TransformEntry& step : entry->TransformEntries) {
            if (step.Skin) {
                EXPECT_NE(rig->FindSkin(*step.Skin), nullptr) << *step.Skin;
            }
            if (step.Bone) {
                EXPECT_GE(rig->FindBone(*step.Bone), 0) << *step.Bone;
            }
            if (step.Slot) {
                EXPECT_GE(rig->FindSlot(*step.Slot), 0) << *step.Slot;
            }
            // A fresh skeleton for each step, so what an earlier step set cannot hide a step that
            // does nothing.
            Skeleton s(rig);
            MonsterManager::ApplyTransformEntry(step, s);
            // Steps with a skin are left out because the skin is applied last and resets the
            // slots, which can undo the attachment.
            if (step.Slot && step.Attachment && !step.Skin) {
                EXPECT_EQ(s.AttachmentName(*step.Slot), *step.Attachment);
            }
        }
        EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());
    }
}

}  // namespace
}  // namespace hm
