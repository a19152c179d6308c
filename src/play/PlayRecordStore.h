#pragma once
// What a play reads and writes in the player's progress: the course record (one stored integer per
// course that serves as best score and as cleared count), the card-data flag and the hint setting.
// SettingPlayRecordStore keeps it in the settings store; MemoryPlayRecordStore serves tests and benchmarks.
#include <map>
#include <string>
#include <vector>

#include "progress/CourseParam.h"
#include "progress/PlayStats.h"

namespace hm {

class PlayRecordStore {
public:
    virtual ~PlayRecordStore() = default;
    virtual int GetHighScore(const CourseParam& course) = 0;
    virtual void SetHightScore(const CourseParam& course, int score) = 0;
    virtual void IncrementCourseClearedCount(const CourseParam& course) = 0;
    virtual void SetCardRecordRelatedDataUpdated() = 0;
    virtual bool IsHintDisplayOn() = 0;
    // A play has ended: its per-type tally and the seconds it ran, added to the player's progress.
    virtual void AddPlayStats(const std::vector<TypeStats>& /*stats*/, int /*seconds*/) {}
};

class MemoryPlayRecordStore final : public PlayRecordStore {
public:
    int GetHighScore(const CourseParam& course) override;
    void SetHightScore(const CourseParam& course, int score) override;
    void IncrementCourseClearedCount(const CourseParam& course) override;
    void SetCardRecordRelatedDataUpdated() override { CardRecordRelatedDataUpdated = true; }
    bool IsHintDisplayOn() override { return HintDisplayOn; }
    void AddPlayStats(const std::vector<TypeStats>& stats, int seconds) override {
        Tallies.push_back(stats);
        TallySeconds.push_back(seconds);
    }

    static std::string KeyOf(const CourseParam& course);
    std::map<std::string, int> Records;
    int HighScoreWrites = 0;
    int ClearedCountWrites = 0;
    bool CardRecordRelatedDataUpdated = false;
    bool HintDisplayOn = true;
    std::vector<std::vector<TypeStats>> Tallies;
    std::vector<int> TallySeconds;
};

}  // namespace hm
