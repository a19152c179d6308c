/*
 * Spreads one seed over the generator's four state words and turns raw draws into floats and
 * yes-or-no chances.
 */
#include "core/Random.h"

#include <cassert>
#include <chrono>

namespace hm {
namespace {

// Advances x on each call, so the four words differ even for seed 0; xoshiro would stay stuck on
// an all-zero state.
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    for (auto& s : state) s = splitmix(seed);
}

float Random::RangeF(float a, float b) {
    // The top 53 bits, as many as a double holds exactly, scaled by 2^-53 into [0, 1).
    const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    return a + static_cast<float>(unit) * (b - a);
}

// Takes one draw even for probability 0 or 1, so the sequence that follows doesn't depend on the
// odds.
bool Random::Chance(double probability) {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) < probability;
}

Random& Random::Shared() {
    static Random instance(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return instance;
}

}  // namespace hm
