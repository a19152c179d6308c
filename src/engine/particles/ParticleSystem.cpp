/*
 * Draws the emitter's particles by one of two routes: copies stamped from a shared sheet, or
 * vector shapes built anew each time.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/DrawContext.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

ParticleSystem::ParticleSystem(std::string name, ParticleConfig config, Random& random)
    : View(std::move(name)), emitter(std::move(config), random) {}

void ParticleSystem::Draw(DrawContext& ctx) {
    // A view without an engine takes the vector route too, since the engine supplies the sheet.
    if (Engine* engine = GetEngine(); engine && engine->DrawingCacheEnabled()) {
        emitter.Stamp(engine->Sheet("Particles"), ctx.List(), ctx.Transform(), ctx.Clip(), ctx.Tint());
        return;
    }
    ShapeBuilder shapes(ctx.List());
    shapes.SetTransform(ctx.Transform());
    shapes.SetClip(ctx.Clip());
    emitter.Draw(shapes, ctx.Tint());
}

}  // namespace hm
