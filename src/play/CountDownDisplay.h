#pragma once
// One item of the countdown (the play time, a digit, "Start", "Time up"): a caption per language and
// an animation state picked by its number; the end of that state is its finished event.
#include <functional>
#include <string>

#include "engine/View.h"

namespace hm {

class Label;

class CountDownDisplay final : public View {
public:
    static constexpr int TIME_UP = -1;
    static constexpr int START = 0;
    static constexpr int PLAY_TIME = 4;

    // number: TIME_UP, START, PLAY_TIME or the digit 1 … 3.
    CountDownDisplay(std::string name, int number);

    int Number;
    std::function<void()> OnAnimationFinishedHandler;

    // Shows the caption of the current menu language and restarts the item's state.
    void Play();
    void OnAnimationFinished();
    // "TimeUp", "Start", "PlayTimeDisplay" or "CountDown".
    static std::string AnimationNameFor(int number);

    // The item's two pictures; both show the same text for a digit.
    Label& ImageEn() { return *imageEn; }
    Label& ImageJp() { return *imageJp; }
    void SetText(const std::string& text);

private:
    Label* imageEn = nullptr;
    Label* imageJp = nullptr;
};

}  // namespace hm
