#pragma once
// The game's colours, in one place so every screen draws with the same paper, ink and keys.
#include "core/Color.h"

namespace hm::palette {

inline constexpr Color PAPER = Color::Hex(0xFFF6E5);
inline constexpr Color GRID = Color::Hex(0xF2E8D6);   // paper 5 % darker
inline constexpr Color BROWN = Color::Hex(0x68331C);  // letters, numbers, symbols
inline constexpr Color GREEN = Color::Hex(0x388E73);  // answers, carry marks
inline constexpr Color BLANK_FILL = Color::Hex(0xEAF6F1);
inline constexpr Color KEY_FACE = Color::Hex(0xFFD66B);
inline constexpr Color KEY_EDGE = Color::Hex(0xE8B640);
inline constexpr Color KEY_PRESSED = Color::Hex(0xF2C24F);
inline constexpr Color CORAL = Color::Hex(0xFF7A6B);
inline constexpr Color SKY = Color::Hex(0x5DB7E8);
inline constexpr Color LEAF = Color::Hex(0x8CCB5E);
inline constexpr Color GRAPE = Color::Hex(0xA88BE0);
inline constexpr Color GOLD = Color::Hex(0xFFCF40);
inline constexpr Color BALL_CORE = Color::Hex(0xFFF3B0);  // energy ball, also the cream of sparkles
inline constexpr Color BALL_RIM = Color::Hex(0xFFB23F);

}  // namespace hm::palette
