#pragma once
// The game's colours, in one place so every screen draws with the same paper, ink and keys. The
// engine knows none of them: views take their colours as values from here.
#include "core/Color.h"

namespace hm::palette {

// Paper and ink.
inline constexpr Color PAPER = Color::Hex(0xFFF6E5);
inline constexpr Color PAPER_WARM = Color::Hex(0xFBF3E4);  // behind a lone plate
inline constexpr Color PLATE = Color::Hex(0xFFFDF8);       // a plate's face
inline constexpr Color CARD = Color::Hex(0xFFF9EE);        // list cells and cards on the paper
inline constexpr Color BROWN = Color::Hex(0x68331C);       // letters, numbers, symbols
inline constexpr Color GREEN = Color::Hex(0x388E73);       // answers, carry marks
inline constexpr Color GRID = BROWN.WithAlpha(0.05f);      // the squared paper's lines
inline constexpr Color SHADOW = BROWN.WithAlpha(0.12f);    // soft drop shadows on the paper
inline constexpr Color TRACK = Color::Hex(0xF0E2C8);       // empty slider and gauge tracks
inline constexpr Color BALLOON = Color::Hex(0xFFF8E7);     // the hint balloon
inline constexpr Color SHADE = BROWN.WithAlpha(0.38f);     // dims a screen under a dialog
inline constexpr Color BLANK_FILL = Color::Hex(0xEAF6F1);
inline constexpr Color PEN_INK = Color::Hex(0x5A6B8C).WithAlpha(0.85f);  // the scratch pad's pencil

// Keys and accents.
inline constexpr Color KEY_FACE = Color::Hex(0xFFD66B);
inline constexpr Color KEY_EDGE = Color::Hex(0xE8B640);
inline constexpr Color KEY_PRESSED = Color::Hex(0xF2C24F);
inline constexpr Color CORAL = Color::Hex(0xFF7A6B);
inline constexpr Color CORAL_EDGE = Color::Hex(0xE0604F);
inline constexpr Color CORAL_PRESSED = Color::Hex(0xF06A5B);
inline constexpr Color SKY = Color::Hex(0x5DB7E8);
inline constexpr Color LEAF = Color::Hex(0x8CCB5E);
inline constexpr Color LEAF_PALE = Color::Hex(0xEDF5E6);
inline constexpr Color GRAPE = Color::Hex(0xA88BE0);
inline constexpr Color GOLD = Color::Hex(0xFFCF40);
inline constexpr Color PINK = Color::Hex(0xFF8FA3);
inline constexpr Color STAR_EMPTY = Color::Hex(0xEADFCB);
inline constexpr Color DUSK_TOP = Color::Hex(0x3E6FB0);  // the night-sky gradient
inline constexpr Color DUSK_BOTTOM = Color::Hex(0x7E62B8);

// Marks a teacher would make on the plate.
inline constexpr Color MARK_RED = Color::Hex(0xE8574A);      // the circle round a right answer
inline constexpr Color MARK_BLUE = Color::Hex(0x4A7BD0);     // the cross over a wrong one
inline constexpr Color WRONG_ANSWER = Color::Hex(0xE0604F);  // digits typed wrong, while the plate shakes

// Eggs, energy balls and sparkles.
inline constexpr Color CREAM = Color::Hex(0xFFF1D2);  // egg shell, hatch puff
inline constexpr Color CREAM_LIGHT = Color::Hex(0xFFF8EA);
inline constexpr Color SHELL_EDGE = Color::Hex(0xD9B98A);
inline constexpr Color BALL_CORE = Color::Hex(0xFFF3B0);  // energy ball, also the cream of sparkles
inline constexpr Color BALL_GLOW = Color::Hex(0xFFD36B);
inline constexpr Color BALL_RIM = Color::Hex(0xFFB23F);

}  // namespace hm::palette
