/*
 * Plays a MonsterDisplay from egg to result by feeding it hits and stepping an Engine.
 * IncrementScore brings on the cracks, the hatch and the level-ups, engine updates carry the
 * animations and timers, and MoveToCenterForDisplay opens the result, which stores a new best
 * score and reports when it closes. The fixture counts those reports, and the sound manager counts
 * sounds and cues. `display` is null until a test creates it, and overrides and stored records are
 * put in place before that. HatchMoment is also tested alone, as a pure function of time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "play/MonsterDisplay.h"
#include "play/PinnedMonsterTable.h"
#include "play/PlayRecordStore.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

constexpr float DT = 1.0f / 60.0f;

struct MonsterDisplayFixture : ::testing::Test {
    Engine engine;
    Random random{7};
    MemoryPlayRecordStore store;
    // Built on `store`, so it has to be declared after it: members are initialised in declaration
    // order.
    MonsterProgress progress{store};
    MonsterDisplay* display = nullptr;
    CourseParam course;
    int hatchedReports = 0, closedReports = 0, confetti = 0;

    void SetUp() override {
        ParamTable::Instance().ResetOverrides();
        // The scores in these tests, such as 20 and 65, rest on the pinned steps rather than on
        // the monster data.
        PinSlimeThresholds();
        SoundEffectManager::Instance().ResetCounts();
    }
    void TearDown() override {
        ParamTable::Instance().ResetOverrides();
        // Loads the monster data anew so that the pinned steps do not reach later tests.
        MonsterManager::Reload();
    }
    // Creates the display under the engine's root and connects the counters before Setup, so no
    // report can be missed.
    void make(const std::string& key) {
        course.CourseEntry.Monster = key;
        display = &engine.Root().AddChild<MonsterDisplay>(progress, random);
        display->OnMonsterHatchedHandler = [this] { ++hatchedReports; };
        display->OnAcquiredMonsterDisplayedHandler = [this] { ++closedReports; };
        display->PlayConfettiParticles = [this] { ++confetti; };
        display->Setup(key, course);
    }
    // Runs whole frames until the time is reached, so it may overshoot by a frame. Timer checks
    // therefore bracket the moment, for example 7.9 and then 0.2 more around 8 seconds.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += DT) engine.Update(DT);
    }
    static int sound(SoundEffect e) { return SoundEffectManager::Instance().PlayCount(e); }
    static int cue(SoundCue c) { return SoundEffectManager::Instance().CueCount(c); }
};

TEST_F(MonsterDisplayFixture, EggCracksAtQuartersAndHatchesAtTheThreshold) {
    make("SLIME");  // hatches at 20
    ASSERT_EQ(display->HatchThreshold(), 20);
    std::vector<int> cracksAt;
    std::vector<std::string> skins;
    for (int score = 1; score <= 20; ++score) {
        // Comparing the count before and after the hit ties each crack sound to the score that
        // caused it.
        const int before = sound(SoundEffect::EggCrack1);
        display->IncrementScore();
        if (sound(SoundEffect::EggCrack1) != before) cracksAt.push_back(score);
        if (score % 5 == 0) skins.push_back(display->Egg().GetSkeleton().SkinName());
        EXPECT_EQ(display->isHatching(), score == 20);
    }
    // A quarter of 20 is 5. The fourth quarter is the hatch: it plays EggCrack2 instead and leaves
    // the skin at V4.
    EXPECT_EQ(cracksAt, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(skins, (std::vector<std::string>{"V2", "V3", "V4", "V4"}));
    EXPECT_TRUE(display->isHatching());
    EXPECT_EQ(sound(SoundEffect::EggCrack2), 1);
    EXPECT_EQ(display->CrackMessagesShown(), 4);  // three cracks and the hatch
    EXPECT_EQ(display->Egg().GetSkeleton().CurrentAnimation(0), "Hatch");
    EXPECT_EQ(sound(SoundEffect::Hit), 20);
}

TEST_F(MonsterDisplayFixture, SmallThresholdCracksOnEveryHitBeforeHatching) {
    ParamTable::Instance().OverwriteHatchThreshold = true;
    ParamTable::Instance().HatchThresholdToOverwrite = 3;
    make("SLIME");
    display->IncrementScore();
    // Three hits are too few for every skin, so V2 is skipped: the first hit shows V3, the second
    // V4 and the third hatches.
    EXPECT_EQ(display->LastAppliedEggSkin(), "V3");
    display->IncrementScore();
    EXPECT_EQ(display->LastAppliedEggSkin(), "V4");
    EXPECT_EQ(sound(SoundEffect::EggCrack1), 2);
    EXPECT_FALSE(display->isHatching());
    display->IncrementScore();
    EXPECT_TRUE(display->isHatching());
}

TEST_F(MonsterDisplayFixture, HitsDuringTheHatchCountAndTheFirstHitAfterItIsSilent) {
    make("SLIME");  // steps at 20, 65, 110, 155, 200
    run(1.0f);      // the egg lands
    for (int i = 0; i < 20; ++i) display->IncrementScore();
    ASSERT_TRUE(display->isHatching());
    // The hatch animation is still running, so these two hits raise the score to 22 without
    // changing the state.
    display->IncrementScore();
    display->IncrementScore();
    EXPECT_EQ(display->Score(), 22);
    EXPECT_FALSE(display->hasEggHatched());
    run(1.0f);
    ASSERT_TRUE(display->hasEggHatched());
    EXPECT_FALSE(display->isHatching());
    EXPECT_EQ(hatchedReports, 1);
    EXPECT_EQ(sound(SoundEffect::Hatch), 1);
    EXPECT_EQ(display->TheMonster->GetSkeleton().SkinName(), "Lv1");
    // Hatching alone records no step; the next hit does.
    EXPECT_FALSE(display->CurrentTransformEntry().has_value());
    display->IncrementScore();  // 23: the step is recorded without a fanfare
    ASSERT_TRUE(display->CurrentTransformEntry().has_value());
    // The entry is the highest step reached, 20, and not the score of 23 at which it was recorded.
    EXPECT_EQ(display->CurrentTransformEntry()->Threshold, 20);
    EXPECT_EQ(sound(SoundEffect::PowerUp), 0);
    EXPECT_EQ(display->LevelUpMessagesShown(), 0);
    while (display->Score() < 64) display->IncrementScore();
    EXPECT_EQ(sound(SoundEffect::PowerUp), 0);
    display->IncrementScore();  // 65: the second step
    EXPECT_EQ(sound(SoundEffect::PowerUp), 1);
    EXPECT_EQ(display->LevelUpMessagesShown(), 1);
    // The second level also changes the monster's look, here through the attachment in its hat
    // slot.
    EXPECT_EQ(display->TheMonster->GetSkeleton().AttachmentName("hat"), "flower");
}

TEST_F(MonsterDisplayFixture, ALevelUpHopsOnceOverTheIdleAndOtherHitsDoNot) {
    make("SLIME");  // steps at 20, 65, …
    run(1.0f);
    for (int i = 0; i < 20; ++i) display->IncrementScore();
    run(1.0f);
    ASSERT_TRUE(display->hasEggHatched());
    Skeleton& monster = display->TheMonster->GetSkeleton();
    // The hop has a track of its own, so the idle on track 0 goes on underneath and needs no
    // restart.
    const int happy = MonsterDisplay::HAPPY_TRACK;
    while (display->Score() < 64) {
        display->IncrementScore();  // the silent first step, then hits within the level
        ASSERT_EQ(monster.CurrentAnimation(happy), "") << "at score " << display->Score();
    }
    display->IncrementScore();  // 65: a level up
    ASSERT_EQ(display->LevelUpMessagesShown(), 1);
    EXPECT_EQ(monster.CurrentAnimation(happy), "Happy");
    EXPECT_FALSE(monster.IsLooping(happy));
    EXPECT_EQ(monster.CurrentAnimation(0), "Idle");

    // Mid-hop the monster is off its idle pose; a skeleton idling alone shows the difference.
    run(0.28f);
    // Uses the same rig at the same idle time, so a difference in the bone's height can only come
    // from the hop.
    Skeleton idleOnly(display->MonsterRig());
    idleOnly.SetAnimation(0, "Idle", true);
    idleOnly.Update(monster.TrackTime(0));
    EXPECT_GT(std::abs(monster.BoneWorldPosition("happy").Y - idleOnly.BoneWorldPosition("happy").Y), 20);

    // Together with the 0.28 seconds above this outlasts the hop, whose track must then be empty
    // again.
    run(1.2f);
    EXPECT_EQ(monster.CurrentAnimation(happy), "");
    EXPECT_EQ(monster.CurrentAnimation(0), "Idle");
    EXPECT_TRUE(monster.IsLooping(0));
    display->IncrementScore();  // 66: same level, no hop
    EXPECT_EQ(monster.CurrentAnimation(happy), "");
}

TEST_F(MonsterDisplayFixture, SetupLoadsTheRigSoTheHatchLoadsNothing) {
    // Rigs cached by earlier tests would hide a load, so the count starts from an empty cache.
    SkeletonData::ClearCache();
    course.CourseEntry.Monster = "SLIME";
    display = &engine.Root().AddChild<MonsterDisplay>(progress, random);  // loads the egg
    // Taken after the display has loaded its egg, so the difference below is Setup's work alone.
    const size_t beforeSetup = SkeletonData::CachedCount();
    display->Setup("SLIME", course);
    ASSERT_NE(display->MonsterRig(), nullptr);
    EXPECT_EQ(display->MonsterRig()->Name, "Slime");
    EXPECT_EQ(SkeletonData::CachedCount(), beforeSetup + 1);
    run(1.0f);
    for (int i = 0; i < 20; ++i) display->IncrementScore();
    run(1.0f);
    ASSERT_TRUE(display->hasEggHatched());
    // Compares addresses: the hatched monster must use the very data that Setup loaded, not an
    // equal copy.
    EXPECT_EQ(&display->TheMonster->GetSkeleton().Data(), display->MonsterRig().get());
    EXPECT_EQ(SkeletonData::CachedCount(), beforeSetup + 1);
}

TEST_F(MonsterDisplayFixture, EggResultWithNoScoreStoresNothingAndClosesAfterThreeSeconds) {
    make("SLIME");
    run(1.0f);
    display->MoveToCenterForDisplay();
    // An egg has neither name nor level to show.
    EXPECT_EQ(display->MonsterNameText().Text, "");
    EXPECT_EQ(display->MonsterLevelText().Text, "");
    float t = 0;
    while (!display->IsInteractable() && t < 3) {
        engine.Update(DT);
        t += DT;
    }
    ASSERT_TRUE(display->IsInteractable());
    EXPECT_EQ(display->MessageText().Text, MenuStringManager::Instance().GetString("SCORE_BASED_MESSAGE_01"));
    EXPECT_EQ(cue(SoundCue::Result), 1);  // an egg's result still closes with a sound
    EXPECT_EQ(cue(SoundCue::NewBestScore), 0);
    // The three seconds count from the moment the result accepts input, which the loop above
    // waited for. At 2.9 it is still open and at 3.1 closed.
    run(2.9f);
    EXPECT_EQ(closedReports, 0);
    run(0.2f);
    EXPECT_EQ(closedReports, 1);
    // A score of zero is not written, even though no record exists yet.
    EXPECT_EQ(store.HighScoreWrites, 0);
    EXPECT_FALSE(store.CardRecordRelatedDataUpdated);
    EXPECT_FALSE(display->IsInteractable());
}

TEST_F(MonsterDisplayFixture, NewHighScoreWithAMonsterCelebratesAndClosesAfterEightSeconds) {
    // The run ends at 25, above this record, so it counts as a new best.
    store.Records[MemoryPlayRecordStore::KeyOf(course)] = 21;
    make("SLIME");
    run(1.0f);
    // The 20th hit starts the hatch and the other five count while it runs.
    for (int i = 0; i < 25; ++i) display->IncrementScore();
    run(1.0f);
    ASSERT_TRUE(display->hasEggHatched());
    display->MoveToCenterForDisplay();
    // 25 lies between the steps at 20 and 65.
    EXPECT_EQ(display->MonsterLevelText().Text, "Level 1");
    while (!display->IsInteractable()) engine.Update(DT);
    EXPECT_EQ(display->MessageText().Text, MenuStringManager::Instance().GetString("HIGH_SCORE"));
    EXPECT_EQ(confetti, 1);
    EXPECT_EQ(sound(SoundEffect::Twinkle), 1);
    EXPECT_EQ(cue(SoundCue::NewBestScore), 1);
    EXPECT_EQ(cue(SoundCue::Result), 0);  // the monster's Twinkle is its result sound
    EXPECT_EQ(store.GetHighScore(course), 25);
    EXPECT_TRUE(store.CardRecordRelatedDataUpdated);
    run(7.9f);
    EXPECT_EQ(closedReports, 0);
    run(0.2f);
    EXPECT_EQ(closedReports, 1);
    run(1.0f);  // "Close" ends and takes the monster away
    EXPECT_FALSE(display->hasEggHatched());
}

TEST_F(MonsterDisplayFixture, EqualToTheBestStoresNothingAndATapClosesOnce) {
    // The key is taken before make fills in the monster, so the record is found only if KeyOf
    // leaves that field out.
    store.Records[MemoryPlayRecordStore::KeyOf(course)] = 4;
    make("SLIME");
    // Four hits equal the record, and only a higher score may be stored. They also stay below the
    // first crack at 5.
    for (int i = 0; i < 4; ++i) display->IncrementScore();
    display->MoveToCenterForDisplay();
    while (!display->IsInteractable()) engine.Update(DT);
    EXPECT_EQ(store.HighScoreWrites, 0);
    EXPECT_EQ(cue(SoundCue::NewBestScore), 0);
    // A tap is a press and a release at the same point, each handled in its own frame.
    const Vec2 at = display->CanvasPosition();
    engine.PushInput(InputEvent::Down(at));
    engine.Update(DT);
    engine.PushInput(InputEvent::Up(at));
    engine.Update(DT);
    EXPECT_EQ(closedReports, 1);
    run(3.5f);  // the timer finds it closed
    EXPECT_EQ(closedReports, 1);
}

TEST_F(MonsterDisplayFixture, MaxLevelShowsMax) {
    make("SLIME");
    // 200 is the last step. Hits count during the hatch too, so all of them can be given before
    // any time passes.
    for (int i = 0; i < 200; ++i) display->IncrementScore();
    run(1.0f);
    display->MoveToCenterForDisplay();
    EXPECT_EQ(display->MonsterLevelText().Text, "Level MAX");
}

// [SECTION] Hatch moment

TEST(HatchMoment, GrowsHoldsAndSettlesWithinOneAndAHalfSeconds) {
    using H = HatchMoment;
    EXPECT_LE(H::DURATION, 1.5f);
    struct Case {
        float t;
        HatchMomentPhase phase;
        float blend;
    };
    // The blend is 0 at the monster's home and 1 at the centre. Halfway through growing and
    // settling it is 0.5, and after the end it stays 0.
    for (const Case& c :
         {Case{0, HatchMomentPhase::Grow, 0}, Case{H::GROW_TIME / 2, HatchMomentPhase::Grow, 0.5f},
          Case{H::GROW_TIME, HatchMomentPhase::Hold, 1},
          Case{H::GROW_TIME + H::HOLD_TIME - 0.01f, HatchMomentPhase::Hold, 1},
          Case{H::GROW_TIME + H::HOLD_TIME + H::SETTLE_TIME / 2, HatchMomentPhase::Settle, 0.5f},
          Case{H::DURATION, HatchMomentPhase::Done, 0}, Case{10, HatchMomentPhase::Done, 0}}) {
        EXPECT_EQ(H::PhaseAt(c.t), c.phase) << c.t;
        EXPECT_NEAR(H::StageBlend(c.t), c.blend, 1e-4f) << c.t;
    }
    // Out and back without a jump, the caption shown while the monster is at the centre.
    float last = 0;
    // Steps of half a frame may change the blend by 0.06 at most. Going 0.05 past the end includes
    // the change from Settle to Done, where a jump could hide.
    for (float t = 0; t <= H::DURATION + 0.05f; t += 1.0f / 120) {
        const float b = H::StageBlend(t);
        EXPECT_LE(std::abs(b - last), 0.06f) << t;
        last = b;
    }
    EXPECT_EQ(H::CaptionAlpha(0), 0.0f);
    EXPECT_EQ(H::CaptionAlpha(H::GROW_TIME + H::HOLD_TIME / 2), 1.0f);
    EXPECT_EQ(H::CaptionAlpha(H::DURATION), 0.0f);
}

TEST_F(MonsterDisplayFixture, TheHatchTakesTheCentreStageWithItsCaptionThenSettlesBack) {
    make("SLIME");
    run(1.0f);
    for (int i = 0; i < 20; ++i) display->IncrementScore();
    while (!display->hasEggHatched()) engine.Update(DT);
    ASSERT_TRUE(display->IsHatchMomentRunning());
    // The moment starts with the hatch itself, so at most a frame or so has passed.
    EXPECT_LT(display->HatchMomentTime(), 2 * DT);
    // Scale and position are read before the moment has visibly moved the monster; the end of the
    // test expects them back.
    const Vec2 homeScale = display->TheMonster->LocalScale;
    const Vec2 home = display->TheMonster->CanvasPosition();
    EXPECT_EQ(display->LevelBadge().Text, "Lv 1");

    run(HatchMoment::GROW_TIME + 0.1f);  // holding at the centre
    const Vec2 canvas = engine.CanvasSize();
    const float height = 300 * display->TheMonster->LocalScale.Y;
    // The monster is 300 units high at scale 1, and the hold scales it to half the canvas width.
    EXPECT_NEAR(height, 0.5f * canvas.X, 2.0f);
    EXPECT_NEAR(display->TheMonster->CanvasPosition().X, canvas.X / 2, 2.0f);
    // The canvas position is at the feet and Y grows downwards, so taking off half the height
    // gives the body's middle, expected at 42 percent of the canvas height.
    EXPECT_NEAR(display->TheMonster->CanvasPosition().Y - height / 2, canvas.Y * 0.42f, 2.0f);
    EXPECT_TRUE(display->HatchedText().IsActiveSelf());
    EXPECT_EQ(display->HatchedText().Text, MenuStringManager::Instance().GetString("HATCHED"));
    EXPECT_GT(display->HatchedText().Alpha, 0.99f);
    // Under the monster's feet, not over it.
    EXPECT_GT(display->HatchedText().CanvasBounds().Y, display->TheMonster->CanvasPosition().Y);

    // Runs out the rest of the duration, after which the monster must be home again.
    run(HatchMoment::DURATION - HatchMoment::GROW_TIME - 0.1f);
    EXPECT_FALSE(display->IsHatchMomentRunning());
    EXPECT_FALSE(display->HatchedText().IsActiveSelf());
    EXPECT_EQ(display->TheMonster->LocalScale, homeScale);
    EXPECT_NEAR(display->TheMonster->CanvasPosition().X, home.X, 1e-3f);
    EXPECT_NEAR(display->TheMonster->CanvasPosition().Y, home.Y, 1e-3f);
}

TEST_F(MonsterDisplayFixture, TheLevelBadgeFollowsTheScoreAndTheResultEndsTheHatchMoment) {
    make("SLIME");
    run(1.0f);
    EXPECT_EQ(display->LevelBadge().Text, "");  // an egg has no level
    for (int i = 0; i < 20; ++i) display->IncrementScore();
    while (!display->hasEggHatched()) engine.Update(DT);
    const Vec2 homeScale = display->TheMonster->LocalScale;
    run(0.5f);
    ASSERT_TRUE(display->IsHatchMomentRunning());
    std::set<std::string> badges;
    // 150 hits take the score from 20 to 170, across the steps at 65, 110 and 155. No frame runs
    // in between, so the badge has to change within IncrementScore.
    for (int i = 0; i < 150; ++i) {
        display->IncrementScore();
        EXPECT_EQ(display->LevelBadge().Text,
                  MonsterProgress::BadgeText(progress.LevelForScore(display->Score())));
        badges.insert(display->LevelBadge().Text);
    }
    EXPECT_GT(badges.size(), 2u);
    // Opening the result cuts the moment short, and the scale must be back at once, without
    // another frame.
    display->MoveToCenterForDisplay();
    EXPECT_FALSE(display->IsHatchMomentRunning());
    EXPECT_FALSE(display->HatchedText().IsActiveSelf());
    EXPECT_EQ(display->TheMonster->LocalScale, homeScale);  // the result's own growth starts from here
    EXPECT_EQ(display->LevelBadge().Text, "");              // the result shows the full level
}

}  // namespace
}  // namespace hm
