#pragma once
// The course's monster above the question area during a play: an egg that cracks as the score
// grows, hatches at the threshold and then changes look at each level step; after the play it moves
// to the centre, shows the level and a message, and closes on a tap or timer. What changes when is
// MonsterProgress's; the display draws and animates what it reports.
//
// [SECTION] Play        Setup, hits, hatching, level steps
// [SECTION] Result      move to the centre, message, high score, closing
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Random.h"
#include "engine/Button.h"
#include "engine/skeleton/SkeletonData.h"
#include "monsters/MonsterTransformTable.h"
#include "play/ComboMessage.h"
#include "play/MonsterProgress.h"
#include "progress/CourseParam.h"

namespace hm {

class Label;
class ParticleSystem;
class ShapeView;
class SkeletonView;

class MonsterDisplay final : public Button {
public:
    static constexpr const char* SORTING_LAYER_NAME = "DrawContents";
    static constexpr int SORTING_ORDER = 3;
    static constexpr float SCALE_UP_TIME = 1.0f;
    static constexpr float MONSTER_SCALE_ON_QUESTION_PLATE = 40;
    static constexpr float MONSTER_SCALE_ON_DISPLAY = 65;
    // Canvas units per rig unit at a template scale of 1: a 300-unit rig at scale 40 stands about
    // 210 canvas units tall above the plate.
    static constexpr float RIG_SCALE_PER_UNIT = 0.0175f;
    static constexpr float EGG_SCALE = 0.72f;
    // The level-up hop plays once over the looping idle on track 0.
    static constexpr int HAPPY_TRACK = 1;
    static constexpr const char* HAPPY_ANIMATION = "Happy";

    MonsterDisplay(MonsterProgress& progress, Random& random);

    // [SECTION] Play
    // Sets the progress up for a play of the course and shows it fresh.
    void Setup(const std::string& monsterKey, const CourseParam& course);
    // Shows a progress that has just been set up: the falling egg, a zero score, the name.
    void ShowSetup();
    void IncrementScore();
    void Wiggle();
    bool isHatching() const;
    bool hasEggHatched() const { return TheMonster != nullptr; }
    int Score() const;
    int HighScore() const;
    MonsterProgress& Progress() { return progress; }
    std::function<void()> OnMonsterHatchedHandler;
    std::function<void()> OnAcquiredMonsterDisplayedHandler;
    std::function<void()> OnMoveToCenterCompletedHandler;
    // Where crack and level-up captions show when the play panel gives them a space of their own
    // (off the egg and the timer bar); without one, beside the egg's crown.
    View* CaptionSpace = nullptr;
    // The play panel's confetti, played at a new high score with a hatched monster.
    std::function<void()> PlayConfettiParticles;

    // [SECTION] Result
    void MoveToCenterForDisplay();
    void Close();
    void CloseIfNotClosed();
    void OnMoveToCenterCompleted();
    void OnClosed();

    // State for the panel, tools and tests.
    const std::string& MonsterName() const;
    int HatchThreshold() const;
    const std::optional<TransformEntry>& CurrentTransformEntry() const;
    const std::string& LastAppliedEggSkin() const;
    SkeletonView& Egg() { return *egg; }
    const std::shared_ptr<const SkeletonData>& MonsterRig() const { return monsterRig; }
    SkeletonView* TheMonster = nullptr;
    ShapeView& MonsterShadow() { return *monsterShadow; }
    View& ComboMessageBase() { return *comboMessageBase; }
    Label& ScoreText() { return *scoreText; }
    Label& MonsterNameText() { return *monsterNameText; }
    Label& MonsterLevelText() { return *monsterLevelText; }
    Label& MessageText() { return *messageText; }
    ParticleSystem& PoofParticle() { return *poofParticle; }
    ParticleSystem& SparkleParticle() { return *sparkleParticle; }
    ParticleSystem& ScoredParticle() { return *scoredParticle; }
    ParticleSystem& LevelUpParticle() { return *levelUpParticle; }
    // Crack and level-up captions shown this play, in order.
    int CrackMessagesShown() const { return crackMessages; }
    int LevelUpMessagesShown() const { return levelUpMessages; }

protected:
    void OnClicked() override;

private:
    void onEggEvent(const std::string& event);
    void onHatched();
    void createMonster(const MonsterHatch& hatch);
    void showMessage(ComboMessage::MessageType type);
    void scaleMonster(float seconds, bool eased);
    void playHappy();

    MonsterProgress& progress;
    Random& random;
    // The course's rig, loaded at setup so the hatch frame only builds the view.
    std::shared_ptr<const SkeletonData> monsterRig;
    SkeletonView* egg = nullptr;
    ShapeView* monsterShadow = nullptr;
    View* comboMessageBase = nullptr;
    View* stage = nullptr;
    Label* scoreText = nullptr;
    Label* monsterNameText = nullptr;
    Label* monsterLevelText = nullptr;
    Label* messageText = nullptr;
    ParticleSystem* poofParticle = nullptr;
    ParticleSystem* sparkleParticle = nullptr;
    ParticleSystem* scoredParticle = nullptr;
    ParticleSystem* levelUpParticle = nullptr;
    int crackMessages = 0;
    int levelUpMessages = 0;
};

}  // namespace hm
