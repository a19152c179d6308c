#pragma once
// The game's own five-star dialog: the player taps a star (the stars up to it light), then
// confirms. Four or five stars go on to the review, fewer to a thank-you; "later" leaves it for
// another time. The choice is reported as "rated_" + the star's number.
#include <array>
#include <functional>
#include <string>

#include "shell/Dialog.h"

namespace hm {

class Label;
class PushButton;
class RoundedButton;

class DummyRateDialog final : public Dialog {
public:
    static constexpr int NUM_STARS = 5;
    static constexpr int GOOD_STAR_MIN = 4;

    DummyRateDialog();

    RoundedButton* YesButton = nullptr;
    RoundedButton* LaterButton = nullptr;
    std::function<void()> OnGoodStarClickedHandler;
    std::function<void()> OnBadStarClickedHandler;
    std::function<void()> OnLaterButtonSelectedHandler;
    // Reports the confirmed rating (the review manager sends it on).
    std::function<void(const std::string&)> OnRated;
    int selectedStarId = 0;

    // Star k (1 … 5): stars 1 … k on, the others off; yes becomes pressable.
    void OnStarClicked(int star_id);
    void OnLaterButtonSelected();
    void OnYesButtonSelected();
    bool IsStarOn(int star_id) const;
    PushButton& StarButton(int star_id) { return *stars[static_cast<size_t>(star_id - 1)]; }
    // The stars off and yes disabled, as a new request shows it.
    void ResetStars();
    void Relabel();

private:
    std::array<PushButton*, NUM_STARS> stars{};
    std::array<bool, NUM_STARS> starOn{};
    Label* title = nullptr;
};

}  // namespace hm
