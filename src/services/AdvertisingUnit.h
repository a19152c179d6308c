#pragma once
// The advertising unit: starts the advertising service, keeps one advertisement of each form
// loaded (bottom banner, middle banner, interstitial, app-open) and shows or hides them when asked.
// The forms are filled by whatever service it is given; the game's is our house cards.
//
// Index
//   [SECTION] Banners       bottom and middle, created once, then shown and hidden
//   [SECTION] Full screen   the interstitial and the app-open card, reloaded after each show
//   [SECTION] Schedule      whether an app-open card is due at a start-up, the banner after the curtain
#include <functional>
#include <string>

#include "engine/View.h"
#include "services/AdService.h"

namespace hm {

class Device;
class HouseCardView;
class RoundedButton;
class ShapeView;
struct LocalDateTime;

class AdvertisingUnit final : public View {
public:
    static constexpr float APP_OPEN_AD_LIFETIME_SECONDS = 4 * 3600;
    static constexpr float RETRY_SECONDS = 0.1f;
    static constexpr float BANNER_AFTER_APP_OPEN_SECONDS = 2.0f;

    // `enabled` false (the build's switch) keeps every form away: nothing loads, nothing shows.
    AdvertisingUnit(AdService& service, Device& device, bool enabled);
    ~AdvertisingUnit() override;

    // Starts the service; once it answers, every form loads and the bottom banner shows.
    void StartService();
    bool IsEnabled() const { return enabled; }

    // [SECTION] Banners
    void LoadBottomBanner();
    void ShowBottomBanner();
    void HideBottomBanner();
    void LoadCenterBanner();
    void ShowCenterBanner();
    void HideCenterBanner();
    void CheckAdBlocker() { isAdBlockerSuspected = hasBottomAdLoadFailed && hasCenterAdLoadFailed; }
    bool IsAdBlockerSuspected() const { return isAdBlockerSuspected; }
    // The area of the course-cleared dialog the middle banner covers; set by the game.
    View* CenterBannerBase = nullptr;
    // Whether the screen now shown leaves room for the bottom banner; unset: every screen does. A
    // shown banner steps aside while it says no and comes back when it says yes.
    std::function<bool()> BottomBannerAllowed;
    // Width of the play panel in layout units (the middle banner scales with it).
    float PlayPanelWidth = 1080;

    // The middle banner's size in density-independent units for a screen of `screenPixels` across
    // at `dpi`: 0.65 of the screen scaled by 850 / the play panel's width, 300 : 250.
    struct BannerSize {
        int Width = 0, Height = 0;
    };
    static BannerSize CenterBannerSize(int screenPixels, float dpi, float playPanelWidth);

    // [SECTION] Full screen
    void LoadInterstitial();
    bool IsInterstitialAdAvailable() const { return interstitialLoaded; }
    bool ShowInterstitial();
    void LoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAdIfAvailable();
    // The full-screen card's close control (or a test standing for it).
    void CloseFullScreenAd();

    // [SECTION] Schedule
    // The start-up check, after the start was counted: true when an app-open card is due.
    static bool IsAppOpenAdDue(bool isEnabled, int elapsedDays, int appStartCounter, int initialDateDelay,
                               int dateInterval);
    // Tries to show the due app-open card, again every RETRY_SECONDS while `curtainShowing` says so.
    void TryShowAppOpenAd(std::function<bool()> curtainShowing);
    // The opening curtain has gone: the bottom banner shows, later when an app-open card was due.
    void OnOpeningShadeClosed(bool appOpenAdWasDue);

    // State for the views, tools and tests.
    bool hasBottomAdLoadFailed = false;
    bool hasCenterAdLoadFailed = false;
    bool isShowingAppOpenAd = false;
    HouseCardView* BottomBanner() const { return bottomBannerView; }
    HouseCardView* CenterBanner() const { return centerBannerView; }
    View* BottomBannerBackground = nullptr;
    View* FullScreen() const { return fullScreen; }
    int AppOpenAdsShown() const { return appOpenShown; }

    void Update(float dt) override;

private:
    void followCenterBannerBase();
    double nowSeconds() const;
    void showFullScreen(const HouseCard& card, bool appOpen);
    void onFullScreenClosed();

    AdService& service;
    Device& device;
    bool enabled;
    bool started = false;
    bool isAdBlockerSuspected = false;
    HouseCardView* bottomBannerView = nullptr;
    HouseCardView* centerBannerView = nullptr;
    HouseCard bottomCard, centerCard, interstitialCard, appOpenCard;
    bool bottomWanted = false;
    void applyBottomBanner();
    bool interstitialLoaded = false;
    bool appOpenLoaded = false;
    double appOpenAdExpireTime = 0;
    View* fullScreen = nullptr;
    HouseCardView* fullScreenCard = nullptr;
    RoundedButton* fullScreenClose = nullptr;
    bool fullScreenIsAppOpen = false;
    int appOpenShown = 0;
};

}  // namespace hm
