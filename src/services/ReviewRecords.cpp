/*
 * Passes the review request's counter and its stop flag straight through to the shared
 * SettingManager; no copy is kept here, so each call reads or changes that store itself.
 */
#include "services/ReviewRecords.h"

#include "progress/SettingManager.h"

namespace hm {

int SettingReviewRecords::GetReviewSuggestCounter() {
    return SettingManager::Instance().GetReviewSuggestCounter();
}
void SettingReviewRecords::IncrementReviewSuggestCounter() {
    SettingManager::Instance().IncrementReviewSuggestCounter();
}
bool SettingReviewRecords::GetNoMoreReviewSuggestFlag() {
    return SettingManager::Instance().GetNoMoreReviewSuggestFlag();
}
void SettingReviewRecords::SetNoMoreReviewSuggestFlag() {
    SettingManager::Instance().SetNoMoreReviewSuggestFlag();
}

}  // namespace hm
