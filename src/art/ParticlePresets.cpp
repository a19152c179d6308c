/*
 * Builds the game's particle looks and finds them by name. A table created on first use pairs each
 * name with a function, and Find calls that function, so a caller gets a fresh configuration it
 * can alter without changing the preset. Fields a preset leaves out keep the defaults of
 * ParticleConfig. Most looks set a BurstCount, while the trail and the confetti set a Rate
 * instead.
 */
#include "art/ParticlePresets.h"

#include <functional>
#include <map>

#include "art/Palette.h"
#include "core/Log.h"

namespace hm {
namespace {

using namespace palette;

ParticleConfig blankReveal() {
    return {
        .BurstCount = 14,
        .Lifetime = {0.35f, 0.6f},
        .Speed = {120, 220},
        .Drag = 3,
        .Spin = {-3, 3},
        .Size = {9, 16},
        .SizeOverLife = {{0, 0.3f}, {0.25f, 1}, {1, 0}},
        .ColorOverLife = {{0, Color::White()}, {0.5f, KEY_FACE}, {1, GREEN.WithAlpha(0)}},
        .Shape = ParticleShape::Sparkle,
    };
}

ParticleConfig symbolPop() {
    return {
        .BurstCount = 8,
        .Lifetime = {0.3f, 0.5f},
        .Speed = {80, 160},
        .Drag = 3,
        .Spin = {-5, 5},
        .Size = {7, 12},
        .SizeOverLife = {{0, 1}, {1, 0.2f}},
        .ColorOverLife = {{0, KEY_FACE}, {1, CORAL.WithAlpha(0)}},
        .Shape = ParticleShape::Star,
    };
}

// At 45 a second and a mean life near 0.525 seconds, about 24 sparkles are alive at once.
ParticleConfig energyTrail() {
    return {
        .Rate = 45,
        .Lifetime = {0.35f, 0.7f},
        .Speed = {10, 60},
        .EmitRadius = 10,
        .Gravity = {0, 60},
        .Spin = {-3, 3},
        .Size = {8, 15},
        .SizeOverLife = {{0, 1}, {1, 0.2f}},
        .ColorOverLife = {{0, BALL_CORE}, {1, BALL_RIM.WithAlpha(0)}},
        .Shape = ParticleShape::Sparkle,
        .Blend = BlendMode::Additive,
    };
}

ParticleConfig scored() {
    return {
        .BurstCount = 18,
        .Lifetime = {0.5f, 0.9f},
        .Speed = {160, 320},
        .Gravity = {0, 200},
        .Drag = 2.5f,
        .Spin = {-4, 4},
        .Size = {10, 18},
        .SizeOverLife = {{0, 0.4f}, {0.2f, 1}, {1, 0.3f}},
        .ColorOverLife = {{0, KEY_FACE}, {0.6f, CORAL}, {1, CORAL.WithAlpha(0)}},
        .Shape = ParticleShape::Star,
    };
}

// Gravity is negative here, unlike in the other presets that set it, so the puff drifts up on a
// y-down screen while it swells and fades.
ParticleConfig hatchPuff() {
    return {
        .BurstCount = 22,
        .Lifetime = {0.5f, 0.9f},
        .Speed = {60, 200},
        .EmitRadius = 40,
        .Gravity = {0, -40},
        .Drag = 2,
        .Size = {22, 40},
        .SizeOverLife = {{0, 0.5f}, {0.4f, 1}, {1, 1.2f}},
        .ColorOverLife = {{0, CREAM_LIGHT}, {0.7f, CREAM.WithAlpha(0.8f)}, {1, CREAM.WithAlpha(0)}},
    };
}

// Sixty a second for 1.5 seconds makes about 90 pieces in all.
ParticleConfig confetti() {
    return {
        .Rate = 60,
        .Duration = 1.5f,
        .Lifetime = {1.2f, 2.0f},
        .Speed = {250, 450},
        .Spread = 1.2f,
        .Gravity = {0, 500},
        .Drag = 0.8f,
        .Spin = {-8, 8},
        .Size = {8, 14},
        .ColorOverLife = {{0, CORAL}, {0.33f, KEY_FACE}, {0.66f, SKY}, {1, GRAPE.WithAlpha(0)}},
        .Shape = ParticleShape::Star,
    };
}

// A new preset needs its function above and an entry here. Keys are matched exactly, including
// case, so renaming one breaks the callers that ask for it by the old string.
const std::map<std::string, std::function<ParticleConfig()>>& table() {
    static const std::map<std::string, std::function<ParticleConfig()>> t = {
        {"BlankReveal", blankReveal}, {"SymbolPop", symbolPop}, {"EnergyTrail", energyTrail},
        {"Scored", scored},           {"HatchPuff", hatchPuff}, {"Confetti", confetti},
    };
    return t;
}

}  // namespace

std::optional<ParticleConfig> ParticlePresets::Find(const std::string& name) {
    auto it = table().find(name);
    if (it == table().end()) {
        Log::Error("Unknown particle preset:" + name);
        return std::nullopt;
    }
    return it->second();
}

std::vector<std::string> ParticlePresets::Names() {
    std::vector<std::string> names;
    // The map iterates in key order, so the names come out sorted, BlankReveal first and SymbolPop
    // last, whatever the order of the entries above.
    for (const auto& [n, f] : table()) names.push_back(n);
    return names;
}

}  // namespace hm
