#pragma once
// Where the question card, the plate, the correct circle and the keypad sit on the play screen, as
// fractions of the screen (y down). The play panel and the single-question drill share them, so
// what the drill shows is what a child sees in a play.
#include <algorithm>
#include <utility>

#include "core/Vec2.h"

namespace hm::play_screen {

inline constexpr float PLATE_TOP = 0.265f;
inline constexpr float PLATE_BOTTOM = 0.625f;
inline constexpr float CARD_LEFT = 0.04f;
inline constexpr float CARD_RIGHT = 0.96f;
// Streak, crack and level-up captions get a band of their own between the card and the keys, so
// they never cover the sum, the circle, the timer bar or the egg.
inline constexpr float MESSAGE_BAND_TOP = 0.628f;
inline constexpr float MESSAGE_BAND_BOTTOM = 0.705f;
inline constexpr float KEYPAD_TOP = 0.708f;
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
inline constexpr Vec2 MESSAGE_BAND_MIN{CARD_LEFT, MESSAGE_BAND_TOP};
inline constexpr Vec2 MESSAGE_BAND_MAX{CARD_RIGHT, MESSAGE_BAND_BOTTOM};

// On a canvas wider than the phone's (a tablet-shaped window) the card takes a larger share of the
// height and may grow up to CARD_MAX_WIDTH, while the keypad keeps a phone's width, centred, so its
// keys keep their shape instead of stretching into bars.
inline constexpr float PHONE_CANVAS_WIDTH = 1080.0f;
inline constexpr float WIDE_PLATE_BOTTOM = 0.665f;
inline constexpr float WIDE_MESSAGE_BAND_TOP = 0.668f;
inline constexpr float WIDE_MESSAGE_BAND_BOTTOM = 0.735f;
inline constexpr float WIDE_KEYPAD_TOP = 0.738f;
inline constexpr float CARD_MAX_WIDTH = 1320.0f;
inline constexpr float KEYPAD_MAX_WIDTH = (KEYPAD_RIGHT - KEYPAD_LEFT) * PHONE_CANVAS_WIDTH;

struct Arrangement {
    Vec2 CardMin, CardMax, KeypadMin, KeypadMax, CircleMin, CircleMax;
    Vec2 MessageBandMin, MessageBandMax;  // as wide as the card
};

inline bool IsWide(Vec2 canvas) {
    return canvas.X > PHONE_CANVAS_WIDTH * 1.05f;
}

inline Arrangement Arrange(Vec2 canvas) {
    if (!IsWide(canvas))
        return {CARD_MIN,   CARD_MAX,   KEYPAD_MIN,       KEYPAD_MAX,
                CIRCLE_MIN, CIRCLE_MAX, MESSAGE_BAND_MIN, MESSAGE_BAND_MAX};
    auto centred = [&](float share, float maxWidth) {
        const float half = std::min(share * canvas.X, maxWidth) * 0.5f / canvas.X;
        return std::pair{0.5f - half, 0.5f + half};
    };
    const auto [cardLeft, cardRight] = centred(CARD_RIGHT - CARD_LEFT, CARD_MAX_WIDTH);
    const auto [keyLeft, keyRight] = centred(KEYPAD_RIGHT - KEYPAD_LEFT, KEYPAD_MAX_WIDTH);
    const float circleHalf =
        (cardRight - cardLeft) * (CIRCLE_RIGHT - CIRCLE_LEFT) / (CARD_RIGHT - CARD_LEFT) * 0.5f;
    return {{cardLeft, PLATE_TOP},
            {cardRight, WIDE_PLATE_BOTTOM},
            {keyLeft, WIDE_KEYPAD_TOP},
            {keyRight, KEYPAD_BOTTOM},
            {0.5f - circleHalf, PLATE_TOP + CIRCLE_INSET},
            {0.5f + circleHalf, WIDE_PLATE_BOTTOM - CIRCLE_INSET},
            {cardLeft, WIDE_MESSAGE_BAND_TOP},
            {cardRight, WIDE_MESSAGE_BAND_BOTTOM}};
}

}  // namespace hm::play_screen
