#pragma once
// The cross for a wrong answer. The answer flow shakes the plate instead; the mark is kept for
// screens that want it.
#include <functional>
#include <string>

#include "core/Vec2.h"
#include "engine/View.h"

namespace hm {

class WrongMark final : public View {
public:
    static constexpr float MARK_TIME = 0.8f;

    explicit WrongMark(std::string name = "WrongMark");

    void Show();
    void OnCircleShown();
    void SetCenterOffset(float relative_width, Vec2 offset);

    std::function<void()> OnWrongMarkShownHandler;
};

}  // namespace hm
