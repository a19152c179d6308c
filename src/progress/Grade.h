#pragma once
// Shared enums of the game. Their numbers are stored and compared: keep them.

namespace hm {

enum class Grade { First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4, Sixth = 5, OverSeven = 6 };

enum class SchoolCategory { Elementary = 0, JuniorHigh = 1, High = 2 };

}  // namespace hm
