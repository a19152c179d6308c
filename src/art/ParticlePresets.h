#pragma once
// The game's particle looks by name, so every screen uses the same sparkle for the same moment:
//   "BlankReveal"  a ring of sparkles when an answer is revealed
//   "SymbolPop"    a small star pop on an operator symbol
//   "EnergyTrail"  the continuous additive glitter behind a flying energy ball
//   "Scored"       the burst on the monster when a ball arrives
//   "HatchPuff"    a soft cream puff when an egg splits
//   "Confetti"     a celebration shower (course cleared, level up)
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/ParticleEmitter.h"

namespace hm {

class ParticlePresets final {
public:
    // The preset of that name; an unknown name logs "Unknown particle preset:" + name and gives none.
    static std::optional<ParticleConfig> Find(const std::string& name);
    static std::vector<std::string> Names();
};

}  // namespace hm
