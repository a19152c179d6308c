#include "play/SettingPlayRecordStore.h"

#include "progress/SettingManager.h"

namespace hm {

int SettingPlayRecordStore::GetHighScore(const CourseParam& course) {
    return SettingManager::Instance().GetHighScore(course);
}

void SettingPlayRecordStore::SetHightScore(const CourseParam& course, int score) {
    SettingManager::Instance().SetHightScore(course, score);
    ++HighScoreWrites;
}

void SettingPlayRecordStore::IncrementCourseClearedCount(const CourseParam& course) {
    SettingManager::Instance().IncrementCourseClearedCount(course);
    ++ClearedCountWrites;
}

void SettingPlayRecordStore::SetCardRecordRelatedDataUpdated() {
    SettingManager::Instance().IsCardRecordRelatedDataUpdated = true;
}

bool SettingPlayRecordStore::IsHintDisplayOn() {
    return SettingManager::Instance().IsHintDisplayOn();
}

}  // namespace hm
