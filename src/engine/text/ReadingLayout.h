#pragma once
// Where the characters of a small reading go above a letter of base width W: the reading spans
// a = 1.6 W, each character is a square of side min(a / n, W / 1.8), character i is centred at
// x = (a / n)(i + 0.5) − a / 2 and s / 2 + W / 2 above the letter's centre. One or two characters
// get side W / 1.8; from three on the side shrinks so the reading never spans more than 1.6 W.
#include <vector>

namespace hm {

struct ReadingCell {
    float CenterX = 0;
    float CenterUp = 0;  // distance above the letter's centre (canvas y is this, negated)
    float Side = 0;
};

class ReadingLayout final {
public:
    static constexpr float SPAN_FACTOR = 1.6f;
    static constexpr float MAX_SIDE_DIVISOR = 1.8f;
    static std::vector<ReadingCell> Compute(float baseWidth, int characterCount);
};

}  // namespace hm
