#pragma once
// The rules of the course's monster during one play: the score, the egg's cracks, the hatch, the
// level steps and the result (level text, message, a new best score stored once). Each operation
// returns what the monster display animates; nothing here draws or waits.
//
// [SECTION] Play      Setup, hits, hatching
// [SECTION] Result    level, message, best score, closing once
#include <optional>
#include <string>

#include "monsters/MonsterTransformTable.h"
#include "progress/CourseParam.h"

namespace hm {

class PlayRecordStore;

// What one ball hitting the monster changes, in the order the display shows it.
struct MonsterHit {
    int Score = 0;                // after the hit (and after a hatch overwrite of the score)
    std::string EggSkin;          // set on the egg on every hit, also after the hatch
    bool EggCracked = false;      // a new crack: "EggCrack1" and a "Crack" message
    bool StartsHatching = false;  // "EggCrack2", a "Crack" message and the egg's "Hatch"
    // The level step the score selects, to apply to the hatched monster; none before the hatch
    // or when the key has no steps.
    std::optional<TransformEntry> Step;
    bool LevelUp = false;  // the step differs from the one applied before in this play
    int Level = 0;         // the monster's level after the hit, for its badge; 0 before the hatch
};

struct MonsterHatch {
    float BaseScale = 1;
    std::optional<TransformEntry> Step;  // applied once to the new monster, not remembered
    int Level = 0;
};

// The hatch as a moment of its own: the new monster grows to about half the screen's width at the
// centre with a burst and its caption, holds, then settles to its place above the card. Touches
// and the timer carry on throughout (the play never waits for it, and nothing of it takes
// touches), and a result that starts during it ends it at once.
enum class HatchMomentPhase { Grow, Hold, Settle, Done };

struct HatchMoment {
    static constexpr float GROW_TIME = 0.35f;
    static constexpr float HOLD_TIME = 0.6f;
    static constexpr float SETTLE_TIME = 0.45f;
    static constexpr float DURATION = GROW_TIME + HOLD_TIME + SETTLE_TIME;
    // The monster's height at the centre, as a share of the screen's width.
    static constexpr float SCREEN_WIDTH_SHARE = 0.5f;

    static HatchMomentPhase PhaseAt(float t);
    // 0 at the monster's place and size, 1 at the centre at full size; eased both ways.
    static float StageBlend(float t);
    // The caption fades in as the monster grows and out as it settles.
    static float CaptionAlpha(float t);
};

struct MonsterResultStart {
    std::string LevelText;  // "" for an egg
    bool HideName = false;  // the egg never hatched
    bool ScaleUp = false;   // the hatched monster grows for the centre stage
};

struct MonsterResultShown {
    bool Sparkle = false;  // with a monster: sparkle and "Twinkle"
    bool NewBestScore = false;
    bool Confetti = false;   // a new best with a hatched monster
    std::string MessageKey;  // menu-string key of the message; "" for none
    float CloseAfter = 0;
};

class MonsterProgress final {
public:
    static constexpr float ACQUIRED_MONSTER_DISPLAY_TIME = 8.0f;
    static constexpr float EGG_DISPLAY_TIME = 3.0f;

    explicit MonsterProgress(PlayRecordStore& store);

    // [SECTION] Play
    void Setup(const std::string& monsterKey, const CourseParam& course);
    MonsterHit Hit();
    // The egg's hatch animation has ended: the monster exists from now on.
    MonsterHatch OnHatched();
    // Skin for a score against the hatch threshold, by quarters (integer division).
    static std::string EggSkinFor(int score, int hatchThreshold);

    int Score() const { return score; }
    int HighScore() const { return highScore; }
    int HatchThreshold() const { return hatchThreshold; }
    bool IsHatching() const { return hatching; }
    bool HasEggHatched() const { return hatched; }
    const std::string& MonsterName() const { return monsterName; }
    const std::string& LastAppliedEggSkin() const { return lastAppliedEggSkin; }
    const std::optional<TransformEntry>& CurrentTransformEntry() const { return currentTransformEntry; }

    // [SECTION] Result
    MonsterResultStart StartResult() const;
    // The result has reached the centre: the message, and the best score stored when beaten.
    MonsterResultShown OnResultShown();
    // A play left after it was recorded but before its result was shown still keeps a new best.
    void StoreBestScoreIfNew();
    // True once, while the shown result may close (a tap and the timer cannot both close it).
    bool TakeClose();
    bool IsClosable() const { return closable; }
    static std::string ScoreBasedMessage(int score, int hatchThreshold);
    static std::string LevelText(int level);
    // The small badge by the monster during a play: "Lv 3", "Lv MAX"; "" for level 0.
    static std::string BadgeText(int level);
    // The level the score gives the course's monster (0 for an egg that has not hatched).
    int LevelForScore(int forScore) const;

private:
    std::optional<TransformEntry> stepFor(int forScore) const;

    PlayRecordStore& store;
    CourseParam course;
    std::string monsterName;
    bool hasSteps = false;
    float baseScale = 1;
    int score = 0;
    int highScore = 0;
    int hatchThreshold = 20;
    bool hatching = false;
    bool hatched = false;
    bool bestScoreChecked = false;
    bool closable = false;
    std::optional<TransformEntry> currentTransformEntry;
    std::string lastAppliedEggSkin;
};

}  // namespace hm
