#pragma once
// A pointer to the hint button that says hints exist. It opens only when asked, closes by itself
// after 2 s or when the next answer is right, and is reset at the start of each play.
#include <string>

#include "engine/View.h"

namespace hm {

class HintButtonSuggestionGuide final : public View {
public:
    static constexpr float guideDisplayTime = 2.0f;

    explicit HintButtonSuggestionGuide(std::string name = "HintButtonSuggestionGuide");

    void Init();
    void Open();
    void CloseIfNotClosed();

    bool IsAlreadyShown = false;
    bool IsOpen() const { return open; }

private:
    bool open = false;
    InvokeId pendingClose = 0;
};

}  // namespace hm
