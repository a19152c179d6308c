// The monster's rules during a play, without a display: cracks by quarters, the hatch, level steps
// (SLIME: steps at 20, 65, 110, 155 and 200), the result's message and the best score stored once.
#include <gtest/gtest.h>

#include "play/PinnedMonsterTable.h"

#include "core/Log.h"
#include "monsters/MonsterManager.h"
#include "play/MonsterProgress.h"
#include "play/PlayRecordStore.h"
#include "progress/ParamTable.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// The store comes before the progress because members are built in declaration order and the
// progress is constructed from it. Tests empty the store by assigning a fresh one into the same
// object, so the progress goes on using it.
struct MonsterProgressFixture : ::testing::Test {
    MemoryPlayRecordStore store;
    MonsterProgress progress{store};
    CourseParam course;

    // The overrides and the monster table are process-wide, so each test clears the first and
    // installs the pinned second before it starts.
    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        PinSlimeThresholds();
    }
    void TearDown() override {
        ParamTable::Instance().ResetOverrides();
        MonsterManager::Reload();
    }
    // Starts a play over, so a test may call it once per case and count hits from 1 again. A
    // stored best of 0 writes no record, which leaves the course without one.
    void setup(const std::string& key, int storedBest = 0) {
        course.CourseEntry.Monster = key;
        if (storedBest > 0) store.Records[MemoryPlayRecordStore::KeyOf(course)] = storedBest;
        progress.Setup(key, course);
    }
    // Hits until the score is `score`; the hatch completes on the way when `hatch` is set.
    std::vector<MonsterHit> hitTo(int score, bool hatch = true) {
        // Returns just the hits made by this call. If the score is already reached the list is
        // empty, so callers that read the last hit must ask for a higher score than the current
        // one.
        std::vector<MonsterHit> hits;
        while (progress.Score() < score) {
            hits.push_back(progress.Hit());
            // The hatch is completed right after the hit that starts it, so the later hits of the
            // same run can already carry a level step.
            if (hatch && hits.back().StartsHatching) progress.OnHatched();
        }
        return hits;
    }
};

TEST_F(MonsterProgressFixture, TheEggCracksByQuartersAndHatchesAtTheThreshold) {
    // The expected marks fit quarters rounded down to whole hits. For 20 they are 5, 10 and 15.
    // For 3 they are 0, 1 and 2, so the first hit already shows V3 and there are two cracks, not
    // three.
    struct Case {
        int Threshold;
        std::vector<int> CracksAt;
        std::vector<std::string> Skins;  // after each hit up to the threshold
    } cases[] = {
        {20, {5, 10, 15}, {"V1", "V1", "V1", "V1", "V2", "V2", "V2", "V2", "V2", "V3",
                           "V3", "V3", "V3", "V3", "V4", "V4", "V4", "V4", "V4", "V4"}},
        {3, {1, 2}, {"V3", "V4", "V4"}},
        {4, {1, 2, 3}, {"V2", "V3", "V4", "V4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Threshold);
        ParamTable::Instance().OverwriteHatchThreshold = true;
        ParamTable::Instance().HatchThresholdToOverwrite = c.Threshold;
        // The pin still writes 20 into the table here, so the case's own threshold has to win
        // through the override set above.
        PinSlimeThresholds();
        setup("SLIME");
        std::vector<int> cracks;
        std::vector<std::string> skins;
        for (int score = 1; score <= c.Threshold; ++score) {
            const MonsterHit hit = progress.Hit();
            EXPECT_EQ(hit.Score, score);
            if (hit.EggCracked) cracks.push_back(score);
            skins.push_back(hit.EggSkin);
            EXPECT_EQ(hit.StartsHatching, score == c.Threshold);
            EXPECT_FALSE(hit.Step.has_value());
        }
        EXPECT_EQ(cracks, c.CracksAt);
        EXPECT_EQ(skins, c.Skins);
        EXPECT_TRUE(progress.IsHatching());
        // The threshold hit starts the hatch, and the egg counts as hatched after OnHatched, which
        // this test leaves out.
        EXPECT_FALSE(progress.HasEggHatched());
    }
}

TEST_F(MonsterProgressFixture, LevelStepsApplyAfterTheHatchAndTheFirstIsSilent) {
    setup("SLIME");
    hitTo(20, false);
    ASSERT_TRUE(progress.IsHatching());
    // Hits during the hatch count, but there is no monster to step yet.
    const MonsterHit during = progress.Hit();
    EXPECT_EQ(during.Score, 21);
    EXPECT_FALSE(during.Step.has_value());
    const MonsterHatch hatch = progress.OnHatched();
    EXPECT_FLOAT_EQ(hatch.BaseScale, 1.0f);
    ASSERT_TRUE(hatch.Step.has_value());
    EXPECT_EQ(hatch.Step->Threshold, 20);
    EXPECT_FALSE(progress.CurrentTransformEntry().has_value());  // the hatch's step is not remembered

    // The scores must rise, since hitTo can add hits but not take them back. A level-up is
    // expected just on the hit that reaches a new threshold: 65 has it, 66 keeps the same step
    // without it, and 22 reports step 20 silently.
    struct Step {
        int Score;
        int Threshold;
        bool LevelUp;
    } steps[] = {{22, 20, false}, {64, 20, false}, {65, 65, true}, {66, 65, false}, {110, 110, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Score);
        const std::vector<MonsterHit> hits = hitTo(s.Score);
        const MonsterHit& hit = hits.back();
        ASSERT_TRUE(hit.Step.has_value());
        EXPECT_EQ(hit.Step->Threshold, s.Threshold);
        EXPECT_EQ(hit.LevelUp, s.LevelUp);
        EXPECT_EQ(hit.EggSkin, "V4");  // the egg skin is still worked out on every hit
    }
}

TEST_F(MonsterProgressFixture, AnOverwrittenHatchScoreReplacesTheScore) {
    ParamTable::Instance().OverwriteScoreOnHatch = true;
    // 150 lies between the steps at 110 and 155, so the hatch must pick 110. The jump happens on
    // the 20th hit, which already reports 150.
    ParamTable::Instance().ScoreOnHatchToOverwrite = 150;
    setup("SLIME");
    const std::vector<MonsterHit> hits = hitTo(20, false);
    EXPECT_TRUE(hits.back().StartsHatching);
    EXPECT_EQ(hits.back().Score, 150);
    EXPECT_EQ(progress.Score(), 150);
    EXPECT_EQ(progress.OnHatched().Step->Threshold, 110);
}

TEST_F(MonsterProgressFixture, AKeyWithoutAnEntryHatchesAtTwentyAndLogsOnce) {
    LogCapture log;
    setup("NO_SUCH_MONSTER");
    EXPECT_EQ(progress.HatchThreshold(), 20);
    hitTo(20, false);
    EXPECT_FLOAT_EQ(progress.OnHatched().BaseScale, 1.0f);
    // These are the 40 hits from 21 to 60. With the hatch and the result they give many chances to
    // look up the absent entry, yet one error is expected in all.
    for (const MonsterHit& hit : hitTo(60)) {
        EXPECT_FALSE(hit.Step.has_value());
        EXPECT_FALSE(hit.LevelUp);
    }
    EXPECT_EQ(progress.StartResult().LevelText, MonsterProgress::LevelText(1));
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.HasError("Transform entry not found for monster:NO_SUCH_MONSTER"));
}

TEST_F(MonsterProgressFixture, TheResultMessageFollowsTheScoreAndANewBestIsStoredOnce) {
    MenuStringManager& strings = MenuStringManager::Instance();
    // The message is compared as a string key, the level as looked-up text. Before the hatch the
    // message changes at 5 and at 15, and a new best replaces it. Equalling the best is not
    // enough: 4 against a stored 4 keeps the ordinary message.
    struct Case {
        int Score;
        int StoredBest;
        std::string Message;
        bool NewBest;
        float CloseAfter;
        std::string Level;
    } cases[] = {
        {0, 0, "SCORE_BASED_MESSAGE_01", false, 3, ""},
        {4, 0, "HIGH_SCORE", true, 3, ""},
        {4, 4, "SCORE_BASED_MESSAGE_01", false, 3, ""},
        {5, 9, "SCORE_BASED_MESSAGE_02", false, 3, ""},
        {14, 19, "SCORE_BASED_MESSAGE_02", false, 3, ""},
        {15, 19, "SCORE_BASED_MESSAGE_03", false, 3, ""},
        {25, 30, "", false, 8, strings.GetString("LEVEL") + " 1"},
        {25, 21, "HIGH_SCORE", true, 8, strings.GetString("LEVEL") + " 1"},
        {200, 0, "HIGH_SCORE", true, 8, strings.GetString("LEVEL") + " MAX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Score);
        store = MemoryPlayRecordStore();
        setup("SLIME", c.StoredBest);
        hitTo(c.Score);
        // 20 is the pinned threshold, and hitTo completes the hatch on the way, so the score alone
        // tells whether a monster is out.
        const bool hatched = c.Score >= 20;
        const MonsterResultStart start = progress.StartResult();
        EXPECT_EQ(start.LevelText, c.Level);
        EXPECT_EQ(start.HideName, !hatched);
        EXPECT_EQ(start.ScaleUp, hatched);
        EXPECT_FALSE(progress.IsClosable());
        const MonsterResultShown shown = progress.OnResultShown();
        EXPECT_EQ(shown.MessageKey, c.Message);
        EXPECT_EQ(shown.NewBestScore, c.NewBest);
        // Confetti needs both a new best and a hatched monster. The case of 4 against no record is
        // a new best without confetti.
        EXPECT_EQ(shown.Confetti, c.NewBest && hatched);
        EXPECT_EQ(shown.Sparkle, hatched);
        EXPECT_FLOAT_EQ(shown.CloseAfter, c.CloseAfter);
        // The stored best was put straight into the records, so this counter sees just the writes
        // made by the progress.
        EXPECT_EQ(store.HighScoreWrites, c.NewBest ? 1 : 0);
        EXPECT_EQ(store.CardRecordRelatedDataUpdated, c.NewBest);
        EXPECT_EQ(store.GetHighScore(course), std::max(c.Score, c.StoredBest));
        // Leaving afterwards stores nothing more.
        progress.StoreBestScoreIfNew();
        EXPECT_EQ(store.HighScoreWrites, c.NewBest ? 1 : 0);
    }
}

TEST_F(MonsterProgressFixture, AShownResultClosesOnce) {
    setup("SLIME");
    EXPECT_FALSE(progress.TakeClose());  // still moving to the centre
    progress.OnResultShown();
    EXPECT_TRUE(progress.IsClosable());
    // Taking the close uses it up, so a second request, such as a repeated tap, gets false.
    EXPECT_TRUE(progress.TakeClose());
    EXPECT_FALSE(progress.TakeClose());
    EXPECT_FALSE(progress.IsClosable());
}

TEST_F(MonsterProgressFixture, ForcedLevelShowsItsStepFromTheFirstHit) {
    ParamTable::Instance().IsForceMonsterLevel = true;
    // Level 3 is the third step, at 110, although the score is 20 and would by itself give the
    // step at 20.
    ParamTable::Instance().ForcedMonsterLevel = 3;
    setup("SLIME");
    hitTo(20, false);
    EXPECT_EQ(progress.OnHatched().Step->Threshold, 110);
    EXPECT_EQ(progress.StartResult().LevelText, MonsterProgress::LevelText(3));
}

}  // namespace
}  // namespace hm
