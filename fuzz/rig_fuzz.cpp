// Any bytes as a monster rig ("Monsters/<rig>"), with the shipped parts library beside it.
#include "FuzzInput.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const nlohmann::json parts = hm::Resources::LoadJson("Monsters/parts");
    hm::fuzz::JsonOrRefusal(data, size,
                            [](const nlohmann::json& j) { hm::SkeletonData::Parse(j, &parts, "fuzz"); });
    return 0;
}
