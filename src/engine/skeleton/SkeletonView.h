#pragma once
// A view showing one skeleton: the rig's origin sits at the view's pivot, one rig unit is one local
// unit (scale the view to size the monster). The view advances the skeleton every frame and starts
// the rig's "Idle" looping on track 0 when it has one.
#include <memory>
#include <string>

#include "engine/View.h"
#include "engine/skeleton/Skeleton.h"

namespace hm {

class SkeletonView final : public View {
public:
    static constexpr const char* IDLE_ANIMATION = "Idle";

    SkeletonView(std::shared_ptr<const SkeletonData> data, std::string name = {});

    Skeleton& GetSkeleton() { return skeleton; }
    const Skeleton& GetSkeleton() const { return skeleton; }

    // The sorting layer and order of the skeleton become the view's draw layer and order.
    void SetSorting(const std::string& layer, int order);

    // False holds the pose (a card that shows a still monster).
    bool Animate = true;

    void Update(float dt) override;
    void Draw(DrawContext& ctx) override;

private:
    Skeleton skeleton;
};

}  // namespace hm
