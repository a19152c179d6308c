#pragma once
// The game's one source of randomness. It is passed in (never a hidden global seed) so that a seeded
// headless run replays exactly: the same seed and inputs give the same questions and frames.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace hm {

class Random final {
public:
    explicit Random(uint64_t seed = 0x4861746368ULL);

    void Seed(uint64_t seed);
    // U[a, b], both ends included; requires a <= b.
    int Range(int a, int b);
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
    uint64_t next();
    uint64_t state[4];
    uint64_t draws = 0;
};

}  // namespace hm
