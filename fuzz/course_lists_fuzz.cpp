// Any bytes as the course catalogue ("UiMenu/course_lists"). A catalogue that loads holds only
// courses a play can carry out: a type to draw, a play time from one second to the cap, courses
// numbered by their place, and every grade found by its lookup.
#include <cstdlib>

#include "FuzzInput.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::fuzz::JsonOrRefusal(data, size, [](const nlohmann::json& j) {
        const hm::CourseListTable table = hm::CourseListTable::FromJson(j, "fuzz");
        for (const hm::CourseListEntry& grade : table.CourseListEntries)
            for (size_t i = 0; i < grade.Courses.size(); ++i) {
                const hm::CourseEntry& c = grade.Courses[i];
                if (c.Types.empty() || c.PlayTime < 1 || c.PlayTime > hm::CourseListTable::MAX_PLAY_TIME ||
                    c.NormalCourseIndex != static_cast<int>(i) || c.MaxThreshold < 0)
                    std::abort();
            }
        for (int g = 1; g <= 7; ++g) table.GetCourseList(hm::ParamTable::IntToGrade(g));
    });
    return 0;
}
