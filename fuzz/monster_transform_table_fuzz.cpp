// Any bytes as the monster table ("Common/monster_transform_table"): hatch thresholds and level steps.
#include <climits>

#include "FuzzInput.h"
#include "monsters/MonsterManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::JsonOrRefusal(data, size, [](const nlohmann::json& j) {
        const hm::MonsterManager monsters(j, "fuzz");
        // The table's numbers are used at once by the thresholds and levels every play asks for.
        hm::CourseParam course;
        for (const auto& [key, rig] : hm::MonsterManager::TemplateKeys()) {
            course.CourseEntry.Monster = key;
            const int threshold = monsters.GetHatchThreshold(key);
            for (int score : {0, 1, threshold - 1, threshold, threshold + 1, 1000000, INT_MAX})
                monsters.GetMonsterLevel(course, score);
        }
    });
    return 0;
}
