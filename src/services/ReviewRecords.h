#pragma once
// The two stored values the review request keeps: how many eligible clears were counted, and
// whether the player has answered to the end ("REVIEW_SUGGEST_COUNTER",
// "NO_MORE_REVIEW_SUGGEST_FLAG_201109").
namespace hm {

class ReviewRecords {
public:
    virtual ~ReviewRecords() = default;
    virtual int GetReviewSuggestCounter() = 0;
    virtual void IncrementReviewSuggestCounter() = 0;
    virtual bool GetNoMoreReviewSuggestFlag() = 0;
    virtual void SetNoMoreReviewSuggestFlag() = 0;
};

// The settings store's.
class SettingReviewRecords final : public ReviewRecords {
public:
    int GetReviewSuggestCounter() override;
    void IncrementReviewSuggestCounter() override;
    bool GetNoMoreReviewSuggestFlag() override;
    void SetNoMoreReviewSuggestFlag() override;
};

}  // namespace hm
