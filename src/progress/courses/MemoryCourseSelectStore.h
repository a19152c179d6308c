#pragma once
// Course selection's progress kept in memory: the tools (which must not touch the player's store),
// the tests, and the game until the settings store holds it.
#include <map>

#include "play/PlayRecordStore.h"
#include "progress/courses/CourseSelectModel.h"

namespace hm {

class MemoryCourseSelectStore final : public CourseSelectStore {
public:
    explicit MemoryCourseSelectStore(MemoryPlayRecordStore& records) : Records(records) {}
    int GetLastPlayedCourseIndexInGrade(Grade grade) override {
        auto it = LastIndex.find(grade);
        return it == LastIndex.end() ? 0 : it->second;
    }
    void SaveLastPlayedCourseAndGrade(Grade grade, int index) override {
        LastGrade = grade;
        LastIndex[grade] = index;
    }
    int GetCourseClearedCount(const CourseParam& course) override { return Records.GetHighScore(course); }

    MemoryPlayRecordStore& Records;
    std::map<Grade, int> LastIndex;
    Grade LastGrade = Grade::First;
};

}  // namespace hm
