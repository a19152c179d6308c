#pragma once
// Checks the monster data against itself: every catalogue key has a level entry, a rig that loads
// and names in both languages, and every level step names only skins, slots, attachments and bones
// its rig has. Used by `hatchmath-cli validate-data` and the data tests; returns one line per
// problem, naming the key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace hm {

class SkeletonData;

class MonsterDataValidator final {
public:
    // Loads a rig by name; throws DataError when it cannot.
    using RigLoader = std::function<std::shared_ptr<const SkeletonData>(const std::string& rig)>;

    // keys: every monster key and its rig; table: the parsed level table; names: the parsed names.
    static std::vector<std::string> Validate(const std::vector<std::pair<std::string, std::string>>& keys,
                                             const nlohmann::json& table, const nlohmann::json& names,
                                             const RigLoader& loadRig);
    // The shipped data.
    static std::vector<std::string> ValidateShipped();

    // Japanese names are read by first-graders: kana (and the long-vowel and middle-dot marks) only.
    static bool IsKanaOnly(const std::string& utf8);
};

}  // namespace hm
