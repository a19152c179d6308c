#pragma once
// The course catalogue, "UiMenu/course_lists": per grade its courses in display order. Read once
// and kept; a course's NormalCourseIndex is its position in its grade, whatever the file says.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "progress/CourseParam.h"

namespace hm {

struct CourseListEntry {
    std::string Grade;  // "First" … "OverSeven"
    std::vector<CourseEntry> Courses;
};

class CourseListTable final {
public:
    static constexpr const char* RESOURCE_NAME = "UiMenu/course_lists";
    // An hour is longer than any child plays at once; a score cannot reach a million balls.
    static constexpr int MAX_PLAY_TIME = 3600;
    static constexpr int MAX_THRESHOLD = 1000000;

    // Parses a table; `file` names it in DataErrors (a course without types or with a play time
    // below one second would start a play that cannot end sensibly, so both stop the load).
    static CourseListTable FromJson(const nlohmann::json& root, const std::string& file);
    static CourseListTable Load(const std::string& resourceName = RESOURCE_NAME);
    // The shipped catalogue, read on first use.
    static const CourseListTable& Shared();
    // Drops the shared table so the next Shared() reads it again (tests pointing at fixtures).
    static void Reload();

    // The courses of the first entry whose grade text names `grade`; none when there is no entry.
    const std::vector<CourseEntry>* GetCourseList(Grade grade) const;

    std::vector<CourseListEntry> CourseListEntries;
};

}  // namespace hm
