#pragma once
// Course selection's progress in the settings store: the player's last course of each grade and
// the course records.
#include "progress/SettingManager.h"
#include "progress/courses/CourseSelectModel.h"

namespace hm {

class SettingCourseSelectStore final : public CourseSelectStore {
public:
    int GetLastPlayedCourseIndexInGrade(Grade grade) override {
        return SettingManager::Instance().GetLastPlayedCourseIndexInGrade(grade);
    }
    void SaveLastPlayedCourseAndGrade(Grade grade, int course_index) override {
        SettingManager::Instance().SaveLastPlayedCourseAndGrade(grade, course_index);
    }
    int GetCourseClearedCount(const CourseParam& course) override {
        return SettingManager::Instance().GetCourseClearedCount(course);
    }
};

}  // namespace hm
