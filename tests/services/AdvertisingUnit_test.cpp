// The advertising unit over house cards and over a service that always fails: the app-open
// schedule, the banner swap of the course-cleared dialog, the card's lifetime, and the build switch.
#include "services/AdvertisingUnit.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/FakeServices.h"
#include "services/HouseAdService.h"
#include "services/HouseCardView.h"

namespace hm {
namespace {

// A show is due when the switch is on, the day count has reached the delay and the start count is
// a multiple of the interval. At 9 days and start 6, the delay of 2 has passed and 6 divides by 3,
// so it is due.
TEST(AdvertisingSchedule, AppOpenByDaysAndStarts) {
    struct Case {
        bool enabled;
        int days, counter, delay, interval;
        bool due;
    };
    // In the first two rows start 2 already fits the interval of 2, so the day count alone must
    // refuse them. The zero interval needs its own answer because a remainder by zero is
    // undefined.
    const Case cases[] = {
        {true, 0, 2, 2, 2, false},   // the first day
        {true, 1, 2, 2, 2, false},   // day 1: d < 2
        {true, 2, 4, 2, 2, true},    // day 2, 4th start
        {true, 2, 5, 2, 2, false},   // day 2, 5th start
        {true, 9, 6, 2, 3, true},    // stored schedule: every third start
        {true, 9, 7, 2, 0, false},   // an interval of 0 never matches
        {false, 9, 4, 2, 2, false},  // switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days, start " + std::to_string(c.counter));
        EXPECT_EQ(AdvertisingUnit::IsAppOpenAdDue(c.enabled, c.days, c.counter, c.delay, c.interval), c.due);
    }
}

TEST(AdvertisingSchedule, CenterBannerSizeFollowsTheScreenInDp) {
    const AdvertisingUnit::BannerSize size = AdvertisingUnit::CenterBannerSize(1080, 420, 850);
    EXPECT_EQ(size.Width, 267);
    EXPECT_EQ(size.Height, 222);
}

class AdvertisingUnitTest : public ::testing::Test {
protected:
    // The clock is set before StartService so that the age of a loaded card counts from 09:00. The
    // zero-length ticks run a frame without moving timers on.
    void make(AdService& service, bool enabled = true) {
        device.FixedNow = LocalDateTime{2026, 5, 1, 9, 0, 0};
        unit = &engine.Root().AddChild<AdvertisingUnit>(service, device, enabled);
        base = &engine.Root().AddChild<View>("CenterBannerBase");
        base->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, -600}, {700, 560});
        unit->CenterBannerBase = base;
        engine.Tick(0);
        unit->StartService();
        engine.Tick(0);
    }
    // Small steps let timers expire frame by frame. The sum can overshoot by up to a frame, so the
    // times checked need a larger margin than that.
    void tick(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }
    // A missing banner counts as not shown, so tests of failed loads need no null check.
    bool shown(View* v) const { return v && v->IsActiveSelf(); }

    // Members are destroyed in reverse order, so the device and house service go before the engine
    // and the unit in its tree; a service local to a test goes earlier still. The unit's
    // destructor must therefore use none of them.
    Engine engine;
    HeadlessDevice device;
    // The supplier gives a single card, yet the first test expects two different headlines, so the
    // service has to contribute another itself.
    HouseAdService house{[] {
        HouseCard next;
        next.CardKind = HouseCard::Kind::NextCourse;
        next.HeadlineKey = "HOUSE_AD_NEXT_COURSE";
        next.Detail = "10 + 5";
        return std::vector<HouseCard>{next};
    }};
    AdvertisingUnit* unit = nullptr;
    View* base = nullptr;
};

TEST_F(AdvertisingUnitTest, StartLoadsEveryFormAndShowsTheBottomBanner) {
    make(house);
    EXPECT_TRUE(shown(unit->BottomBanner()));
    EXPECT_TRUE(shown(unit->BottomBannerBackground));
    ASSERT_NE(unit->CenterBanner(), nullptr);
    EXPECT_FALSE(shown(unit->CenterBanner()));
    EXPECT_TRUE(unit->IsInterstitialAdAvailable());
    EXPECT_TRUE(unit->IsAppOpenAdAvailable());
    // Cards are taken in turn, so the two banners do not show the same one.
    EXPECT_NE(unit->BottomBanner()->Card().HeadlineKey, unit->CenterBanner()->Card().HeadlineKey);
}

TEST_F(AdvertisingUnitTest, TheCourseClearedDialogSwapsTheBanners) {
    make(house);
    unit->CheckAdBlocker();
    unit->HideBottomBanner();
    unit->ShowCenterBanner();
    EXPECT_FALSE(shown(unit->BottomBanner()));
    EXPECT_TRUE(shown(unit->CenterBanner()));
    EXPECT_FALSE(unit->IsAdBlockerSuspected());
    // The middle banner sits over the dialog's own area.
    EXPECT_NEAR(unit->CenterBanner()->CanvasBounds().Center().Y, base->CanvasBounds().Center().Y, 1.0f);
    unit->HideCenterBanner();
    unit->ShowBottomBanner();
    EXPECT_TRUE(shown(unit->BottomBanner()));
    EXPECT_FALSE(shown(unit->CenterBanner()));
}

TEST_F(AdvertisingUnitTest, TheBottomBannerStepsAsideOnScreensWithoutRoomAndComesBack) {
    make(house);
    bool room = false;
    // The condition is asked again as frames run, so changing room takes effect at the next tick
    // without another call.
    unit->BottomBannerAllowed = [&room] { return room; };
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(shown(unit->BottomBanner()));
    EXPECT_FALSE(shown(unit->BottomBannerBackground));
    room = true;
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(shown(unit->BottomBanner()));
    // Hidden on request, it stays hidden wherever the player goes.
    unit->HideBottomBanner();
    // There is still room here, so nothing but the earlier request can keep the banner hidden.
    engine.Tick(1.0f / 60);
    EXPECT_FALSE(shown(unit->BottomBanner()));
}

TEST_F(AdvertisingUnitTest, AnInterstitialIsReloadedAfterItClosed) {
    make(house);
    ASSERT_TRUE(unit->ShowInterstitial());
    EXPECT_FALSE(unit->ShowInterstitial());  // one at a time
    ASSERT_NE(unit->FullScreen(), nullptr);
    unit->CloseFullScreenAd();
    engine.Tick(0);
    EXPECT_EQ(unit->FullScreen(), nullptr);
    EXPECT_TRUE(unit->IsInterstitialAdAvailable());
}

TEST_F(AdvertisingUnitTest, AnAppOpenCardFiveHoursOldIsNotShownAndNothingIsRetried) {
    make(house);
    // Moving the device clock alone ages the card by five hours while no engine timer advances.
    device.FixedNow = LocalDateTime{2026, 5, 1, 14, 0, 0};
    EXPECT_FALSE(unit->IsAppOpenAdAvailable());
    unit->TryShowAppOpenAd([] { return false; });
    EXPECT_EQ(unit->AppOpenAdsShown(), 0);
    EXPECT_EQ(unit->PendingInvokeCount(), 0u);
}

TEST_F(AdvertisingUnitTest, AppOpenRetriesWhileTheCurtainShowsThenGivesUp) {
    test::FailingAdService failing;
    make(failing);
    bool curtain = true;
    // The answer is read anew at each retry. While it is true one further try stays queued, never
    // a growing pile; once it is false the queue empties.
    unit->TryShowAppOpenAd([&curtain] { return curtain; });
    tick(0.35f);
    // Taken after the start-up loads and first tries, so the later comparison covers just the
    // remaining retries.
    const int loads = failing.Loads;
    EXPECT_EQ(unit->PendingInvokeCount(), 1u);
    curtain = false;
    tick(0.3f);
    EXPECT_EQ(unit->PendingInvokeCount(), 0u);
    EXPECT_EQ(unit->AppOpenAdsShown(), 0);
    EXPECT_EQ(failing.Loads, loads);  // retrying a show does not load again
}

TEST_F(AdvertisingUnitTest, ADueAppOpenShowsOnceAndReloadsAfterItClosed) {
    make(house);
    unit->TryShowAppOpenAd([] { return true; });
    EXPECT_EQ(unit->AppOpenAdsShown(), 1);
    EXPECT_TRUE(unit->isShowingAppOpenAd);
    // A second request while the card is up must not open another, so the count stays at 1.
    unit->ShowAppOpenAdIfAvailable();
    EXPECT_EQ(unit->AppOpenAdsShown(), 1);
    // No tick follows, so closing must clear the flag and reload within the call itself.
    unit->CloseFullScreenAd();
    EXPECT_FALSE(unit->isShowingAppOpenAd);
    EXPECT_TRUE(unit->IsAppOpenAdAvailable());
}

TEST_F(AdvertisingUnitTest, BottomBannerAfterTheCurtainWaitsTwoSecondsWhenAnAppOpenWasDue) {
    make(house);
    for (bool due : {false, true}) {
        SCOPED_TRACE(due);
        unit->HideBottomBanner();
        unit->OnOpeningShadeClosed(due);
        EXPECT_EQ(shown(unit->BottomBanner()), !due);
        // 1.9 and then 0.2 seconds land on either side of the two-second wait, each about 0.1
        // away, which is more than the frame tick may overshoot.
        tick(1.9f);
        EXPECT_EQ(shown(unit->BottomBanner()), !due);
        tick(0.2f);
        EXPECT_TRUE(shown(unit->BottomBanner()));
    }
}

TEST_F(AdvertisingUnitTest, AFailingServiceShowsNothingAndIsTakenForABlocker) {
    test::FailingAdService failing;
    make(failing);
    EXPECT_TRUE(unit->hasBottomAdLoadFailed);
    EXPECT_TRUE(unit->hasCenterAdLoadFailed);
    EXPECT_FALSE(unit->IsAdBlockerSuspected());  // only a check decides
    unit->CheckAdBlocker();
    EXPECT_TRUE(unit->IsAdBlockerSuspected());
    unit->ShowBottomBanner();
    unit->ShowCenterBanner();
    EXPECT_FALSE(shown(unit->BottomBanner()));
    EXPECT_FALSE(shown(unit->CenterBanner()));
    EXPECT_FALSE(unit->IsInterstitialAdAvailable());
    EXPECT_FALSE(unit->ShowInterstitial());
    unit->ShowAppOpenAdIfAvailable();
    EXPECT_EQ(unit->FullScreen(), nullptr);
}

TEST_F(AdvertisingUnitTest, OneFailedBannerIsNoBlocker) {
    struct HalfFailing final : AdService {
        void Initialize(std::function<void(const Adapters&)> done) override { done({}); }
        void Load(AdForm form, std::function<void(const AdLoadResult&)> done) override {
            AdLoadResult r;
            // Suspicion takes both banners failing, and here the middle one loads. The card is
            // filled in even for the failed form, so Ok has to decide.
            r.Ok = form != AdForm::BottomBanner;
            r.Card = HouseAdService::WorksheetsCard();
            done(r);
        }
    } half;
    make(half);
    unit->CheckAdBlocker();
    EXPECT_FALSE(unit->IsAdBlockerSuspected());
}

TEST_F(AdvertisingUnitTest, SwitchedOffLoadsAndShowsNothing) {
    // The fake counts each Load call, so zero proves that no request was made, rather than that
    // requests failed.
    test::FailingAdService counting;
    make(counting, false);
    unit->ShowBottomBanner();
    unit->ShowCenterBanner();
    unit->TryShowAppOpenAd([] { return true; });
    EXPECT_EQ(counting.Loads, 0);
    EXPECT_EQ(unit->BottomBanner(), nullptr);
    EXPECT_EQ(unit->CenterBanner(), nullptr);
    EXPECT_FALSE(shown(unit->BottomBannerBackground));
}

}  // namespace
}  // namespace hm
