#pragma once
// The game's one source of randomness. It is passed in (never a hidden global seed) so that a seeded
// headless run replays exactly: the same seed and inputs give the same questions and frames.
#include <cassert>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace hm {

class Random final {
public:
    explicit Random(uint64_t seed = 0x4861746368ULL);

    void Seed(uint64_t seed);
    // U[a, b], both ends included; requires a <= b. Inline: a list of questions draws hundreds of
    // thousands of these, and a span known where it is called becomes a multiplication.
    int Range(int a, int b) {
        assert(a <= b);
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
        // Rejection keeps the draw exactly uniform: a value of the last, incomplete run of `span`
        // values below 2^64 is drawn again. Only a value within `span` of the top can be one, so
        // the run's start (a division) is worked out for those alone.
        uint64_t v = next();
        while (v > UINT64_MAX - span && v >= UINT64_MAX - UINT64_MAX % span) v = next();
        const uint64_t offset = (span & (span - 1)) == 0 ? (v & (span - 1)) : v % span;
        return static_cast<int>(a + static_cast<int64_t>(offset));
    }
    // Uniform float in [a, b).
    float RangeF(float a, float b);
    bool Chance(double probability);

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        // Fisher–Yates with our own Range so results do not depend on the standard library's shuffle.
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            int j = Range(0, i);
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
        }
    }

    // The instance the game uses when none is injected; seeded from the clock at start unless a
    // tool seeds it.
    static Random& Shared();

    // Numbers drawn since construction: how often a routine redrew shows in the count of one question.
    uint64_t Draws() const { return draws; }

private:
    // xoshiro256**: fast, small state, and identical on every platform, unlike std::mt19937's
    // distributions whose results differ between standard libraries.
    static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t next() {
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
    uint64_t state[4];
    uint64_t draws = 0;
};

}  // namespace hm
