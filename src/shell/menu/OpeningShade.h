#pragma once
// The curtain over the main menu at start-up: the title on warm paper, held for a moment while
// the menu settles behind it, then lifted away. Its "Opening" transition reports the end of the
// showing part ("Shown": isShowing becomes false) and its complete disappearance.
#include <functional>

#include "engine/View.h"

namespace hm {

class OpeningShade final : public View {
public:
    static constexpr float HOLD_SECONDS = 0.7f;
    static constexpr float LIFT_SECONDS = 0.45f;

    OpeningShade();
    // Plays the curtain from the start (the developer overlay does this at start-up).
    void Show();
    bool isShowing = true;
    // Runs once the curtain has completely gone.
    std::function<void()> OnCompletelyClosedHandler;
    bool IsCompletelyClosed() const { return closed; }

private:
    bool closed = false;
};

}  // namespace hm
