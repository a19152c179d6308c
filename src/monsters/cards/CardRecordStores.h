#pragma once
// The viewer's two sources of records: the player's settings store, and a memory one for the tools
// and tests that must not touch the player's progress.
#include "monsters/cards/CardViewerModel.h"
#include "play/PlayRecordStore.h"
#include "progress/SettingManager.h"

namespace hm {

class SettingCardRecordStore final : public CardRecordStore {
public:
    int GetHighScore(const CourseParam& course) override {
        return SettingManager::Instance().GetHighScore(course);
    }
    bool IsCardRecordRelatedDataUpdated() override {
        return SettingManager::Instance().IsCardRecordRelatedDataUpdated;
    }
    void ClearCardRecordRelatedDataUpdated() override {
        SettingManager::Instance().IsCardRecordRelatedDataUpdated = false;
    }
};

class MemoryCardRecordStore final : public CardRecordStore {
public:
    explicit MemoryCardRecordStore(MemoryPlayRecordStore& records) : Records(records) {}
    int GetHighScore(const CourseParam& course) override { return Records.GetHighScore(course); }
    bool IsCardRecordRelatedDataUpdated() override { return Records.CardRecordRelatedDataUpdated; }
    void ClearCardRecordRelatedDataUpdated() override { Records.CardRecordRelatedDataUpdated = false; }

    MemoryPlayRecordStore& Records;
};

}  // namespace hm
