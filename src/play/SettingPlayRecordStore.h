#pragma once
// A play's records kept in the settings store, so the record is on disk when the result shows.
#include <functional>

#include "engine/platform/Device.h"
#include "play/PlayRecordStore.h"

namespace hm {

class SettingPlayRecordStore final : public PlayRecordStore {
public:
    int GetHighScore(const CourseParam& course) override;
    void SetHightScore(const CourseParam& course, int score) override;
    void IncrementCourseClearedCount(const CourseParam& course) override;
    void SetCardRecordRelatedDataUpdated() override;
    bool IsHintDisplayOn() override;
    void AddPlayStats(const std::vector<TypeStats>& stats, int seconds) override;
    // The local date a play's minutes are counted on; the game gives the device's clock.
    std::function<LocalDateTime()> Today;

    // Writes made through this store in this run (tools report whether a best score was stored).
    int HighScoreWrites = 0;
    int ClearedCountWrites = 0;
};

}  // namespace hm
