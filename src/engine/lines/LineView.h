#pragma once
// A two-point or many-point line as a view: points in the view's local space, a width curve along
// the length, colours at both ends, and gradual drawing advanced by the frame.
#include "engine/View.h"
#include "engine/lines/LineRenderer.h"

namespace hm {

class LineView final : public View {
public:
    explicit LineView(std::string name = {}) : View(std::move(name)) {}

    LineRenderer Line;

    void Update(float dt) override {
        Line.Update(dt);
        if (Line.IsDrawing()) KeepAnimating();
    }
    void Draw(DrawContext& ctx) override;
};

}  // namespace hm
