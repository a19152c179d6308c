#pragma once
// The monster level table as read from "Common/monster_transform_table": per monster key its hatch
// threshold, base scale and level steps. Thresholds of the steps are computed at load.
#include <optional>
#include <string>
#include <vector>

namespace hm {

struct TransformEntry {
    int Threshold = 0;
    std::optional<std::string> Skin;
    std::optional<std::string> Slot;
    std::optional<std::string> Attachment;
    std::optional<std::string> Bone;
    float Scale = 1;

    bool operator==(const TransformEntry&) const = default;
};

struct MonsterTransformEntry {
    std::string MonsterName;
    float BaseScale = 1;
    int HatchThreshold = 20;
    int MaxThreshold = 100;
    std::vector<TransformEntry> TransformEntries;
};

}  // namespace hm
