/*
 * Counts cleared courses and, when one is due, leads the player through a chain of dialogs that
 * ends in a store review, a thank-you or a guide. Each step installs the next one as the closing
 * handler of the dialog now open, so two dialogs do not overlap. The branches meet in finish(),
 * which gives control back to the caller through the stored handler. The stop flag is written on
 * the branches that reach an end, so "yes" followed by closing the star dialog without choosing
 * stars leaves later requests possible.
 */
#include "services/ReviewRequestManager.h"

#include "core/Log.h"
#include "engine/View.h"
#include "engine/platform/Device.h"
#include "engine/platform/StoreReviewService.h"
#include "engine/platform/UsageLog.h"
#include "services/DummyRateDialog.h"
#include "services/ReviewRecords.h"
#include "shell/ConfirmDialog.h"
#include "text/MenuStringManager.h"

namespace hm {

ReviewRequestManager::ReviewRequestManager(ReviewRecords& r, UsageLog& e, StoreReviewService& s, Device& d,
                                           DummyRateDialog& dialog, View& t, std::string url)
    : records(r), events(e), review(s), device(d), rateDialog(dialog), timers(t), storeUrl(std::move(url)) {
    // The lambda holds a bare pointer to this manager, so the dialog must not report a rating
    // after the manager is gone.
    rateDialog.OnRated = [this](const std::string& result) { ReportAnalyticsEvent(result); };
}

bool ReviewRequestManager::CheckAndOpenAskSatisfactionLevelOnCourseCleared(
    std::function<void()> on_finished_handler) {
    if (records.GetNoMoreReviewSuggestFlag()) return false;
    // The value is read before the increment, so the clear being handled is not yet in it: with an
    // interval of 3, stored values 0 and 1 return false, 2 asks, and the next to ask is 5.
    const int counter = records.GetReviewSuggestCounter();
    records.IncrementReviewSuggestCounter();
    if (counter % REVIEW_SUGGEST_INTERVAL_ON_COURSE_CLEARED != REVIEW_SUGGEST_INTERVAL_ON_COURSE_CLEARED - 1)
        return false;
    // Without the shared dialog there is nobody to ask; the play goes on as if not due.
    if (!ConfirmDialogManager::Instance().GetConfirmDialog()) return false;
    // Kept only once the question is certain to open; on the false returns above the caller goes
    // on by itself, and a stored handler would make it go on twice.
    onFinishedHandler = std::move(on_finished_handler);
    openSatisfactionQuestion();
    return true;
}

void ReviewRequestManager::OpenStoreUrl() {
    if (!device.OpenUrl(storeUrl)) Log::Error("Cannot open the app's page: " + storeUrl);
}

void ReviewRequestManager::ReportAnalyticsEvent(const std::string& result) {
    events.SendCustomEvent("rate_response", {{"result", result}});
}

// The shared dialog must exist here, since the pointer is dereferenced unchecked; the caller has
// tested it.
void ReviewRequestManager::openSatisfactionQuestion() {
    ReportAnalyticsEvent("rate_requested");
    ConfirmDialog& dialog = *ConfirmDialogManager::Instance().GetConfirmDialog();
    dialog.ClearHandlers();
    // The default for a close without an answer. Both answers below replace it, which works
    // because the dialog runs the answer's handler before it closes.
    dialog.OnDialogClosedHandler = [this] { finish(); };
    dialog.OnYesSelectedHandler = [this, &dialog] {
        dialog.OnDialogClosedHandler = [this] { openRateDialog(); };
    };
    dialog.OnNoSelectedHandler = [this, &dialog] {
        // The flag is stored after the dialog has closed, and the guide reuses that same dialog,
        // so it cannot be opened from the answer's handler itself: the close that follows the
        // answer would shut it again.
        dialog.OnDialogClosedHandler = [this] {
            records.SetNoMoreReviewSuggestFlag();
            openOkMessage("BUG_REPORT_GUIDE");
        };
    };
    dialog.SetDialogType(ConfirmDialog::Type::Yes_No);
    dialog.SetMessageText(MenuStringManager::Instance().GetString("ASK_SATISFACTION_LEVEL"));
    ConfirmDialogManager::Instance().OpenConfirmDialog();
}

void ReviewRequestManager::openOkMessage(const std::string& messageKey) {
    ConfirmDialog& dialog = *ConfirmDialogManager::Instance().GetConfirmDialog();
    dialog.ClearHandlers();
    dialog.OnDialogClosedHandler = [this] { finish(); };
    dialog.SetDialogType(ConfirmDialog::Type::OK);
    dialog.SetMessageText(MenuStringManager::Instance().GetString(messageKey));
    ConfirmDialogManager::Instance().OpenConfirmDialog();
}

void ReviewRequestManager::openRateDialog() {
    // Drops the step that led here, so a later close of the shared dialog does not open the star
    // dialog again.
    ConfirmDialogManager::Instance().GetConfirmDialog()->OnDialogClosedHandler = nullptr;
    rateDialog.OnLaterButtonSelectedHandler = nullptr;
    // The rate dialog is reused between requests, so its closing handler is set back to the plain
    // ending before a star click can replace it.
    rateDialog.OnDialogClosedHandler = [this] { finish(); };
    rateDialog.OnGoodStarClickedHandler = [this] {
        rateDialog.OnDialogClosedHandler = [this] { startStoreReview(); };
    };
    rateDialog.OnBadStarClickedHandler = [this] {
        rateDialog.OnDialogClosedHandler = [this] {
            records.SetNoMoreReviewSuggestFlag();
            openOkMessage("THANK_YOU");
        };
    };
    rateDialog.ResetStars();
    rateDialog.Relabel();
    rateDialog.Open();
}

void ReviewRequestManager::startStoreReview() {
    // The game goes on while the review is up; the flag is stored before anything can fail.
    timers.Invoke(FINISH_DELAY_AFTER_REVIEW, [this] { finish(); });
    records.SetNoMoreReviewSuggestFlag();
    Log::Info("Starting requireRate...");
    // Two stages, each with its own failure: the review info must arrive before the flow can be
    // launched, and if either reports false the project's page is opened instead.
    review.RequestReviewInfo([this](bool ok) {
        if (!ok) {
            Log::Error("requireRate error 01");
            OpenStoreUrl();
            return;
        }
        Log::Info("Processing requreRate...");
        review.LaunchReviewFlow([this](bool launched) {
            if (!launched) {
                OpenStoreUrl();
                Log::Error("requireRate error 02");
                return;
            }
            Log::Info("Ending requreRate...");
        });
    });
}

void ReviewRequestManager::finish() {
    if (!onFinishedHandler) return;
    // The handler is taken out of the member before it runs, so it may start a new request that
    // stores its own handler, and a second finish() finds nothing to call.
    auto handler = std::move(onFinishedHandler);
    onFinishedHandler = nullptr;
    handler();
}

}  // namespace hm
