#pragma once
// Where the question card, the plate, the correct circle and the keypad sit on the play screen, as
// fractions of the screen (y down). The play panel and the single-question drill share them, so
// what the drill shows is what a child sees in a play.
#include "core/Vec2.h"

namespace hm::play_screen {

inline constexpr float PLATE_TOP = 0.265f;
inline constexpr float PLATE_BOTTOM = 0.625f;
inline constexpr float CARD_LEFT = 0.04f;
inline constexpr float CARD_RIGHT = 0.96f;
inline constexpr float KEYPAD_TOP = 0.64f;
inline constexpr float KEYPAD_BOTTOM = 0.985f;
inline constexpr float KEYPAD_LEFT = 0.06f;
inline constexpr float KEYPAD_RIGHT = 0.94f;
// The circle sits inside the card, a little in from its edges.
inline constexpr float CIRCLE_LEFT = 0.2f;
inline constexpr float CIRCLE_RIGHT = 0.8f;
inline constexpr float CIRCLE_INSET = 0.02f;
// Canvas units between the card's edge and the largest square plate it holds.
inline constexpr float PLATE_MARGIN = 30.0f;

inline constexpr Vec2 CARD_MIN{CARD_LEFT, PLATE_TOP};
inline constexpr Vec2 CARD_MAX{CARD_RIGHT, PLATE_BOTTOM};
inline constexpr Vec2 KEYPAD_MIN{KEYPAD_LEFT, KEYPAD_TOP};
inline constexpr Vec2 KEYPAD_MAX{KEYPAD_RIGHT, KEYPAD_BOTTOM};
inline constexpr Vec2 CIRCLE_MIN{CIRCLE_LEFT, PLATE_TOP + CIRCLE_INSET};
inline constexpr Vec2 CIRCLE_MAX{CIRCLE_RIGHT, PLATE_BOTTOM - CIRCLE_INSET};

}  // namespace hm::play_screen
