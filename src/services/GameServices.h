#pragma once
// The services of the game, made once and hooked into the screens that show them: the review
// request after a hatching clear, the advertising unit with its house cards (bottom banner under
// the menus, the middle banner on the course-cleared dialog, the app-open card at start-up) and the
// share control of the course-cleared dialog. The screens know only their hooks; this wires them.
#include <functional>
#include <memory>
#include <string>

namespace hm {

class AdService;
class AdvertisingUnit;
class CourseClearedDialog;
class CourseListTable;
class CourseSelectPanel;
class Device;
class DummyRateDialog;
class MainPanel;
class ParentPage;
class QuestionPanel;
class Random;
class ReviewRecords;
class ReviewRequestManager;
class ShareImageLoader;
class ShareService;
class Shell;
class StoreReviewService;
class UsageLog;

struct GameServicesConfig {
    bool AdsEnabled = true;
    std::string StoreUrl;
};

class GameServices final {
public:
    GameServices(Shell& shell, Device& device, UsageLog& events, StoreReviewService& review,
                 ShareService* share, Random& random, std::unique_ptr<AdService> ads,
                 GameServicesConfig config);
    ~GameServices();

    // Hooks the course selection screen and the course-cleared dialog over `play` (made by the game).
    // `play` null: no share control (tools drawing the dialog without a play).
    void AttachCourses(CourseSelectPanel& courses, CourseClearedDialog& dialog, QuestionPanel* play);
    // The grown-ups' page from the settings panel, with the figures of `catalogue`'s courses.
    void AttachParentPage(const CourseListTable& catalogue);
    ParentPage* Parent() { return parentPage; }
    // A play starts or ends: the bottom banner gives the play its whole screen.
    void OnPlayStarted();
    void OnPlayGone();

    AdvertisingUnit& Ads() { return *adUnit; }
    ReviewRequestManager& Review() { return *reviewManager; }
    DummyRateDialog& RateDialog() { return *rateDialog; }
    ShareImageLoader* Share() { return shareDialog; }

private:
    Shell& shell;
    std::unique_ptr<AdService> adService;
    std::unique_ptr<ReviewRecords> reviewRecords;
    std::unique_ptr<ReviewRequestManager> reviewManager;
    AdvertisingUnit* adUnit = nullptr;
    DummyRateDialog* rateDialog = nullptr;
    ShareImageLoader* shareDialog = nullptr;
    ParentPage* parentPage = nullptr;
    Device& device;
    ShareService* share;
    UsageLog& events;
};

}  // namespace hm
