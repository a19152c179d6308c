#pragma once
// One thing a question plate view has to show, emitted by QuestionPlateModel in the order the view
// should start it. Elements are indices into the layout's Elements.
#include <string>

#include "plate/PlateLayout.h"

namespace hm {

enum class PlateEventKind {
    ShowElement,       // Appear: the element was hidden
    HideElement,       // Hide: the element was visible
    DrawLine,          // Line; Duration 0 draws at once, otherwise gradually
    StartEmphasizing,  // the blank became current
    ShrinkAndSwell,    // an element whose value flies into a blank
    LaunchBall,        // an energy ball from Element to Target; arrival goes back to OnBallArrived(BallId)
    RevealBlank,       // the blank shows its answer and plays its particle
    StrikeThrough,     // a digit replaced by a carry mark is struck through
    PlayParticle,      // a symbol's particle effect
};

struct PlateEvent {
    PlateEventKind Kind = PlateEventKind::ShowElement;
    int Element = -1;
    // LaunchBall
    int Target = -1;
    int BallId = -1;
    bool Clockwise = true;
    float CenterDistanceRatio = 0;
    float Duration = 0;  // LaunchBall: flight time; DrawLine: drawing time
    // DrawLine
    PlateLine Line;

    static PlateEvent Of(PlateEventKind kind, int element) {
        PlateEvent event;
        event.Kind = kind;
        event.Element = element;
        return event;
    }
};

}  // namespace hm
