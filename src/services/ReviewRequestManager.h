#pragma once
// Now and then after a cleared course the game asks whether the player enjoys it. "No" points to
// the guide on reporting problems; "yes" opens the star dialog, where four or five stars launch
// the review (our project page on a desktop) and fewer thank the player. It asks on every third
// eligible clear, and never again once the player has answered to the end.
//
// The answers chain through the shared confirmation dialog: each answer sets what happens once
// the dialog has closed, so a back request that closes it simply ends the request.
#include <functional>
#include <string>

namespace hm {

class Device;
class DummyRateDialog;
class ReviewRecords;
class StoreReviewService;
class UsageLog;
class View;

class ReviewRequestManager final {
public:
    static constexpr int REVIEW_SUGGEST_INTERVAL_ON_COURSE_CLEARED = 3;
    // The game goes on this long after the review was launched, whatever its sheet does.
    static constexpr float FINISH_DELAY_AFTER_REVIEW = 2.0f;

    // `timers` runs the delayed finish; `storeUrl` is the page opened when the review cannot be.
    ReviewRequestManager(ReviewRecords& records, UsageLog& events, StoreReviewService& review, Device& device,
                         DummyRateDialog& rateDialog, View& timers, std::string storeUrl);

    // True when the question opened (then `on_finished_handler` runs once it is over); false when
    // the caller goes on at once.
    bool CheckAndOpenAskSatisfactionLevelOnCourseCleared(std::function<void()> on_finished_handler);
    void OpenStoreUrl();
    void ReportAnalyticsEvent(const std::string& result);

private:
    void openSatisfactionQuestion();
    void openRateDialog();
    void openOkMessage(const std::string& messageKey);
    void startStoreReview();
    void finish();

    ReviewRecords& records;
    UsageLog& events;
    StoreReviewService& review;
    Device& device;
    DummyRateDialog& rateDialog;
    View& timers;
    std::string storeUrl;
    std::function<void()> onFinishedHandler;
};

}  // namespace hm
