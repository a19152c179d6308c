#pragma once
// A monster table for catalogue fixtures: every monster the catalogue names hatches at 20 and
// reaches its last step at 100, over five steps, so a test's scores read the same for all.
#include <nlohmann/json.hpp>

#include "monsters/MonsterManager.h"
#include "progress/CourseListTable.h"

namespace hm::test {

inline MonsterManager UniformMonsterTable(const CourseListTable& t) {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& g : t.CourseListEntries)
        for (const auto& c : g.Courses) {
            nlohmann::json steps = nlohmann::json::array();
            for (int s = 0; s < 5; ++s) steps.push_back({{"Threshold", 0}});
            entries.push_back({{"MonsterName", c.Monster},
                               {"BaseScale", 1.0},
                               {"HatchThreshold", 20},
                               {"MaxThreshold", 100},
                               {"TransformEntries", steps}});
        }
    return MonsterManager(nlohmann::json{{"MonsterTransformEntries", entries}}, "test_table");
}

}  // namespace hm::test
