#pragma once
// The look of the shell's buttons: a rounded face (pill or rounded square) with a darker lower edge
// when raised, a soft shadow, a caption and an optional painted icon. A pressed raised face sinks
// onto its edge with its caption; a disabled face is a calm warm grey rather than a dimmed colour.
#include <functional>
#include <string>

#include "core/Color.h"
#include "shell/PushButton.h"

namespace hm {

class ShapeBuilder;
class ShapeView;
struct Rect;

class RoundedButton : public PushButton {
public:
    using IconPainter = std::function<void(ShapeBuilder&, const Rect&, const Color& tint)>;

    RoundedButton(std::string name, const std::string& caption, Color face, bool raised = true);

    Color FaceTop;
    Color Edge;
    // Corner radius as a fraction of the shorter side (0.5: a pill or a circle).
    float Roundness = 0.5f;
    // Adds an icon drawn inside the given anchors of the button (fractions, y down).
    View& SetIcon(IconPainter painter, Vec2 anchorMin, Vec2 anchorMax);
    // The caption's box, as anchors inside the button.
    void SetCaptionAnchors(Vec2 anchorMin, Vec2 anchorMax);

    // The lower edge's depth as a fraction of the button's height.
    static constexpr float EDGE_DEPTH = 0.09f;

private:
    ShapeView* face = nullptr;
};

}  // namespace hm
