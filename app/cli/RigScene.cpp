// The scene "rigs" for `render --scene rigs --time T`: the egg in its four crack skins, falling and
// settling as the play screen starts it, an egg hatching, and the slime in its level-step skins.
#include <memory>
#include <string>
#include <vector>

#include "SceneRegistry.h"
#include "art/Palette.h"
#include "engine/Engine.h"
#include "engine/shapes/ShapeView.h"
#include "engine/skeleton/SkeletonView.h"

namespace hm::cli {
namespace {

SkeletonView& place(View& parent, const std::string& rig, float x, float y, float scale) {
    SkeletonView& v = parent.AddChild<SkeletonView>(SkeletonData::Load(rig), rig);
    v.Place({0, 0}, {0.5f, 0.5f}, {x, y}, {10, 10});
    v.LocalScale = {scale, scale};
    return v;
}

const SceneRegistration rigs("rigs", [](Engine& engine, Random&) -> std::shared_ptr<void> {
    View& root = engine.Root();
    ShapeView& paper = root.AddChild<ShapeView>("paper");
    paper.Stretch();
    paper.FillColor = palette::PAPER;
    const char* skins[] = {"V1", "V2", "V3", "V4"};
    for (int i = 0; i < 4; ++i) {
        Skeleton& egg = place(root, "Egg", 170.0f + 247.0f * static_cast<float>(i), 520, 0.9f).GetSkeleton();
        egg.SetSkin(skins[i]);
        egg.SetSlotColor("spotsTop", i % 2 ? palette::SKY : palette::CORAL);
        egg.SetSlotColor("spotsBottom", egg.SlotColor("spotsTop"));
        egg.SetAnimation(0, "Fall", false);
        egg.OnEvent = [&egg](const std::string& e, int track) {
            if (e == "OnLandSettled") egg.SetAnimation(track, "Idle", true);
        };
    }
    Skeleton& hatching = place(root, "Egg", 200, 1000, 1.2f).GetSkeleton();
    hatching.SetSkin("V4");
    hatching.SetAnimation(0, "Hatch", false);
    const char* steps[] = {"Lv1", "Lv3", "LvMax"};
    for (int i = 0; i < 3; ++i) {
        Skeleton& slime =
            place(root, "Slime", 450.0f + 235.0f * static_cast<float>(i), 1000, 0.75f).GetSkeleton();
        slime.SetSkin(steps[i]);
        slime.SetSlotsToSetupPose();
    }
    return nullptr;
});

}  // namespace
}  // namespace hm::cli
