#pragma once
// A course of the catalogue and the value that names one course for a play. The catalogue loader
// and the course selection screen fill these; the question list reads only the Types.
#include <string>
#include <vector>

#include "progress/Grade.h"

namespace hm {

struct CourseTypeEntry {
    std::string Type;  // a question type of the type table
};

struct CourseEntry {
    std::string Category = "NORMAL";  // "NORMAL", "RANDOM" or "WEAK_LETTERS"
    std::vector<CourseTypeEntry> Types;
    std::string CourseTitleKey;
    std::string CourseSubTitleKey;
    std::string Monster;
    int PlayTime = 0;  // seconds
    int MaxThreshold = 0;
    int NormalCourseIndex = 0;  // position in its grade's list, set when the catalogue loads
};

// Copied by value; the course entry travels with it, so a play never points into a catalogue that
// was reloaded meanwhile.
struct CourseParam {
    hm::Grade Grade = hm::Grade::First;
    std::string Category = "NORMAL";
    hm::CourseEntry CourseEntry;
};

}  // namespace hm
