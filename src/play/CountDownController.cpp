/*
 * Chains the countdown captions by their animation ends, then times the play by summing frame
 * times. Setup must come first: it clears the previous play, fills the list of timed handlers and
 * connects each caption to PlayNextNumber. PlayCountDownBeforeStart then sets the chain going, and
 * when it runs out the clock starts and Update fires each handler as its threshold passes. The
 * last of these ends the play and shows the time-up caption, whose own end closes the sequence and
 * switches the view off.
 */
#include "play/CountDownController.h"

#include "art/Palette.h"
#include "engine/Animator.h"
#include "engine/Clips.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "play/PlayTimeDisplayBar.h"
#include "progress/ParamTable.h"
#include "shell/SoundEffectManager.h"
#include "text/MenuStringManager.h"

namespace hm {

CountDownController::CountDownController() : View("CountDownController") {
    // The warning tint covers the whole screen but takes no touches.
    tintOverlay = &AddChild<ShapeView>("Tint");
    tintOverlay->Stretch();
    tintOverlay->FillColor = palette::CORAL;
    AnimationClip tintClip("Tint", 0.6f);
    tintClip.Key(AnimProperty::Alpha, 0, 0.28f, Ease::OutQuad).Key(AnimProperty::Alpha, 0.6f, 0);
    Animator& tintAnimator = tintOverlay->GetAnimator();
    tintAnimator.AddState(tintClip);
    tintAnimator.AddState(Clips::Hide("Rest"));
    // Keeps the overlay invisible until the first tint; the Tint clip itself ends at alpha 0.
    tintAnimator.Play("Rest");

    bar = &AddChild<PlayTimeDisplayBar>();
    // Under the title, above the monster.
    bar->AnchorMin = {0.2f, 0};
    bar->AnchorMax = {0.8f, 0};
    bar->OffsetMin = {0, 150};
    bar->OffsetMax = {0, 186};

    for (int i = 0; i < NUM_COUNT_DOWN_NUMBERS; ++i) {
        CountDownDisplay& item = AddChild<CountDownDisplay>("CountDown" + std::to_string(i), i);
        item.Place({0.5f, 0.45f}, {0.5f, 0.5f}, {}, {1000, 420});
        countDownNumbers[static_cast<size_t>(i)] = &item;
    }
    timeUpDisplay = &AddChild<CountDownDisplay>("TimeUp", CountDownDisplay::TIME_UP);
    timeUpDisplay->Place({0.5f, 0.45f}, {0.5f, 0.5f}, {}, {1000, 420});
}

void CountDownController::Setup(int playTime) {
    // Has to come before the handlers are connected below, since it clears them, along with any
    // pending sound from an earlier countdown.
    StopPlaying();
    SetActive(true);
    isPlaying = false;
    playedTime = 0;
    PlayTime = playTime;
    tintCount = 0;
    bar->SetDisplayTime(static_cast<float>(PlayTime), static_cast<float>(PlayTime));
    // For a play of 20 the thresholds are 19, 18, 17 and then 20. The finish stays last, so if one
    // long frame passes several thresholds the tints still run before it.
    timerHandlers.clear();
    for (int back = 1; back <= 3; ++back)
        timerHandlers.push_back({false, PlayTime - back, [this] { tint(); }});
    timerHandlers.push_back({false, PlayTime, [this] { onPlayFinished(); }});
    for (CountDownDisplay* item : countDownNumbers)
        item->OnAnimationFinishedHandler = [this] { PlayNextNumber(); };
    MenuStringManager& strings = MenuStringManager::Instance();
    countDownNumbers[CountDownDisplay::PLAY_TIME]->SetText(strings.GetString("PLAY_TIME_DISPLAY_PREFIX") +
                                                           std::to_string(PlayTime) +
                                                           strings.GetString("PLAY_TIME_DISPLAY_POSTFIX"));
}

void CountDownController::StopPlaying() {
    isPlaying = false;
    CancelAllInvokes();
    for (CountDownDisplay* item : countDownNumbers) item->OnAnimationFinishedHandler = nullptr;
    timeUpDisplay->OnAnimationFinishedHandler = nullptr;
}

void CountDownController::PlayCountDownBeforeStart() {
    // PlayNextNumber decrements before it plays, so 5 begins with item 4 and 1 goes straight to
    // item 0, "Start".
    CurrentNumber = ParamTable::Instance().SkipCountDown ? 1 : NUM_COUNT_DOWN_NUMBERS;
    PlayNextNumber();
}

void CountDownController::PlayNextNumber() {
    if (CurrentNumber > 0) {
        --CurrentNumber;
        countDownNumbers[static_cast<size_t>(CurrentNumber)]->Play();
        // The sound reads CurrentNumber when the delay ends, so the delay must stay shorter than
        // the captions' clips; the shortest lasts 0.95 s.
        Invoke(COUNT_DOWN_SOUND_DELAY, [this] { playCountDownSound(); });
        return;
    }
    // Reached when item 0 has finished and nothing is left to count.
    if (OnPlayStartedHandler) OnPlayStartedHandler();
    isPlaying = true;
    playedTime = 0;
    // The start comes from an animation end, earlier in the same frame as this view's update; the
    // first timed frame is the next one.
    startFrame = GetEngine() ? GetEngine()->FrameCount() : UINT64_MAX;
}

void CountDownController::playCountDownSound() {
    SoundEffect effect = SoundEffect::None;
    switch (CurrentNumber) {
        case 3:
            effect = SoundEffect::Countdown03;
            break;
        case 2:
            effect = SoundEffect::Countdown02;
            break;
        case 1:
            effect = SoundEffect::Countdown01;
            break;
        case 0:
            effect = SoundEffect::CountdownStart;
            break;
        // Item 4, which opens the full countdown with the play time, is silent.
        default:
            return;
    }
    SoundEffectManager::Instance().PlaySoundEffect(effect);
}

void CountDownController::Update(float dt) {
    if (!isPlaying) return;
    // The play's clock and its handlers run from here. Its bar moves a pixel every few frames, so
    // it asks for frames at the idle pace; anything faster on screen asks for its own.
    KeepSteady();
    // Skips the rest of the starting frame, whose dt covers time before the play began.
    if (GetEngine() && GetEngine()->FrameCount() == startFrame) return;
    playedTime += dt;
    // A handler may end the play (and so clear isPlaying); the remaining ones wait for the next play.
    for (size_t i = 0; i < timerHandlers.size(); ++i) {
        TimerHandler& h = timerHandlers[i];
        if (h.hasExecuted || !(playedTime > static_cast<float>(h.ThresholdTime))) continue;
        // Marked before the call, so a handler runs once per Setup however many frames follow its
        // threshold.
        h.hasExecuted = true;
        // Copied because a handler that leads to Setup would clear the list and destroy the
        // function while it is still running.
        auto handler = h.Handler;
        handler();
    }
    bar->SetDisplayTime(static_cast<float>(PlayTime) - playedTime, static_cast<float>(PlayTime));
}

void CountDownController::tint() {
    ++tintCount;
    tintOverlay->GetAnimator().Play("Tint", true);
}

void CountDownController::onPlayFinished() {
    // Cleared first, so the owner's callback already sees IsPlaying as false.
    isPlaying = false;
    if (OnPlayFinishedHandler) OnPlayFinishedHandler();
    // StopPlaying drops this handler, so it is connected anew for each play.
    timeUpDisplay->OnAnimationFinishedHandler = [this] { onTimeUpDisplayed(); };
    timeUpDisplay->Play();
    SoundEffectManager::Instance().PlaySoundEffect(SoundEffect::TimesUp);
}

void CountDownController::onTimeUpDisplayed() {
    if (OnTimeUpDisplayedHandler) OnTimeUpDisplayedHandler();
    // The next Setup makes the view active again.
    SetActive(false);
}

}  // namespace hm
