#include "core/Random.h"

#include <cassert>
#include <chrono>

namespace hm {
namespace {

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    for (auto& s : state) s = splitmix(seed);
}

// xoshiro256**: fast, small state, and identical on every platform, unlike std::mt19937's
// distributions whose results differ between standard libraries.
uint64_t Random::next() {
    ++draws;
    const uint64_t result = rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    assert(a <= b);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Rejection keeps the draw exactly uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return static_cast<int>(a + static_cast<int64_t>(v % span));
}

float Random::RangeF(float a, float b) {
    const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    return a + static_cast<float>(unit) * (b - a);
}

bool Random::Chance(double probability) {
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0) < probability;
}

Random& Random::Shared() {
    static Random instance(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return instance;
}

}  // namespace hm
