/*
 * Passes a play's record calls on to the one SettingManager, which holds the data, and counts the
 * best-score and cleared-count writes made through this object. Play stats also need a date, taken
 * from Today when it is set and from the system clock otherwise.
 */
#include "play/SettingPlayRecordStore.h"

#include <ctime>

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

void SettingPlayRecordStore::AddPlayStats(const std::vector<TypeStats>& stats, int seconds) {
    LocalDateTime day;
    if (Today) {
        day = Today();
    } else {
        const std::time_t now = std::time(nullptr);
        const std::tm* local = std::localtime(&now);
        // tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 2 becomes March
        // 2025.
        day = LocalDateTime{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, 0, 0, 0};
    }
    SettingManager::Instance().AddPlayStats(stats, day.Year, day.Month, day.Day, seconds);
}

}  // namespace hm
