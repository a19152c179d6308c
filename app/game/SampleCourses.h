#pragma once
// A course of each grade to play from the main menu until the course selection screen exists.
#include "progress/CourseParam.h"

namespace hm {

CourseParam SampleCourseForGrade(Grade grade);

}  // namespace hm
