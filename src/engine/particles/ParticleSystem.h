#pragma once
// A particle effect as a view: its emitter lives in the view's local space (the pivot is the
// emitter's origin), advances with the frame and draws with the view's colour.
#include "engine/View.h"
#include "engine/particles/ParticleEmitter.h"

namespace hm {

class ParticleSystem final : public View {
public:
    ParticleSystem(std::string name, ParticleConfig config, Random& random);

    void Play() { emitter.Play(Origin); }
    void Stop(bool clear = false) { emitter.Stop(clear); }
    bool IsPlaying() const { return emitter.IsAlive(); }
    ParticleEmitter& Emitter() { return emitter; }

    void Update(float dt) override {
        emitter.Update(dt);
        if (emitter.IsAlive()) KeepAnimating();
    }
    void Draw(DrawContext& ctx) override;

    Vec2 Origin;  // local units

private:
    ParticleEmitter emitter;
};

}  // namespace hm
