#pragma once
// The shipped monster steps and rigs with the slime's thresholds pinned at 20 and 200: the course
// catalogue tunes the shipped numbers to its courses, while the play tests count hits against
// these.
#include <memory>

#include "core/Resources.h"
#include "monsters/MonsterManager.h"

namespace hm {

inline void PinSlimeThresholds() {
    nlohmann::json table = Resources::LoadJson(MonsterManager::TABLE_RESOURCE);
    for (auto& e : table["MonsterTransformEntries"])
        if (e["MonsterName"] == "SLIME") {
            e["HatchThreshold"] = 20;
            e["MaxThreshold"] = 200;
        }
    MonsterManager::Install(std::make_unique<MonsterManager>(table, "pinned monster table"));
}

}  // namespace hm
