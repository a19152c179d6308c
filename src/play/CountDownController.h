#pragma once
// The countdown before a play and the play timer: shows the play time, 3, 2, 1 and "Start", then
// times the play, drives the bar, tints the screen over the last three seconds and shows "Time up".
// It reports three moments and knows nothing of questions.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/View.h"
#include "play/CountDownDisplay.h"

namespace hm {

class PlayTimeDisplayBar;
class ShapeView;

class CountDownController final : public View {
public:
    static constexpr int NUM_COUNT_DOWN_NUMBERS = 5;
    static constexpr float COUNT_DOWN_SOUND_DELAY = 0.3f;

    struct TimerHandler {
        bool hasExecuted = false;
        int ThresholdTime = 0;
        std::function<void()> Handler;
    };

    CountDownController();

    std::function<void()> OnPlayStartedHandler;
    std::function<void()> OnPlayFinishedHandler;
    std::function<void()> OnTimeUpDisplayedHandler;

    void Setup(int playTime);
    void PlayCountDownBeforeStart();
    // Stops the timer, and a countdown or time-up display still running: nothing more is reported
    // for this play, so a play left early cannot reach into the next one.
    void StopPlaying();
    void PlayNextNumber();

    int CurrentNumber = 0;
    int PlayTime = 20;
    float PlayedTime() const { return playedTime; }
    bool IsPlaying() const { return isPlaying; }
    const std::vector<TimerHandler>& TimerHandlers() const { return timerHandlers; }
    // Times the "Tint" state has been started this play.
    int TintCount() const { return tintCount; }

    CountDownDisplay& CountDownNumber(int index) { return *countDownNumbers[static_cast<size_t>(index)]; }
    CountDownDisplay& TimeUpDisplay() { return *timeUpDisplay; }
    PlayTimeDisplayBar& Bar() { return *bar; }

    void Update(float dt) override;

private:
    void playCountDownSound();
    void tint();
    void onPlayFinished();
    void onTimeUpDisplayed();

    std::array<CountDownDisplay*, NUM_COUNT_DOWN_NUMBERS> countDownNumbers{};
    CountDownDisplay* timeUpDisplay = nullptr;
    PlayTimeDisplayBar* bar = nullptr;
    ShapeView* tintOverlay = nullptr;
    float playedTime = 0;
    bool isPlaying = false;
    std::vector<TimerHandler> timerHandlers;
    int tintCount = 0;
    uint64_t startFrame = UINT64_MAX;  // the frame the play started on is not timed
};

}  // namespace hm
