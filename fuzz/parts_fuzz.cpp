// Any bytes as the parts library ("Monsters/parts"), under a rig that takes a part and palette
// colours from it; a rig that loads is also drawn. (The shipped rigs carry their shapes and colours
// themselves, so only a rig like this one reads the library.)
#include "FuzzInput.h"
#include "engine/RenderList.h"
#include "engine/shapes/ShapeBuilder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace {

const nlohmann::json& partUser() {
    static const nlohmann::json rig = nlohmann::json::parse(R"({
      "name": "PartUser",
      "palette": {"body": "#88CC66"},
      "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": -100}],
      "slots": [{"name": "eye", "bone": "head", "attachment": "eye"},
                {"name": "body", "bone": "root", "attachment": "body"}],
      "skins": {"default": {"attachments": {
        "eye": {"eye": {"part": "eye_big", "x": 10, "scale": 1.5}},
        "body": {"body": {"shapes": [{"type": "circle", "cx": 0, "cy": 0, "r": 50, "fill": "$gold",
                                      "outline": "$eyeOutline", "width": 4}]}}}}},
      "animations": {"Idle": {"duration": 1, "bones": {"head": {"rotate": [{"t": 0, "angle": 0}, {"t": 1, "angle": 10}]}}}}
    })");
    return rig;
}

void draw(const nlohmann::json& parts) {
    hm::Skeleton skeleton(hm::SkeletonData::Parse(partUser(), &parts, "fuzz"));
    hm::RenderList list;
    hm::ShapeBuilder builder(list);
    skeleton.Draw(builder, hm::Affine{});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The rig must load with the shipped library, or every input would only exercise its refusal.
    static const bool fixtureLoads = (draw(hm::Resources::LoadJson("Monsters/parts")), true);
    (void)fixtureLoads;
    hm::fuzz::JsonOrRefusal(data, size, draw);
    return 0;
}
