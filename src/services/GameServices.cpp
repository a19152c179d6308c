/*
 * Creates the dialogs, the advertising unit and the review manager, and joins them to the screens
 * through handlers. The constructor hooks the main panel and starts the advertising; AttachCourses
 * and AttachParentPage add the other screens later. The views are added to the shell and kept here
 * as plain pointers, while the service, the records and the review manager are owned here. The
 * handlers capture this, so it must live as long as the screens can call them.
 */
#include "services/GameServices.h"

#include "monsters/MonsterManager.h"
#include "play/CourseClearedDialog.h"
#include "play/QuestionPanel.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "progress/courses/CourseSelectPanel.h"
#include "services/AdService.h"
#include "services/AdvertisingUnit.h"
#include "services/DummyRateDialog.h"
#include "services/ParentPage.h"
#include "services/ReviewRecords.h"
#include "services/ReviewRequestManager.h"
#include "services/ShareImageLoader.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"
#include "shell/menu/MainPanel.h"
#include "shell/menu/OpeningShade.h"
#include "shell/menu/SettingPanel.h"
#include "shell/menu/Shell.h"

namespace hm {

GameServices::GameServices(Shell& s, Device& device, UsageLog& e, StoreReviewService& review,
                           ShareService* sh, Random& random, std::unique_ptr<AdService> ads,
                           GameServicesConfig config)
    : shell(s), adService(std::move(ads)), device(device), share(sh), events(e) {
    // The rate dialog and the advertising unit come before the review manager, which is given
    // references to both.
    rateDialog = &shell.AddChild<DummyRateDialog>();
    if (share) shareDialog = &shell.AddChild<ShareImageLoader>(share, events, random);
    adUnit = &shell.AddChild<AdvertisingUnit>(*adService, device, config.AdsEnabled);
    reviewRecords = std::make_unique<SettingReviewRecords>();
    reviewManager = std::make_unique<ReviewRequestManager>(*reviewRecords, events, review, device,
                                                           *rateDialog, *adUnit, config.StoreUrl);

    MainPanel& main = shell.GetMainPanel();
    main.AppOpenAdCheck = [this, &main] {
        SettingManager& store = SettingManager::Instance();
        const AdFrequency frequency = store.GetAppOpenAdFrequency();
        const bool due = AdvertisingUnit::IsAppOpenAdDue(
            ParamTable::Instance().IsAppOpenAdEnabled, main.getElapsedDaysFromFirstPlay(),
            store.GetAppStartCounter(), frequency.InitialDateDelay, frequency.DateInterval);
        if (due)
            adUnit->TryShowAppOpenAd([&main] {
                // There may be no shade, which counts as not showing and ends the retries.
                const OpeningShade* shade = main.GetOpeningShade();
                return shade && shade->isShowing;
            });
        // Tells whether the schedule chose this start, not whether a card was shown.
        return due;
    };
    main.OnOpeningShadeClosedHandler = [this](bool due) { adUnit->OnOpeningShadeClosed(due); };
    // Only the main menu leaves the bottom of the screen free; elsewhere the banner steps aside.
    adUnit->BottomBannerAllowed = [] {
        const Panel* active = PanelManager::Instance().ActivePanel();
        return active && active->Name() == "MainPanel";
    };
    // Started last, so that BottomBannerAllowed is already set when the service answers and the
    // bottom banner is first shown.
    adUnit->StartService();
}

// Defined here because the header only declares the types held by unique_ptr, and deleting them
// needs the full types.
GameServices::~GameServices() = default;

void GameServices::AttachCourses(CourseSelectPanel& courses, CourseClearedDialog& dialog,
                                 QuestionPanel* play) {
    courses.ReviewRequest = [this](std::function<void()> then) {
        return reviewManager->CheckAndOpenAskSatisfactionLevelOnCourseCleared(std::move(then));
    };
    // Until this is set the middle banner cannot load, as its place and its wait for layout both
    // depend on it.
    adUnit->CenterBannerBase = &dialog.CenterBannerBase();
    if (shareDialog && play)
        dialog.OnShareSelected = [this, play] {
            const std::optional<QuestionEntry>& last = play->Session().LastSolvedQuestion();
            // Nothing opens without a solved question, and a dialog already open keeps its
            // question.
            if (!last || shareDialog->IsOpen()) return;
            shareDialog->SetQuestion(*last);
            shareDialog->Open();
        };
    dialog.OnOpened = [this, &dialog, play] {
        // Judged from earlier load results, before ShowCenterBanner can start a new load.
        adUnit->CheckAdBlocker();
        adUnit->HideBottomBanner();
        adUnit->ShowCenterBanner();
        // A play without a solved question has nothing to share.
        dialog.ShareButton().SetActive(shareDialog && play &&
                                       play->Session().LastSolvedQuestion().has_value());
    };
    dialog.OnLeaving = [this] { adUnit->HideCenterBanner(); };
}

void GameServices::AttachParentPage(const CourseListTable& catalogue) {
    // The page is made once, even if this is called again. The handler keeps a reference to the
    // catalogue, which must therefore outlive it.
    if (!parentPage) parentPage = &shell.AddChild<ParentPage>();
    shell.GetSettingPanel().OpenParentPage = [this, &catalogue] {
        if (parentPage->IsOpen()) return;
        // The report is built at each opening, so it shows the progress and date of that moment.
        parentPage->Show(ParentReport::Build(catalogue, SettingManager::Instance(),
                                             MonsterManager::Instance(), device.Now()));
        parentPage->Open();
    };
}

void GameServices::OnPlayStarted() {
    adUnit->HideBottomBanner();
}

// Ends the middle banner as well, then restores the wish for the bottom one, which appears once
// the main panel is active.
void GameServices::OnPlayGone() {
    adUnit->HideCenterBanner();
    adUnit->ShowBottomBanner();
}

}  // namespace hm
