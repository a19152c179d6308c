// The services' screens for `hatchmath-cli render --screen`: the review question and its star
// dialog, the house cards in the bottom banner, the course-cleared dialog with its middle banner
// and share control, and the share card. Each runs the game's own services over the render's
// store in memory; nothing is opened, shared or written outside it.
#include <filesystem>

#include "QuestionPreview.h"
#include "ScreenRegistry.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/platform/MemoryUsageLog.h"
#include "engine/platform/ShareService.h"
#include "engine/platform/StoreReviewService.h"
#include "platform/headless/HeadlessDevice.h"
#include "play/CourseClearedDialog.h"
#include "play/PlayRecordStore.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "progress/courses/CourseSelectPanel.h"
#include "progress/courses/MemoryCourseSelectStore.h"
#include "services/AdvertisingUnit.h"
#include "services/DummyRateDialog.h"
#include "services/GameCardSource.h"
#include "services/GameServices.h"
#include "services/HouseAdService.h"
#include "services/ParentReport.h"
#include "services/ReviewRequestManager.h"
#include "services/ShareImageLoader.h"
#include "shell/ConfirmDialog.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"
#include "shell/menu/PressAndHoldButton.h"
#include "shell/menu/SettingPanel.h"
#include "shell/menu/Shell.h"

namespace hm::cli {
namespace {

struct NoReview final : StoreReviewService {
    void RequestReviewInfo(std::function<void(bool)> done) override { done(false); }
    void LaunchReviewFlow(std::function<void(bool)> done) override { done(false); }
};

// The picture is the screen itself, so the card is never cut out of a frame here.
struct NoShare final : ShareService {
    bool ReadFrame(std::vector<uint8_t>&, int&, int&) override { return false; }
    std::filesystem::path CacheFolder() override { return {}; }
    bool WritePng(const std::filesystem::path&, const std::vector<uint8_t>&, int, int,
                  std::string&) override {
        return false;
    }
    void Share(const std::filesystem::path&, const std::string&, const std::string&,
               std::function<void(const std::string&, const std::string&)>) override {}
};

struct ServiceScreen {
    MemoryUsageLog events;
    NoReview review;
    NoShare share;
    Random random{7};
    MemoryPlayRecordStore records;
    MemoryCourseSelectStore courseStore{records};
    std::unique_ptr<GameServices> services;
};

std::shared_ptr<ServiceScreen> startServices(ScreenContext& c) {
    auto screen = std::make_shared<ServiceScreen>();
    screen->services = std::make_unique<GameServices>(
        c.shell, c.device, screen->events, screen->review, &screen->share, screen->random,
        std::make_unique<HouseAdService>(GameCardSource(CourseListTable::Shared())),
        GameServicesConfig{.AdsEnabled = true, .StoreUrl = ParamTable::APP_STORE_LINK});
    c.engine.Tick(1.0f / 60.0f);
    return screen;
}

void settle(ScreenContext& c, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) c.engine.Tick(1.0f / 60.0f);
}

std::shared_ptr<ServiceScreen> openReviewQuestion(ScreenContext& c) {
    auto screen = startServices(c);
    // The third eligible clear asks.
    SettingManager::Instance().IncrementReviewSuggestCounter();
    SettingManager::Instance().IncrementReviewSuggestCounter();
    screen->services->Review().CheckAndOpenAskSatisfactionLevelOnCourseCleared([] {});
    return screen;
}

const ScreenRegistration reviewScreen("review", [](ScreenContext& c) -> std::shared_ptr<void> {
    return openReviewQuestion(c);
});

const ScreenRegistration rateScreen("rate", [](ScreenContext& c) -> std::shared_ptr<void> {
    auto screen = openReviewQuestion(c);
    settle(c, 0.5f);
    ConfirmDialogManager::Instance().GetConfirmDialog()->YesButton->OnClickedHandler();
    settle(c, 0.6f);
    screen->services->RateDialog().OnStarClicked(4);
    return screen;
});

const ScreenRegistration bannerScreen("banner", [](ScreenContext& c) -> std::shared_ptr<void> {
    // The main menu with the bottom banner, which starts with the service.
    return startServices(c);
});

const ScreenRegistration clearedBannerScreen("cleared-banner", [](ScreenContext& c) -> std::shared_ptr<void> {
    auto screen = startServices(c);
    const Grade grade = ParamTable::IntToGrade(c.Grade);
    CourseSelectPanel& panel =
        c.shell.AddChild<CourseSelectPanel>(CourseListTable::Shared(), screen->courseStore);
    PanelManager::Instance().CourseSelectPanel = &panel;
    c.engine.Tick(1.0f / 60.0f);
    panel.OpenGrade(grade);
    CourseClearedDialog& dialog = c.shell.AddChild<CourseClearedDialog>(panel);
    screen->services->AttachCourses(panel, dialog, nullptr);
    settle(c, 0.5f);
    dialog.Open(57, 3);
    // The share control as a play with a solved question shows it.
    dialog.ShareButton().SetActive(true);
    return screen;
});

const ScreenRegistration shareScreen("share", [](ScreenContext& c) -> std::shared_ptr<void> {
    auto screen = startServices(c);
    ShareImageLoader* dialog = screen->services->Share();
    if (!dialog) return screen;
    // The card opens over the course-cleared dialog, where the bottom banner has given way.
    screen->services->Ads().HideBottomBanner();
    const std::vector<QuestionEntry> questions = PreviewQuestions("CarryUpTo10thAddingLessThan10", 4);
    if (!questions.empty()) dialog->SetQuestion(questions.front());
    dialog->Open();
    return screen;
});

}  // namespace
}  // namespace hm::cli

namespace hm::cli {
namespace {

// The grown-ups' page over made-up plays: two weeks of minutes and a few types of grade one.
const ScreenRegistration parentScreen("parent", [](ScreenContext& c) -> std::shared_ptr<void> {
    auto screen = startServices(c);
    SettingManager& store = SettingManager::Instance();
    const CourseListTable& catalogue = CourseListTable::Shared();
    if (const std::vector<CourseEntry>* list = catalogue.GetCourseList(Grade::First))
        for (size_t i = 0; i < list->size() && i < 9; ++i) {
            const CourseEntry& e = (*list)[i];
            store.SetHightScore({Grade::First, e.Category, e},
                                i == 0 ? 100000 : static_cast<int>(40 + i * 10));
        }
    store.AddPlayStats({{"AdditionLessThan5", 60, 66, 2, {21, 25, 19, 30}},
                        {"CarryUpTo10thAddingLessThan10", 24, 30, 9, {62, 75, 58, 90, 71}},
                        {"SubtractionLessThan5", 40, 44, 5, {33, 28, 41}}},
                       2026, 4, 8, 0);
    const int minutes[ParentReport::NUM_DAYS] = {5, 0, 12, 8, 0, 0, 15, 10, 6, 0, 20, 9, 4, 11};
    for (int i = 0; i < ParentReport::NUM_DAYS; ++i) {
        const LocalDateTime d =
            ParentReport::AddDays({2026, 4, 8, 9, 0, 0}, i - (ParentReport::NUM_DAYS - 1));
        store.AddPlayStats({}, d.Year, d.Month, d.Day, minutes[i] * 60);
    }
    screen->services->AttachParentPage(catalogue);
    if (Panel* panel = PanelManager::Instance().SettingPanel.Get()) panel->Appear();
    settle(c, 0.6f);
    c.shell.GetSettingPanel().OpenParentPage();
    return screen;
});

// The settings screen with its gate to the grown-ups' page.
const ScreenRegistration settingsGateScreen("settings-gate", [](ScreenContext& c) -> std::shared_ptr<void> {
    auto screen = startServices(c);
    screen->services->AttachParentPage(CourseListTable::Shared());
    if (Panel* panel = PanelManager::Instance().SettingPanel.Get()) panel->Appear();
    settle(c, 0.6f);
    // Held for half of the time it takes, so the ring shows how far it has come.
    if (View* gate = c.shell.GetSettingPanel().ParentPageGate) {
        const Vec2 at = gate->CanvasBounds().Center();
        c.engine.PushInput(InputEvent::Down(at));
        settle(c, 0.2f);
    }
    return screen;
});

}  // namespace
}  // namespace hm::cli
