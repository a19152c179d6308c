/*
 * Steps a skeleton with the view's clock, reports whether it is looping or otherwise animating,
 * and draws its pose into the context's list.
 */
#include "engine/skeleton/SkeletonView.h"

#include "engine/DrawContext.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeBuilder.h"

namespace hm {

SkeletonView::SkeletonView(std::shared_ptr<const SkeletonData> data, std::string name)
    : View(std::move(name)), skeleton(std::move(data)) {
    // A monster shown anywhere (play screen, cards, course list) is alive from its first frame.
    if (skeleton.Data().FindAnimation(IDLE_ANIMATION)) skeleton.SetAnimation(0, IDLE_ANIMATION, true);
}

// Writing the skeleton's fields through GetSkeleton instead would leave the view's own draw layer
// behind.
void SkeletonView::SetSorting(const std::string& layer, int order) {
    skeleton.SortingLayer = layer;
    skeleton.SortingOrder = order;
    SetDrawLayer(layer, order);
}

void SkeletonView::Update(float dt) {
    if (!Animate) return;
    // Set before the step so this frame already sees it; without an engine the last value stands.
    if (Engine* e = GetEngine()) skeleton.RestLoops = e->IdleMotionResting();
    skeleton.Update(dt);
    if (skeleton.IsOnlyLooping())
        KeepIdling();
    else if (skeleton.IsAnimating())
        KeepAnimating();
}

void SkeletonView::Draw(DrawContext& ctx) {
    ShapeBuilder builder(ctx.List());
    builder.SetTransform(ctx.Transform());
    builder.SetClip(ctx.Clip());
    // Identity here, because the builder already carries the view's transform.
    skeleton.Draw(builder, Affine{}, ctx.Tint());
}

}  // namespace hm
