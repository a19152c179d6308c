#include "art/ParticlePresets.h"

#include <functional>
#include <map>

#include "art/Palette.h"
#include "core/Log.h"

namespace hm {
namespace {

using namespace palette;

ParticleConfig blankReveal() {
    ParticleConfig c;
    c.BurstCount = 14;
    c.LifetimeMin = 0.35f;
    c.LifetimeMax = 0.6f;
    c.SpeedMin = 120;
    c.SpeedMax = 220;
    c.Drag = 3;
    c.SizeMin = 9;
    c.SizeMax = 16;
    c.SpinMin = -3;
    c.SpinMax = 3;
    c.Shape = ParticleShape::Sparkle;
    c.SizeOverLife = Curve{{0, 0.3f}, {0.25f, 1}, {1, 0}};
    c.ColorOverLife = Gradient{{0, Color::White()}, {0.5f, KEY_FACE}, {1, GREEN.WithAlpha(0)}};
    return c;
}

ParticleConfig symbolPop() {
    ParticleConfig c;
    c.BurstCount = 8;
    c.LifetimeMin = 0.3f;
    c.LifetimeMax = 0.5f;
    c.SpeedMin = 80;
    c.SpeedMax = 160;
    c.Drag = 3;
    c.SizeMin = 7;
    c.SizeMax = 12;
    c.SpinMin = -5;
    c.SpinMax = 5;
    c.Shape = ParticleShape::Star;
    c.SizeOverLife = Curve{{0, 1}, {1, 0.2f}};
    c.ColorOverLife = Gradient{{0, KEY_FACE}, {1, CORAL.WithAlpha(0)}};
    return c;
}

ParticleConfig energyTrail() {
    ParticleConfig c;
    c.Rate = 45;
    c.LifetimeMin = 0.35f;
    c.LifetimeMax = 0.7f;
    c.SpeedMin = 10;
    c.SpeedMax = 60;
    c.Gravity = {0, 60};
    c.SizeMin = 8;
    c.SizeMax = 15;
    c.SpinMin = -3;
    c.SpinMax = 3;
    c.EmitRadius = 10;
    c.Shape = ParticleShape::Sparkle;
    c.Blend = BlendMode::Additive;
    c.SizeOverLife = Curve{{0, 1}, {1, 0.2f}};
    c.ColorOverLife = Gradient{{0, BALL_CORE}, {1, BALL_RIM.WithAlpha(0)}};
    return c;
}

ParticleConfig scored() {
    ParticleConfig c;
    c.BurstCount = 18;
    c.LifetimeMin = 0.5f;
    c.LifetimeMax = 0.9f;
    c.SpeedMin = 160;
    c.SpeedMax = 320;
    c.Drag = 2.5f;
    c.Gravity = {0, 200};
    c.SizeMin = 10;
    c.SizeMax = 18;
    c.SpinMin = -4;
    c.SpinMax = 4;
    c.Shape = ParticleShape::Star;
    c.SizeOverLife = Curve{{0, 0.4f}, {0.2f, 1}, {1, 0.3f}};
    c.ColorOverLife = Gradient{{0, KEY_FACE}, {0.6f, CORAL}, {1, CORAL.WithAlpha(0)}};
    return c;
}

ParticleConfig hatchPuff() {
    ParticleConfig c;
    c.BurstCount = 22;
    c.LifetimeMin = 0.5f;
    c.LifetimeMax = 0.9f;
    c.SpeedMin = 60;
    c.SpeedMax = 200;
    c.Drag = 2;
    c.Gravity = {0, -40};
    c.EmitRadius = 40;
    c.SizeMin = 22;
    c.SizeMax = 40;
    c.SizeOverLife = Curve{{0, 0.5f}, {0.4f, 1}, {1, 1.2f}};
    c.ColorOverLife =
        Gradient{{0, Color::Hex(0xFFF8EA)}, {0.7f, Color::Hex(0xFFF1D2, 0.8f)}, {1, Color::Hex(0xFFF1D2, 0)}};
    return c;
}

ParticleConfig confetti() {
    ParticleConfig c;
    c.Rate = 60;
    c.Duration = 1.5f;
    c.LifetimeMin = 1.2f;
    c.LifetimeMax = 2.0f;
    c.SpeedMin = 250;
    c.SpeedMax = 450;
    c.Spread = 1.2f;
    c.Gravity = {0, 500};
    c.Drag = 0.8f;
    c.SizeMin = 8;
    c.SizeMax = 14;
    c.SpinMin = -8;
    c.SpinMax = 8;
    c.Shape = ParticleShape::Star;
    c.ColorOverLife =
        Gradient{{0, CORAL}, {0.33f, KEY_FACE}, {0.66f, Color::Hex(0x5DB7E8)}, {1, Color::Hex(0xA88BE0, 0)}};
    return c;
}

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
    for (const auto& [n, f] : table()) names.push_back(n);
    return names;
}

}  // namespace hm
