/*
 * Keeps one card of each of four forms loaded from the advertising service and shows, hides, times
 * and reloads them. StartService waits for the service's answer, then requests the forms; each
 * answer stores its card and sets a loaded or failed flag that the show methods read. Both
 * full-screen forms share one slot, and closing it requests the next card of the form that was up.
 * The bottom banner keeps a wish apart from what is visible, which Update settles again as screens
 * change. Handlers capture this, so the unit must outlive pending answers.
 */
#include "services/AdvertisingUnit.h"

#include <cstdio>

#include "art/Palette.h"
#include "core/Log.h"
#include "engine/platform/Device.h"
#include "engine/shapes/ShapeView.h"
#include "engine/text/Label.h"
#include "progress/ParamTable.h"
#include "services/HouseCardView.h"
#include "services/ParentReport.h"
#include "shell/RoundedButton.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

using namespace palette;

constexpr float CANVAS_WIDTH = 1080;
constexpr float CANVAS_HEIGHT = 1920;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long daysFromCivil(int y, int m, int d) {
    // January and February count as months of the year before, so the leap day falls at the end of
    // the shifted year.
    y -= m <= 2;
    // Division truncates toward zero, so the 399 makes negative years round down to their 400-year
    // era.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // March is month 0 and February month 11. For 1970-01-01 the shifted year is 1969: era 4, yoe
    // 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

AdvertisingUnit::AdvertisingUnit(AdService& s, Device& d, bool on)
    : View("AdvertisingUnit"), service(s), device(d), enabled(on) {
    Stretch();
    // The unit itself takes no touches; only its cards do.
    BottomBannerBackground = &AddChild<ShapeView>("BottomBannerBackground");
    // Made here even when the unit is disabled, because applyBottomBanner uses it without a null
    // check. Its order of 50 puts it under the banner's 51.
    auto& backdrop = static_cast<ShapeView&>(*BottomBannerBackground);
    backdrop.FillColor = CARD;
    backdrop.SetDrawLayer("DrawContents", 50);
    backdrop.SetActive(false);
}

AdvertisingUnit::~AdvertisingUnit() = default;

// Local wall-clock time as one number, so that comparisons hold across midnight and month ends. It
// is meant for comparing with other results of this method, as the expiry check does.
double AdvertisingUnit::nowSeconds() const {
    const LocalDateTime t = device.Now();
    return static_cast<double>(daysFromCivil(t.Year, t.Month, t.Day)) * 86400.0 + t.Hour * 3600.0 +
           t.Minute * 60.0 + t.Second;
}

void AdvertisingUnit::StartService() {
    if (!enabled) return;
    service.Initialize([this](const AdService::Adapters& adapters) {
        for (const auto& [name, ready] : adapters)
            Log::Info("Adapter: " + name + (ready ? " is initialized." : " not ready."));
        // The bottom banner is loaded before it is shown because loading creates its view. The
        // middle banner's load returns at once if the dialog area is not set yet; ShowCenterBanner
        // then loads it on first use.
        started = true;
        LoadBottomBanner();
        ShowBottomBanner();
        LoadCenterBanner();
        LoadInterstitial();
        LoadAppOpenAd();
    });
}

// [SECTION] Banners

void AdvertisingUnit::LoadBottomBanner() {
    if (!enabled) return;
    if (!bottomBannerView) {
        // BannerBarHeight is a share of the canvas height: 0.1 would give a bar of 192 units. The
        // card takes 84% of the bar, lifted by 8%, which leaves 8% above it too.
        const float barHeight = ParamTable::Instance().BannerBarHeight * CANVAS_HEIGHT;
        BottomBannerBackground->Place({0.5f, 1}, {0.5f, 1}, {}, {CANVAS_WIDTH, barHeight});
        bottomBannerView = &AddChild<HouseCardView>("BottomBanner", false);
        bottomBannerView->Place({0.5f, 1}, {0.5f, 1}, {0, -barHeight * 0.08f},
                                {CANVAS_WIDTH - 40, barHeight * 0.84f});
        bottomBannerView->SetDrawLayer("DrawContents", 51);
    }
    bottomBannerView->SetActive(false);
    // The handler uses bottomBannerView directly, so the view has to exist before the request goes
    // out.
    service.Load(AdForm::BottomBanner, [this](const AdLoadResult& r) {
        if (r.Ok) {
            Log::Info("BottomBanner loaded an ad with response : " + r.Response);
            hasBottomAdLoadFailed = false;
            bottomCard = r.Card;
            bottomBannerView->Show(bottomCard);
        } else {
            Log::Error("BottomBanner failed to load an ad with error : " + r.Error);
            hasBottomAdLoadFailed = true;
        }
    });
}

void AdvertisingUnit::ShowBottomBanner() {
    if (!enabled) return;
    if (!bottomBannerView) LoadBottomBanner();
    // The wish is stored even if the present screen has no room, so Update can bring the banner up
    // once BottomBannerAllowed says yes.
    bottomWanted = true;
    applyBottomBanner();
}

// Clearing the wish keeps Update from showing the banner again. This also works before any load,
// when there is a backdrop but no view.
void AdvertisingUnit::HideBottomBanner() {
    bottomWanted = false;
    applyBottomBanner();
}

void AdvertisingUnit::applyBottomBanner() {
    const bool show = bottomWanted && (!BottomBannerAllowed || BottomBannerAllowed());
    // A banner whose load failed stays empty: the bar shows its backdrop only.
    if (bottomBannerView) bottomBannerView->SetActive(show && !hasBottomAdLoadFailed);
    BottomBannerBackground->SetActive(show);
}

// For 1080 pixels at 480 dpi and a panel of 1080: the screen is 360 dp wide, the ratio 0.787, so
// the width is 184 and the height 184 * 250 / 300 = 153. The integer product comes before the
// division; 250 / 300 alone would be 0. Neither dpi nor playPanelWidth may be 0.
AdvertisingUnit::BannerSize AdvertisingUnit::CenterBannerSize(int screenPixels, float dpi,
                                                              float playPanelWidth) {
    const float widthDp = static_cast<float>(screenPixels) / dpi * 160.0f;
    const float ratio = 850.0f / playPanelWidth;
    BannerSize size;
    size.Width = static_cast<int>(ratio * widthDp * 0.65f);
    size.Height = size.Width * 250 / 300;
    return size;
}

void AdvertisingUnit::LoadCenterBanner() {
    if (!enabled || !CenterBannerBase) return;
    // A base without width has not been laid out yet, so the load is tried again after
    // RETRY_SECONDS and no view is made until then.
    if (CenterBannerBase->Size().X <= 0) {
        Invoke(RETRY_SECONDS, [this] { LoadCenterBanner(); });
        return;
    }
    if (!centerBannerView) {
        const int pixels = device.ScreenWidthPixels();
        const float dpi = device.Dpi();
        const BannerSize size = CenterBannerSize(pixels, dpi, PlayPanelWidth);
        const float widthDp = static_cast<float>(pixels) / dpi * 160.0f;
        char line[256];
        std::snprintf(
            line, sizeof line,
            "dpi:%g, screen w:%d screen_width_in_inch:%g, screen_width_in_dp:%g, base_width_ratio:%g, "
            "base_width:%g, ad_width_in_dp:%d",
            dpi, pixels, static_cast<float>(pixels) / dpi, widthDp, 850.0f / PlayPanelWidth,
            CenterBannerBase->Size().X, size.Width);
        Log::Info(line);
        // Density-independent units to canvas units: the canvas spans the screen's width.
        const float canvasPerDp = CANVAS_WIDTH / widthDp;
        centerBannerView = &AddChild<HouseCardView>("CenterBanner", true);
        // On a 360 dp screen one dp is 3 canvas units, so a 184 by 153 banner becomes 552 by 459.
        centerBannerView->Place(
            {0.5f, 0.5f}, {0.5f, 0.5f}, {},
            {static_cast<float>(size.Width) * canvasPerDp, static_cast<float>(size.Height) * canvasPerDp});
        centerBannerView->SetDrawLayer("Dialogs", 60);
    }
    centerBannerView->SetActive(false);
    service.Load(AdForm::CenterBanner, [this](const AdLoadResult& r) {
        if (r.Ok) {
            Log::Info("CenterBanner loaded an ad with response : " + r.Response);
            // CheckAdBlocker reads this flag together with the bottom banner's and suspects a
            // blocker when both are set.
            hasCenterAdLoadFailed = false;
            centerCard = r.Card;
            centerBannerView->Show(centerCard);
        } else {
            Log::Error("CenterBanner failed to load an ad with error : " + r.Error);
            hasCenterAdLoadFailed = true;
        }
    });
}

void AdvertisingUnit::ShowCenterBanner() {
    if (!enabled) return;
    if (!centerBannerView) LoadCenterBanner();
    // The load can return without making a view, when the base is unset or still has no width.
    if (!centerBannerView) return;
    // Placed before it is activated, so it does not appear first at an earlier position.
    followCenterBannerBase();
    centerBannerView->SetActive(!hasCenterAdLoadFailed);
}

void AdvertisingUnit::followCenterBannerBase() {
    // Over the dialog's own area, wherever the dialog has put it (it may still be moving in).
    if (centerBannerView && CenterBannerBase)
        centerBannerView->SetCanvasPosition(CenterBannerBase->CanvasBounds().Center());
}

void AdvertisingUnit::Update(float) {
    // The dialog may move while the banner is up, so the position is taken afresh each frame.
    if (centerBannerView && centerBannerView->IsActiveSelf()) followCenterBannerBase();
    // The predicate is polled because nothing announces a change of screen. Without one the answer
    // cannot change, and the show and hide calls are enough.
    if (bottomWanted && BottomBannerAllowed) applyBottomBanner();
}

void AdvertisingUnit::HideCenterBanner() {
    if (centerBannerView) centerBannerView->SetActive(false);
}

// [SECTION] Full screen

void AdvertisingUnit::LoadInterstitial() {
    if (!enabled) return;
    // Lowered before the request, so a card already used is not offered while the next one loads.
    // After an error it stays down until another load succeeds.
    interstitialLoaded = false;
    service.Load(AdForm::Interstitial, [this](const AdLoadResult& r) {
        if (!r.Ok) {
            Log::Error("interstitial ad failed to load an ad with error : " + r.Error);
            return;
        }
        Log::Info("Interstitial ad loaded with response : " + r.Response);
        interstitialCard = r.Card;
        interstitialLoaded = true;
    });
}

bool AdvertisingUnit::ShowInterstitial() {
    // The loaded flag stays up while the card is on screen; the fullScreen test is what refuses a
    // second show.
    if (!interstitialLoaded || fullScreen) return false;
    showFullScreen(interstitialCard, false);
    return true;
}

void AdvertisingUnit::LoadAppOpenAd() {
    if (!enabled) return;
    appOpenLoaded = false;
    service.Load(AdForm::AppOpen, [this](const AdLoadResult& r) {
        if (!r.Ok) {
            Log::Error("App open ad failed to load an ad with error : " + r.Error);
            return;
        }
        Log::Info("App open ad loaded with response : " + r.Response);
        // The lifetime runs from the moment the card arrived, not from the request: 4 * 3600 =
        // 14400 seconds.
        appOpenAdExpireTime = nowSeconds() + APP_OPEN_AD_LIFETIME_SECONDS;
        const LocalDateTime now = device.Now();
        // These values serve the log line only. A card loaded at 22:15 gives hour 26, which is
        // logged as the next day, hour 2.
        const int hours = now.Hour + static_cast<int>(APP_OPEN_AD_LIFETIME_SECONDS / 3600);
        const LocalDateTime t = ParentReport::AddDays(now, hours / 24);
        Log::Info("appOpenAdExpireTime : " + std::to_string(t.Year) + " , " + std::to_string(t.Month) +
                  " , " + std::to_string(t.Day) + " , " + std::to_string(hours % 24));
        appOpenCard = r.Card;
        appOpenLoaded = true;
    });
}

bool AdvertisingUnit::IsAppOpenAdAvailable() const {
    // The last second counts: a card exactly 14400 seconds old can still be shown.
    return appOpenLoaded && nowSeconds() <= appOpenAdExpireTime;
}

void AdvertisingUnit::ShowAppOpenAdIfAvailable() {
    if (!IsAppOpenAdAvailable() || isShowingAppOpenAd || fullScreen) return;
    showFullScreen(appOpenCard, true);
    Log::Info("App open ad full screen content opened.");
    isShowingAppOpenAd = true;
    ++appOpenShown;
}

// Callers must have checked that fullScreen is null, since there is one set of pointers for both
// forms. The appOpen flag is kept so that closing knows which form to reload.
void AdvertisingUnit::showFullScreen(const HouseCard& card, bool appOpen) {
    fullScreenIsAppOpen = appOpen;
    View& root = AddChild<View>("FullScreenAd");
    root.Stretch();
    // Order 1000 puts it above the middle banner, which has 60 in the same layer.
    root.SetDrawLayer("Dialogs", 1000);
    root.RaycastTarget = true;  // nothing under it can be pressed while it is up
    ShapeView& shade = root.AddChild<ShapeView>("Shade");
    shade.Stretch();
    shade.FillColor = PAPER;
    fullScreenCard = &root.AddChild<HouseCardView>("Card", true);
    fullScreenCard->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -120}, {900, 1100});
    fullScreenCard->Show(card);
    fullScreenClose = &root.AddChild<RoundedButton>("CloseButton", "", KEY_FACE);
    fullScreenClose->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 600}, {420, 150});
    fullScreenClose->Caption->SetText(MenuStringManager::Instance().GetString("CLOSE"));
    fullScreenClose->OnClickedHandler = [this] { CloseFullScreenAd(); };
    fullScreen = &root;
}

void AdvertisingUnit::CloseFullScreenAd() {
    // A second close finds nothing open and does not start another reload.
    if (!fullScreen) return;
    fullScreen->Destroy();
    // The pointers are cleared before onFullScreenClosed, because the show methods take a non-null
    // fullScreen to mean that a card is still up.
    fullScreen = nullptr;
    fullScreenCard = nullptr;
    fullScreenClose = nullptr;
    onFullScreenClosed();
}

void AdvertisingUnit::onFullScreenClosed() {
    if (fullScreenIsAppOpen) {
        Log::Info("App open ad full screen content closed.");
        isShowingAppOpenAd = false;
        LoadAppOpenAd();
    } else {
        Log::Info("Interstitial ad full screen content closed.");
        LoadInterstitial();
    }
}

// [SECTION] Schedule

bool AdvertisingUnit::IsAppOpenAdDue(bool isEnabled, int elapsedDays, int appStartCounter,
                                     int initialDateDelay, int dateInterval) {
    // With a delay of 3 days and an interval of 4, day 2 is too early; from day 3 on, start 8 is
    // due (8 % 4 = 0) and start 9 is not.
    if (!isEnabled) return false;
    if (elapsedDays < initialDateDelay) return false;
    // An interval of 0 never matches: the counter is at least 1 by now.
    return dateInterval != 0 && appStartCounter % dateInterval == 0;
}

void AdvertisingUnit::TryShowAppOpenAd(std::function<bool()> curtainShowing) {
    if (!enabled) return;
    if (IsAppOpenAdAvailable()) {
        ShowAppOpenAdIfAvailable();
        return;
    }
    // The card may arrive while the curtain is still up, so the attempt repeats until then. Once
    // the curtain has gone the retries end, and a card that comes later is not shown by this call.
    if (curtainShowing && curtainShowing())
        Invoke(RETRY_SECONDS, [this, curtainShowing] { TryShowAppOpenAd(curtainShowing); });
}

void AdvertisingUnit::OnOpeningShadeClosed(bool appOpenAdWasDue) {
    if (!enabled) return;
    // Due means only that the schedule chose this start; the banner waits the 2 seconds even if no
    // card came up.
    if (appOpenAdWasDue)
        Invoke(BANNER_AFTER_APP_OPEN_SECONDS, [this] { ShowBottomBanner(); });
    else
        ShowBottomBanner();
}

}  // namespace hm
