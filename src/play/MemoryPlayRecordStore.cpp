/*
 * Keeps one number per course in memory, under a text key joined from the course's grade,
 * category, index and title key, and counts the writes.
 */
#include "play/PlayRecordStore.h"

namespace hm {

std::string MemoryPlayRecordStore::KeyOf(const CourseParam& course) {
    return std::to_string(static_cast<int>(course.Grade)) + "_" + course.Category + "_" +
           std::to_string(course.CourseEntry.NormalCourseIndex) + "_" + course.CourseEntry.CourseTitleKey;
}

int MemoryPlayRecordStore::GetHighScore(const CourseParam& course) {
    auto it = Records.find(KeyOf(course));
    // An unknown course reads as 0; find, unlike [], adds no entry for it.
    return it == Records.end() ? 0 : it->second;
}

void MemoryPlayRecordStore::SetHightScore(const CourseParam& course, int score) {
    Records[KeyOf(course)] = score;
    ++HighScoreWrites;
}

void MemoryPlayRecordStore::IncrementCourseClearedCount(const CourseParam& course) {
    Records[KeyOf(course)] += 1;
    ++ClearedCountWrites;
}

}  // namespace hm
