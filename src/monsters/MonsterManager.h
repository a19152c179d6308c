#pragma once
// The one place that knows the monsters: the level table, each key's rig, and the hatch, level and
// scale questions asked by the play's monster display, the card viewer and course selection.
// Stores nothing; the score it is given is a play's running score or a course's best.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "monsters/MonsterTransformTable.h"
#include "progress/CourseParam.h"

namespace hm {

class Skeleton;
class SkeletonData;
class SkeletonView;

class MonsterManager final {
public:
    static constexpr int MAX_LEVEL = 99;
    static constexpr int FALLBACK_HATCH_THRESHOLD = 20;
    static constexpr const char* FALLBACK_MONSTER = "SLIME";
    static constexpr const char* TABLE_RESOURCE = "Common/monster_transform_table";

    // Loaded on first use from TABLE_RESOURCE.
    static MonsterManager& Instance();
    // Drops the loaded table so the next Instance() reads it again (tests, data reload).
    static void Reload();
    // Puts a manager in place of the loaded one (tests that pin a table's numbers).
    static MonsterManager& Install(std::unique_ptr<MonsterManager> manager);

    // Builds a manager from a parsed table; `file` names it in error messages. A duplicate key is a
    // DataError.
    MonsterManager(const nlohmann::json& table, const std::string& file);

    // Every monster key and the rig that draws it; keys of a group share one rig.
    static const std::vector<std::pair<std::string, std::string>>& TemplateKeys();

    // The key's rig; an unknown key (or a key whose rig is not made yet) logs and gives SLIME's.
    std::shared_ptr<const SkeletonData> GetMonsterTemplate(const std::string& key) const;
    // A live monster of the key's template, already in its looping "Idle" (templates start there).
    std::unique_ptr<SkeletonView> CreateMonsterView(const std::string& key) const;
    // The same from a rig fetched earlier with GetMonsterTemplate, so a caller that loaded it ahead
    // of time makes the view without touching the disk or the cache.
    static std::unique_ptr<SkeletonView> CreateMonsterView(std::shared_ptr<const SkeletonData> rig,
                                                           const std::string& key);
    int GetHatchThreshold(const std::string& key) const;
    bool IsMonsterHatched(const CourseParam& course, int score) const;
    int GetMonsterLevel(const CourseParam& course, int score) const;
    float GetBaseScale(const std::string& key) const;
    // The scale that makes the monster about `height` units tall: rigs stand on their origin about
    // RIG_HEIGHT units tall, times the monster's own base scale.
    static constexpr float RIG_HEIGHT = 300.0f;
    float ScaleForHeight(const std::string& key, float height) const {
        return GetBaseScale(key) * height / RIG_HEIGHT;
    }
    // Applies the step the score (or the forced level) selects and returns it; none without an
    // entry or below every threshold.
    std::optional<TransformEntry> ApplyTransformToMonsterAnimaton(const std::string& key, Skeleton& skeleton,
                                                                  int score) const;
    // The step ApplyTransformToMonsterAnimaton would apply, without a skeleton and without logging:
    // a play asks on every hit and reports a missing entry once itself.
    std::optional<TransformEntry> SelectTransformEntry(const std::string& key, int score) const;
    static void ApplyTransformEntry(const TransformEntry& entry, Skeleton& skeleton);

    const MonsterTransformEntry* FindEntry(const std::string& key) const;
    // Step thresholds for a start value, a maximum and a number of steps, in single precision.
    static std::vector<int> ComputeThresholds(int start, int maxThreshold, size_t stepCount);

private:
    std::unordered_map<std::string, MonsterTransformEntry> monsterTransformEntryTable;
    std::unordered_map<std::string, std::string> monsterTemplateTable;  // key → rig name
};

}  // namespace hm
