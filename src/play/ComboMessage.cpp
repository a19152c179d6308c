/*
 * Runs a caption from one table row per message type, which gives its text key, its rise, its fade
 * start and its ball count. The owner wires the ball handler and may register or fit the message
 * first; Show then queues the tween and timers that carry it to its end. An event early in the
 * disappear clip leads to OnDisappeared, which takes the message off the active list and hands out
 * the balls, and destruction follows once fadeTime has passed.
 */
#include "play/ComboMessage.h"

#include <algorithm>
#include <array>

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/text/Label.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using T = ComboMessage::TypeSettings;
// Rows are found by the enum's numeric value, so their order must match MessageType. The five
// empty rows stand for Plus1 to Plus5, which show no text and play no clip.
constexpr std::array<T, 11> SETTINGS{{
    {"COMBO_GOOD", 1.2f, 2.0f, 1.0f, "Appear", "Disappear", 1},
    {"COMBO_GREAT", 1.2f, 2.0f, 1.0f, "Appear", "Disappear", 2},
    {"COMBO_AMAZING", 1.2f, 2.0f, 1.0f, "Appear", "Disappear", 3},
    {"THAT_WAS_QUICK", 1.2f, 2.0f, 0.8f, "Appear", "Disappear", 0},
    {"CRACK", 0.5f, 0.5f, 0.0f, "AppearCrack", "DisappearCrack", 0},
    {"LEVEL_UP", 0.8f, 0.7f, 0.0f, "AppearCrack", "DisappearLevelUp", 0},
    {"", 0, 0, 0, "", "", 0},
    {"", 0, 0, 0, "", "", 0},
    {"", 0, 0, 0, "", "", 0},
    {"", 0, 0, 0, "", "", 0},
    {"", 0, 0, 0, "", "", 0},
}};

// The balls leave just as the fade begins, so they seem to spill out of the caption.
constexpr float RELEASE_TIME = 0.05f;

// The crack and level-up captions fade from their very start, so their disappear states carry the
// whole visible life: a pop, a hold and the fade, within the message's fade time.
AnimationClip popAndFade(const std::string& name, float duration, float peak) {
    // With a duration of 0.9 the caption is opaque from 0.1 s to 0.54 s and gone at 0.9 s. The
    // scale keys are at fixed times, so a duration below 0.35 would end before the pop has
    // settled.
    AnimationClip c(name, duration);
    c.Key(AnimProperty::Scale, 0, 0.5f, Ease::OutBack).Key(AnimProperty::Scale, 0.18f, peak, Ease::InOutSine);
    c.Key(AnimProperty::Scale, 0.35f, 1.0f);
    c.Key(AnimProperty::Alpha, 0, 0, Ease::OutQuad).Key(AnimProperty::Alpha, 0.1f, 1);
    c.Key(AnimProperty::Alpha, duration * 0.6f, 1, Ease::InQuad).Key(AnimProperty::Alpha, duration, 0);
    c.Event(RELEASE_TIME, "OnDisappeared");
    return c;
}

}  // namespace

const ComboMessage::TypeSettings& ComboMessage::SettingsOf(MessageType type) {
    const int i = static_cast<int>(type);
    // Clamping keeps an out-of-range value inside the table: -1 reads the first row and 20 the
    // last.
    return SETTINGS[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(SETTINGS.size()) - 1))];
}

ComboMessage::MessageType ComboMessage::TypeForStreak(int streak) {
    if (streak >= 4) return MessageType::Amazing;
    if (streak == 3) return MessageType::Great;
    return MessageType::Good;
}

ComboMessage::ComboMessage() : View("ComboMessage") {
    SetSizeDelta({700, 130});
    messageText = &AddChild<Label>("MessageText");
    messageText->Stretch();
    messageText->FontSize = 96;
    messageText->TextColor = palette::CORAL;
    messageText->OutlineWidth = 12;
    messageText->OutlineColor = Color::White();

    Animator& animator = GetAnimator();
    animator.AddState(Clips::PopIn("Appear", 0.3f));
    AnimationClip disappear = Clips::FadeOut("Disappear", 0.6f);
    disappear.Event(RELEASE_TIME, "OnDisappeared");
    animator.AddState(disappear);
    animator.AddState(Clips::Still("AppearCrack"));
    animator.AddState(popAndFade("DisappearCrack", 0.9f, 1.2f));
    animator.AddState(popAndFade("DisappearLevelUp", 1.0f, 1.3f));
    animator.OnEvent.Connect([this](const std::string& event) {
        if (event == "OnDisappeared") OnDisappeared();
    });
}

ComboMessage::~ComboMessage() {
    // The list holds raw pointers, so the message must be off it before its memory goes, even if
    // it never faded.
    leaveList();
}

void ComboMessage::RegisterToActiveComboMessageList(ComboMessageList& list) {
    // The list is borrowed and must stay alive until the message has left it.
    activeComboMessages = &list;
    list.push_back(this);
}

void ComboMessage::leaveList() {
    if (!activeComboMessages) return;
    auto& list = *activeComboMessages;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    activeComboMessages = nullptr;
}

// Meant for one call per message: each call moves the position up again and queues another set of
// timers.
void ComboMessage::Show(MessageType type) {
    messageType = type;
    SetDrawLayer("DrawContents", 100);
    const TypeSettings& settings = SettingsOf(type);
    const std::string key = settings.MenuKey;
    messageText->Text = key.empty() ? std::string() : MenuStringManager::Instance().GetString(key);
    if (type == MessageType::Crack || type == MessageType::LevelUp) messageText->TextColor = palette::BROWN;
    numEnergyBallsToShoot = settings.ExtraBalls;
    const float h = Size().Y;
    // Canvas y points down: "up" is negative.
    LocalPosition.Y -= h * settings.StartOffset * travelScale;
    if (*settings.AppearState) GetAnimator().Play(settings.AppearState, true);
    fadeStartTime = settings.FadeStart;
    const Vec2 from = LocalPosition;
    // With a height of 130 and a travel scale of 1, Good starts 156 above its placed position and
    // rises 260 more.
    const Vec2 to{from.X, from.Y - h * settings.EndOffset * travelScale};
    // The rise spans the wait and the fade together, so the caption is still moving while it
    // vanishes.
    StartTween(fadeStartTime + fadeTime,
               [this, from, to](float s) { LocalPosition = from + (to - from) * s; });
    const std::string disappearState = settings.DisappearState;
    Invoke(fadeStartTime, [this, disappearState] {
        if (!disappearState.empty())
            GetAnimator().Play(disappearState, true);
        else
            OnDisappeared();
        // Started from inside the first timer, so destruction comes fadeTime after the fade
        // begins. A fadeTime shorter than the disappear clip would cut that clip off.
        Invoke(fadeTime, [this] { Destroy(); });
    });
}

void ComboMessage::FitInBand(Vec2 space) {
    // The longest rise of the table (start and end offsets together) is 3.2 heights.
    constexpr float LONGEST_RISE = 3.2f;
    constexpr float MARGIN = 0.96f;
    travelScale = BAND_TRAVEL;
    // For a band 100 high, h is 96 / 1.642, about 58.5, and y about 55.6. The longest rise then
    // ends near 44.4, and at peak scale the box keeps about 2 units free at top and bottom.
    const float h = space.Y * MARGIN / (PEAK_SCALE + LONGEST_RISE * BAND_TRAVEL);
    const float w = space.X * MARGIN / PEAK_SCALE;
    // Centred so that the rise runs from just below the band's middle to just above it.
    const float y = space.Y * 0.5f + 0.5f * LONGEST_RISE * BAND_TRAVEL * h;
    Place({0.5f, 0.0f}, {0.5f, 0.5f}, {0, y}, {w, h});
    messageText->BestFit = true;
    messageText->MaxSize = messageText->FontSize;
}

void ComboMessage::OnDisappeared() {
    // Both the clip event and Show's branch for rows without a clip lead here, and the method is
    // public; the flag lets the balls go once.
    if (released) return;
    released = true;
    leaveList();
    if (numEnergyBallsToShoot > 0 && ShootEnergyBallsToMonster)
        ShootEnergyBallsToMonster(WorldPosition(), numEnergyBallsToShoot);
}

void ComboMessage::OnDestroy() {
    leaveList();
}

}  // namespace hm
