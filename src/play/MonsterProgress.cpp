/*
 * Keeps the score, hatch state and result of one play, and answers each event with a small struct
 * for the caller to act on. Setup comes first: it clears the state and loads the threshold and
 * stored best that later calls compare against. Hit may announce a hatch, but the monster counts
 * as hatched only once OnHatched is called. TakeClose succeeds only after OnResultShown. The
 * HatchMoment functions stand apart, mapping elapsed seconds to animation values without any
 * state.
 */
#include "play/MonsterProgress.h"

#include <algorithm>

#include "monsters/MonsterManager.h"
#include "play/PlayRecordStore.h"
#include "progress/ParamTable.h"
#include "text/MenuStringManager.h"

namespace hm {

MonsterProgress::MonsterProgress(PlayRecordStore& recordStore) : store(recordStore) {}

// [SECTION] Play

void MonsterProgress::Setup(const std::string& monsterKey, const CourseParam& playedCourse) {
    MonsterManager& monsters = MonsterManager::Instance();
    monsterName = monsterKey;
    course = playedCourse;
    // The threshold lookup reports a key without an entry; the play asks nothing more of the
    // table for it, so a play logs that once and not on every hit.
    hatchThreshold = monsters.GetHatchThreshold(monsterKey);
    const MonsterTransformEntry* entry = monsters.FindEntry(monsterKey);
    hasSteps = entry != nullptr;
    baseScale = entry ? entry->BaseScale : 1.0f;
    score = 0;
    hatching = false;
    hatched = false;
    bestScoreChecked = false;
    closable = false;
    currentTransformEntry.reset();
    lastAppliedEggSkin.clear();
    // Read once per play: the result compares the final score with this value, which stays the old
    // best even after a new one is stored.
    highScore = store.GetHighScore(course);
}

// Tests the higher quarters first. With a threshold of 20, scores 0 to 4 give V1, 5 to 9 V2, 10 to
// 14 V3 and 15 upwards V4. A threshold of 1 gives V4 even at score 0, because 3 * 1 / 4 is 0.
std::string MonsterProgress::EggSkinFor(int forScore, int t) {
    if (forScore >= 3 * t / 4) return "V4";
    if (forScore >= 2 * t / 4) return "V3";
    if (forScore < t / 4) return "V1";
    return "V2";
}

std::optional<TransformEntry> MonsterProgress::stepFor(int forScore) const {
    if (!hasSteps) return std::nullopt;
    return MonsterManager::Instance().SelectTransformEntry(monsterName, forScore);
}

MonsterHit MonsterProgress::Hit() {
    MonsterHit hit;
    const int oldScore = score;
    ++score;
    hit.EggSkin = EggSkinFor(score, hatchThreshold);
    // lastAppliedEggSkin is empty after Setup, so V1 is excluded by name to keep the first hit
    // from counting as a crack. At threshold 20, hits 5, 10 and 15 crack the egg.
    hit.EggCracked = hit.EggSkin != "V1" && hit.EggSkin != lastAppliedEggSkin;
    lastAppliedEggSkin = hit.EggSkin;
    if (oldScore < hatchThreshold && score >= hatchThreshold) {
        const ParamTable& params = ParamTable::Instance();
        // The egg skin above was already chosen from the score before this overwrite.
        if (params.OverwriteScoreOnHatch) score = params.ScoreOnHatchToOverwrite;
        hatching = true;
        hit.StartsHatching = true;
        hit.Score = score;
        return hit;
    }
    hit.Score = score;
    // Hits between the crossing of the threshold and OnHatched still score, but carry no step or
    // level.
    if (!hatched) return hit;
    hit.Step = stepFor(score);
    // The first hit after the hatch only records the step: the hatch was the fanfare.
    hit.LevelUp = currentTransformEntry.has_value() && hit.Step != currentTransformEntry;
    currentTransformEntry = hit.Step;
    hit.Level = LevelForScore(score);
    return hit;
}

MonsterHatch MonsterProgress::OnHatched() {
    hatching = false;
    hatched = true;
    return {baseScale, stepFor(score), LevelForScore(score)};
}

HatchMomentPhase HatchMoment::PhaseAt(float t) {
    if (t < GROW_TIME) return HatchMomentPhase::Grow;
    if (t < GROW_TIME + HOLD_TIME) return HatchMomentPhase::Hold;
    if (t < DURATION) return HatchMomentPhase::Settle;
    return HatchMomentPhase::Done;
}

namespace {
float smooth(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c * c * (3 - 2 * c);
}
}  // namespace

float HatchMoment::StageBlend(float t) {
    switch (PhaseAt(t)) {
        case HatchMomentPhase::Grow:
            return smooth(std::max(t, 0.0f) / GROW_TIME);
        case HatchMomentPhase::Hold:
            return 1;
        case HatchMomentPhase::Settle:
            return 1 - smooth((t - GROW_TIME - HOLD_TIME) / SETTLE_TIME);
        case HatchMomentPhase::Done:
            break;
    }
    return 0;
}

float HatchMoment::CaptionAlpha(float t) {
    if (PhaseAt(t) == HatchMomentPhase::Done) return 0;
    // In over the first half of the growth, out over the first half of the settling.
    const float in = smooth(std::max(t, 0.0f) / (GROW_TIME * 0.5f));
    // The argument is negative until settling starts and smooth clamps it to 0, so out stays 1
    // until then. The caption is fully in at 0.175 s, starts to fade at 0.95 s and is gone at
    // 1.175 s.
    const float out = 1 - smooth((t - GROW_TIME - HOLD_TIME) / (SETTLE_TIME * 0.5f));
    return std::min(in, out);
}

// [SECTION] Result

std::string MonsterProgress::LevelText(int level) {
    MenuStringManager& strings = MenuStringManager::Instance();
    if (level == MonsterManager::MAX_LEVEL) return strings.GetString("LEVEL") + " MAX";
    if (level == 0) return "";
    return strings.GetString("LEVEL") + " " + std::to_string(level);
}

std::string MonsterProgress::BadgeText(int level) {
    MenuStringManager& strings = MenuStringManager::Instance();
    if (level == MonsterManager::MAX_LEVEL) return strings.GetString("LEVEL_SHORT") + " MAX";
    if (level <= 0) return "";
    return strings.GetString("LEVEL_SHORT") + " " + std::to_string(level);
}

std::string MonsterProgress::ScoreBasedMessage(int forScore, int t) {
    if (forScore >= 3 * t / 4) return "SCORE_BASED_MESSAGE_03";
    if (forScore < t / 4) return "SCORE_BASED_MESSAGE_01";
    return "SCORE_BASED_MESSAGE_02";
}

int MonsterProgress::LevelForScore(int forScore) const {
    if (hasSteps) return MonsterManager::Instance().GetMonsterLevel(course, forScore);
    // Without an entry the table would report the key again; the same answer, quietly.
    const ParamTable& params = ParamTable::Instance();
    return params.IsForceMonsterLevel ? params.ForcedMonsterLevel : (forScore >= hatchThreshold ? 1 : 0);
}

MonsterResultStart MonsterProgress::StartResult() const {
    return {LevelText(LevelForScore(score)), !hatched, hatched};
}

MonsterResultShown MonsterProgress::OnResultShown() {
    MonsterResultShown shown;
    shown.Sparkle = hatched;
    if (!hatched) shown.MessageKey = ScoreBasedMessage(score, hatchThreshold);
    // Must come before StoreBestScoreIfNew, which sets bestScoreChecked and would make this test
    // fail. A new best replaces the score-based message of an unhatched egg.
    if (!bestScoreChecked && score > highScore) {
        shown.NewBestScore = true;
        shown.MessageKey = "HIGH_SCORE";
        shown.Confetti = hatched;
    }
    StoreBestScoreIfNew();
    closable = true;
    shown.CloseAfter = hatched ? ACQUIRED_MONSTER_DISPLAY_TIME : EGG_DISPLAY_TIME;
    return shown;
}

void MonsterProgress::StoreBestScoreIfNew() {
    if (bestScoreChecked) return;
    // highScore is not raised after a write, so this flag alone keeps a second call from storing
    // the same score again.
    bestScoreChecked = true;
    if (score <= highScore) return;
    store.SetCardRecordRelatedDataUpdated();
    store.SetHightScore(course, score);
}

bool MonsterProgress::TakeClose() {
    if (!closable) return false;
    closable = false;
    return true;
}

}  // namespace hm
