/*
 * Shows a course's egg, lets hits crack and hatch it, then carries the result to the middle of the
 * screen and closes. The counting and the decisions lie with progress; the code here asks it what
 * a hit, a hatch or the result brings and turns the answer into skeleton animations, particles,
 * sounds and captions. Setup comes first, hits follow, and MoveToCenterForDisplay starts the
 * result. From there the animator leads: the end of one state shows the result, the end of the
 * other removes the monster. TheMonster is null until the egg's hatch event and again after
 * closing.
 */
#include "play/MonsterDisplay.h"

#include <functional>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/text/Label.h"
#include "monsters/MonsterManager.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"
#include "text/MonsterNameManager.h"

namespace hm {
namespace {

// [SECTION] Looks
using namespace palette;

// The egg's spots take an accent colour fixed by the monster key, so a course keeps its egg.
Color accentFor(const std::string& key) {
    const Color accents[] = {CORAL, SKY, LEAF, GRAPE};
    // The remainder is 0 to 3, so the divisor has to follow the number of accents in the array.
    return accents[std::hash<std::string>{}(key) % 4];
}

// One burst that swells as it fades: a particle of size 30 starts at 15, is full at 0.3 of its
// life and ends at 36 with alpha 0.
ParticleConfig poofConfig() {
    return {
        .BurstCount = 26,
        .Lifetime = {0.45f, 0.8f},
        .Speed = {160, 380},
        .EmitRadius = 40,
        .Drag = 2.5f,
        .Size = {22, 40},
        .SizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 1.2f}},
        .ColorOverLife = {{0, Color::White()}, {0.6f, PAPER.WithAlpha(0.8f)}, {1, PAPER.WithAlpha(0)}},
    };
}

// Has a rate instead of a burst, so it goes on until it is stopped; Close and ShowSetup do that.
ParticleConfig sparkleConfig() {
    return {
        .Rate = 14,
        .Lifetime = {0.6f, 1.1f},
        .Speed = {30, 90},
        .EmitRadius = 170,
        .Spin = {-2, 2},
        .Size = {12, 22},
        .SizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
        .ColorOverLife = {{0, GOLD}, {1, BALL_CORE.WithAlpha(0.2f)}},
        .Shape = ParticleShape::Sparkle,
    };
}

ParticleConfig scoredConfig() {
    return {
        .BurstCount = 10,
        .Lifetime = {0.25f, 0.45f},
        .Speed = {150, 300},
        .Drag = 3,
        .Size = {8, 14},
        .SizeOverLife = {{0, 1}, {1, 0.2f}},
        .ColorOverLife = {{0, BALL_CORE}, {1, BALL_RIM.WithAlpha(0)}},
        .Shape = ParticleShape::Star,
        .Blend = BlendMode::Additive,
    };
}

// The direction is minus a quarter turn, which is upwards as y points down, and the positive
// gravity pulls the stars back. Drag aside, one that leaves straight up at 120 turns after 120 /
// 160 = 0.75 s.
ParticleConfig levelUpConfig() {
    return {
        .BurstCount = 24,
        .Lifetime = {0.7f, 1.2f},
        .Speed = {120, 260},
        .Direction = -1.5707964f,
        .Spread = 1.6f,
        .EmitRadius = 60,
        .Gravity = {0, 160},
        .Size = {12, 22},
        .SizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}},
        .ColorOverLife = {{0, GOLD}, {0.7f, CORAL}, {1, CORAL.WithAlpha(0)}},
        .Shape = ParticleShape::Star,
    };
}

Label& text(View& parent, const char* name, float size, const Color& color) {
    Label& l = parent.AddChild<Label>(name);
    l.FontSize = size;
    l.TextColor = color;
    l.OutlineWidth = 8;
    l.OutlineColor = Color::White();
    return l;
}

}  // namespace

MonsterDisplay::MonsterDisplay(MonsterProgress& monsterProgress, Random& rng)
    : Button("MonsterDisplay"), progress(monsterProgress), random(rng) {
    RaycastTarget = true;
    // A click closes the result, so the button stays off until the result is shown.
    SetInteractable(false);

    stage = &AddChild<View>("Stage");
    stage->Stretch();

    monsterShadow = &stage->AddChild<ShapeView>("MonsterShadow");
    monsterShadow->Place({0.5f, 1.0f}, {0.5f, 0.5f}, {0, -24}, {230, 46});
    // The painter below draws the ellipse, so the shape's own fill is off.
    monsterShadow->Fill = false;
    monsterShadow->Painter = [](ShapeBuilder& sb, const Rect& r, const Color& tint) {
        sb.FillEllipse(r.Center(), r.W * 0.5f, r.H * 0.5f, BROWN.WithAlpha(0.16f) * tint);
    };
    // Played at hatching. The monster is a child of the shadow, so it pops up to full size
    // together with it.
    AnimationClip shadowAppear("Appear", 0.4f);
    shadowAppear.Key(AnimProperty::Scale, 0, 0.6f, Ease::OutBack).Key(AnimProperty::Scale, 0.4f, 1.0f);
    monsterShadow->GetAnimator().AddTriggeredState(shadowAppear);

    egg = &monsterShadow->AddChild<SkeletonView>(SkeletonData::Load("Egg"), "Egg");
    egg->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {10, 10});
    egg->LocalScale = {EGG_SCALE, EGG_SCALE};

    // Holds the combo messages only while no CaptionSpace is set.
    comboMessageBase = &stage->AddChild<View>("ComboMessageBase");
    // Beside the egg's crown, clear of the timer bar above the display.
    comboMessageBase->Place({0.5f, 0.38f}, {0.5f, 0.5f}, {0, 0}, {10, 10});

    scoreText = &text(*stage, "ScoreText", 110, BROWN);
    scoreText->Place({0.86f, 0.55f}, {0.5f, 0.5f}, {}, {260, 150});
    monsterNameText = &text(*stage, "MonsterNameText", 46, BROWN);
    monsterNameText->Place({0.15f, 0.5f}, {0.5f, 0.5f}, {}, {300, 120});
    monsterNameText->Wrap = true;
    monsterNameText->BestFit = true;
    monsterNameText->MaxSize = 46;
    monsterLevelText = &text(*stage, "MonsterLevelText", 54, GREEN);
    monsterLevelText->Place({0.15f, 0.82f}, {0.5f, 0.5f}, {}, {300, 80});
    messageText = &text(*stage, "MessageText", 58, CORAL);
    messageText->Place({0.5f, 1.0f}, {0.5f, 0.0f}, {0, 40}, {900, 200});
    messageText->Wrap = true;
    messageText->BestFit = true;
    messageText->MaxSize = 64;
    Animator& messageAnimator = messageText->GetAnimator();
    // The hidden state comes first, so the label stays out of sight until the result triggers
    // "Appear".
    messageAnimator.AddState(Clips::Hide("Idle"));
    messageAnimator.AddTriggeredState(Clips::PopIn("Appear", 0.35f));
    messageAnimator.Play("Idle");

    poofParticle = &monsterShadow->AddChild<ParticleSystem>("PoofParticle", poofConfig(), random);
    // Negative y lies above the shadow's centre, so the bursts start at the height of the figure
    // standing on it.
    poofParticle->Origin = {0, -120};
    sparkleParticle = &monsterShadow->AddChild<ParticleSystem>("SparkleParticle", sparkleConfig(), random);
    sparkleParticle->Origin = {0, -160};
    scoredParticle = &monsterShadow->AddChild<ParticleSystem>("ScoredParticle", scoredConfig(), random);
    scoredParticle->Origin = {0, -110};
    levelUpParticle = &monsterShadow->AddChild<ParticleSystem>("LevelUpParticle", levelUpConfig(), random);
    levelUpParticle->Origin = {0, -60};

    Animator& animator = GetAnimator();
    animator.AddState(Clips::Still("Idle"));
    // A squash: at 0.08 s the display is 6% wider and 5% flatter, which keeps its area nearly the
    // same (1.06 × 0.95 ≈ 1.007).
    AnimationClip wiggle("Wiggle", 0.25f);
    wiggle.Key(AnimProperty::ScaleX, 0, 1, Ease::OutQuad)
        .Key(AnimProperty::ScaleX, 0.08f, 1.06f, Ease::InOutSine);
    wiggle.Key(AnimProperty::ScaleX, 0.25f, 1);
    wiggle.Key(AnimProperty::ScaleY, 0, 1, Ease::OutQuad)
        .Key(AnimProperty::ScaleY, 0.08f, 0.95f, Ease::InOutSine);
    wiggle.Key(AnimProperty::ScaleY, 0.25f, 1);
    animator.AddState(wiggle);
    animator.AddExitTransition("Wiggle", "Idle");
    // These names must match the clips built in MoveToCenterForDisplay; with another name the
    // result would never be shown or the monster never removed.
    animator.OnStateEnded.Connect([this](const std::string& state) {
        if (state == "MoveToCenter")
            OnMoveToCenterCompleted();
        else if (state == "Close")
            OnClosed();
    });
}

// [SECTION] Play

bool MonsterDisplay::isHatching() const {
    // This and the getters below read straight from progress, so the display holds no second copy
    // to keep in step.
    return progress.IsHatching();
}
int MonsterDisplay::Score() const {
    return progress.Score();
}
int MonsterDisplay::HighScore() const {
    return progress.HighScore();
}
const std::string& MonsterDisplay::MonsterName() const {
    return progress.MonsterName();
}
int MonsterDisplay::HatchThreshold() const {
    return progress.HatchThreshold();
}
const std::optional<TransformEntry>& MonsterDisplay::CurrentTransformEntry() const {
    return progress.CurrentTransformEntry();
}
const std::string& MonsterDisplay::LastAppliedEggSkin() const {
    return progress.LastAppliedEggSkin();
}

void MonsterDisplay::Setup(const std::string& key, const CourseParam& course) {
    // Progress goes first, because ShowSetup reads the monster's name and the score from it.
    progress.Setup(key, course);
    ShowSetup();
}

void MonsterDisplay::ShowSetup() {
    // A monster may still stand here if the last play ended before its close animation did.
    if (TheMonster) {
        TheMonster->Destroy();
        TheMonster = nullptr;
    }
    SetInteractable(false);
    // Anchors 0.75 … 0.88 of the panel counted from the bottom (y up), here with y down.
    AnchorMin = {0.1f, 1.0f - 0.88f};
    // With y down the display spans 0.12 to 0.25 of the panel's height; the zero offsets below put
    // its edges exactly on the anchors.
    AnchorMax = {0.9f, 1.0f - 0.75f};
    OffsetMin = {};
    OffsetMax = {};
    messageText->GetAnimator().Play("Idle");
    // Leaves the state the last play ended in, such as "Close", which ends at alpha 0.
    GetAnimator().Play("Idle", true);

    const std::string& key = progress.MonsterName();
    monsterRig = MonsterManager::Instance().GetMonsterTemplate(key);
    egg->SetActive(true);
    egg->GetSkeleton().SetSkin("V1");
    // The accent colours are set after this reset, which would otherwise put the slots back to
    // their setup look.
    egg->GetSkeleton().SetSlotsToSetupPose();
    const Color accent = accentFor(key);
    egg->GetSkeleton().SetSlotColor("spotsTop", accent);
    egg->GetSkeleton().SetSlotColor("spotsBottom", accent);
    egg->SetSorting(SORTING_LAYER_NAME, SORTING_ORDER);
    // Set before "Fall" starts, so that none of its events is missed; assigning replaces the
    // handler of the previous setup.
    egg->GetSkeleton().OnEvent = [this](const std::string& event, int) { onEggEvent(event); };
    egg->GetSkeleton().SetAnimation(0, "Fall", false);

    scoreText->Text = std::to_string(progress.Score());
    // Both counters cover one play and count messages wherever they are shown.
    crackMessages = 0;
    levelUpMessages = 0;
    monsterNameText->Text = MonsterNameManager::Instance().GetString(key);
    monsterLevelText->Text.clear();

    // Particles of the last play, above all the endless sparkle, must not run on into this one.
    poofParticle->Stop(true);
    sparkleParticle->Stop(true);
    scoredParticle->Stop(true);
    levelUpParticle->Stop(true);
}

// The egg's animations set the pace: "Fall" leads to the looping idle once the egg has settled,
// and the hatch animation says when the monster appears. Other events are ignored.
void MonsterDisplay::onEggEvent(const std::string& event) {
    if (event == "OnLanded") {
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Landing);
    } else if (event == "OnLandSettled") {
        egg->GetSkeleton().SetAnimation(0, "Idle", true);
    } else if (event == "OnHatched") {
        onHatched();
    }
}

void MonsterDisplay::Wiggle() {
    // Restarts the clip, so quick calls each give a fresh wiggle. It shares the animator with the
    // result's move and close, so it belongs to the time before them.
    GetAnimator().Play("Wiggle", true);
}

// Progress counts the hit first and returns all that follows from it; the rest only shows that. A
// hit either concerns the egg or, once TheMonster exists, the monster's look and level.
void MonsterDisplay::IncrementScore() {
    const MonsterHit hit = progress.Hit();
    SoundEffectManager& sounds = SoundEffectManager::Instance();
    scoreText->Text = std::to_string(hit.Score);
    if (hit.EggCracked) {
        sounds.PlaySoundEffect(SoundEffect::EggCrack1);
        showMessage(ComboMessage::MessageType::Crack);
    }
    egg->GetSkeleton().SetSkin(hit.EggSkin);
    sounds.PlaySoundEffect(SoundEffect::Hit);
    if (hit.StartsHatching) {
        sounds.PlaySoundEffect(SoundEffect::EggCrack2);
        showMessage(ComboMessage::MessageType::Crack);
        egg->GetSkeleton().SetAnimation(0, "Hatch", false);
        // The monster is created later, by the hatch animation's event, so there is nothing to
        // transform yet.
        return;
    }
    // Hits before the monster appears still count in the score above; the look it starts with
    // comes from progress.OnHatched.
    if (!TheMonster) return;
    if (hit.Step) MonsterManager::ApplyTransformEntry(*hit.Step, TheMonster->GetSkeleton());
    if (hit.LevelUp) {
        levelUpParticle->Play();
        playHappy();
        sounds.PlaySoundEffect(SoundEffect::PowerUp);
        showMessage(ComboMessage::MessageType::LevelUp);
    }
}

// Progress is told first, since its answer holds the scale and the look for the new monster. The
// handler runs after createMonster, so it finds TheMonster set.
void MonsterDisplay::onHatched() {
    const MonsterHatch hatch = progress.OnHatched();
    poofParticle->Play();
    createMonster(hatch);
    if (OnMonsterHatchedHandler) OnMonsterHatchedHandler();
    monsterShadow->GetAnimator().SetTrigger("Appear");
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Hatch);
}

void MonsterDisplay::createMonster(const MonsterHatch& hatch) {
    // ShowSetup normally has fetched the rig already; this is the fallback.
    if (!monsterRig) monsterRig = MonsterManager::Instance().GetMonsterTemplate(progress.MonsterName());
    std::unique_ptr<SkeletonView> view =
        MonsterManager::CreateMonsterView(monsterRig, progress.MonsterName());
    // The first factor is the size during play; scaleMonster later swaps it for the display size
    // and leaves the other two as they are.
    const float scale = MONSTER_SCALE_ON_QUESTION_PLATE * hatch.BaseScale * RIG_SCALE_PER_UNIT;
    view->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
    view->LocalScale = {scale, scale};
    view->SetSorting(SORTING_LAYER_NAME, SORTING_ORDER);
    // The reference stays valid when the view is adopted below, because only its ownership moves,
    // not the object.
    Skeleton& skeleton = view->GetSkeleton();
    skeleton.OnEvent = [](const std::string& event, int) { Log::Info("monster event:" + event); };
    // An ended hop would hold its last frame over the idle; clearing the track lets the idle show.
    skeleton.OnComplete = [&skeleton](const std::string& animation, int track) {
        // Both track and name are checked, so the end of another animation clears nothing.
        if (track == HAPPY_TRACK && animation == HAPPY_ANIMATION) skeleton.ClearTrack(HAPPY_TRACK);
    };
    // Applied before the view joins the tree, so the monster is never drawn in its untransformed
    // look.
    if (hatch.Step) MonsterManager::ApplyTransformEntry(*hatch.Step, view->GetSkeleton());
    // The shadow owns the view from here on; TheMonster only points to it and must be nulled when
    // it is destroyed.
    TheMonster = &monsterShadow->Adopt(std::move(view));
    // The particles stay in front of the monster.
    for (ParticleSystem* p : {poofParticle, sparkleParticle, scoredParticle, levelUpParticle})
        p->SetAsLastSibling();
}

// Needs a monster; IncrementScore returns earlier when there is none.
void MonsterDisplay::playHappy() {
    Skeleton& skeleton = TheMonster->GetSkeleton();
    // A rig drawn before the hop existed just keeps idling.
    if (!skeleton.Data().FindAnimation(HAPPY_ANIMATION)) return;
    // Runs once on a track of its own, so the idle goes on beneath it and needs no restart.
    skeleton.SetAnimation(HAPPY_TRACK, HAPPY_ANIMATION, false);
}

// Counts the message by type, then shows it in the CaptionSpace if there is one, otherwise beside
// the egg in a smaller font.
void MonsterDisplay::showMessage(ComboMessage::MessageType type) {
    if (type == ComboMessage::MessageType::Crack) ++crackMessages;
    if (type == ComboMessage::MessageType::LevelUp) ++levelUpMessages;
    if (CaptionSpace) {
        ComboMessage& message = CaptionSpace->AddChild<ComboMessage>();
        message.MessageText().FontSize = 84;
        message.FitInBand(CaptionSpace->Size());
        message.Show(type);
        return;
    }
    ComboMessage& message = comboMessageBase->AddChild<ComboMessage>();
    message.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 110});
    message.MessageText().FontSize = 64;
    message.Show(type);
}

// [SECTION] Result

void MonsterDisplay::MoveToCenterForDisplay() {
    const MonsterResultStart result = progress.StartResult();
    monsterLevelText->Text = result.LevelText;
    if (result.HideName) monsterNameText->Text.clear();
    // An egg that never hatched leaves no monster to enlarge.
    if (result.ScaleUp && TheMonster) scaleMonster(SCALE_UP_TIME, true);

    // The move is built now, from where the display sits to the middle of the screen.
    const Vec2 here = CanvasPosition();
    Vec2 centre{Engine::DESIGN_WIDTH * 0.5f, Engine::DESIGN_HEIGHT * 0.45f};
    // The design size above serves only without an engine. On a canvas of 1000 × 2000 the centre
    // is (500, 840), so a display at (500, 370) gets the offset (0, 470).
    if (Engine* engine = GetEngine())
        centre = {engine->CanvasSize().X * 0.5f, engine->CanvasSize().Y * 0.42f};
    const Vec2 offset = centre - here;
    AnimationClip move("MoveToCenter", 0.8f);
    move.Key(AnimProperty::PositionX, 0, 0, Ease::InOutSine).Key(AnimProperty::PositionX, 0.8f, offset.X);
    move.Key(AnimProperty::PositionY, 0, 0, Ease::InOutSine).Key(AnimProperty::PositionY, 0.8f, offset.Y);
    move.Key(AnimProperty::Scale, 0, 1, Ease::InOutSine).Key(AnimProperty::Scale, 0.8f, 1.15f);
    // Starts at the offset and the scale 1.15 where the move ends; if one clip changes, the other
    // must follow or the display jumps.
    AnimationClip close("Close", 0.35f);
    close.Key(AnimProperty::PositionX, 0, offset.X).Key(AnimProperty::PositionY, 0, offset.Y);
    close.Key(AnimProperty::Scale, 0, 1.15f, Ease::InQuad).Key(AnimProperty::Scale, 0.35f, 0.8f);
    close.Key(AnimProperty::Alpha, 0, 1, Ease::InQuad).Key(AnimProperty::Alpha, 0.35f, 0);
    Animator& animator = GetAnimator();
    animator.AddState(move);
    animator.AddState(close);
    animator.Play("MoveToCenter", true);
}

void MonsterDisplay::scaleMonster(float seconds, bool eased) {
    const Vec2 from = TheMonster->LocalScale;
    // Works from the current scale, so a second call would enlarge the monster again. TheMonster
    // must not be null.
    const Vec2 to = from * (MONSTER_SCALE_ON_DISPLAY / MONSTER_SCALE_ON_QUESTION_PLATE);
    Handle<SkeletonView> monster(TheMonster);
    TheMonster->StartTween(
        seconds,
        [monster, from, to](float s) {
            // The handle gives null once the monster is gone, so a late tween step does nothing.
            if (SkeletonView* m = monster.Get()) m->LocalScale = from + (to - from) * s;
        },
        {}, eased);
}

void MonsterDisplay::OnMoveToCenterCompleted() {
    const MonsterResultShown shown = progress.OnResultShown();
    if (shown.Sparkle) {
        sparkleParticle->Play();
        SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::Twinkle);
    }
    if (OnMoveToCenterCompletedHandler) OnMoveToCenterCompletedHandler();
    // At most one cue sounds: the new best score wins, the plain result cue is for an egg without
    // a monster, and a monster without a new best gets neither.
    if (!TheMonster && !shown.NewBestScore) SoundEffectManager::Instance().PlayCue(SoundCue::Result);
    if (shown.NewBestScore) SoundEffectManager::Instance().PlayCue(SoundCue::NewBestScore);
    if (shown.Confetti && PlayConfettiParticles) PlayConfettiParticles();
    // From here a tap can close the result ahead of the timer below.
    SetInteractable(true);
    if (!shown.MessageKey.empty()) {
        messageText->Text = MenuStringManager::Instance().GetString(shown.MessageKey);
        messageText->GetAnimator().SetTrigger("Appear");
    }
    // The timer is not cancelled by a tap, so it goes through a check that the result can still be
    // closed.
    Invoke(shown.CloseAfter, [this] { CloseIfNotClosed(); });
}

void MonsterDisplay::OnClicked() {
    Button::OnClicked();
    Close();
}

void MonsterDisplay::CloseIfNotClosed() {
    if (progress.IsClosable()) Close();
}

void MonsterDisplay::Close() {
    // The tap and the timer both end here; progress decides whether this call may close, and a
    // refused one leaves the animation and the handler alone.
    if (!progress.TakeClose()) return;
    SetInteractable(false);
    GetAnimator().Play("Close", true);
    sparkleParticle->Stop();
    // Called as the closing animation starts; the monster remains until that animation ends.
    if (OnAcquiredMonsterDisplayedHandler) OnAcquiredMonsterDisplayedHandler();
}

// Runs at the end of the "Close" state. Nulling the pointer keeps ShowSetup from destroying the
// same monster again.
void MonsterDisplay::OnClosed() {
    if (TheMonster) {
        TheMonster->Destroy();
        TheMonster = nullptr;
    }
}

}  // namespace hm
