// The review request after a hatching clear: which clears ask, what each answer stores and
// reports, and that the course-cleared dialog always follows.
#include "services/ReviewRequestManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/DummyRateDialog.h"
#include "services/FakeServices.h"
#include "shell/ConfirmDialog.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"
#include "shell/RoundedButton.h"

namespace hm {
namespace {

// Drives a ReviewRequestManager through its dialogs in a simulated engine and checks what each
// path stores, reports and launches. check() offers one course clear, answer() runs a button of
// the shared confirmation dialog, and the rating dialog is called directly; simulated frames in
// between let one dialog go and the next appear. The outcome is read from records, events, review
// and device, while finished counts how often control came back to the caller. Tests that need the
// question open set records.Counter to 2 first, so that the next check is the third.
constexpr const char* STORE_URL = "https://store.example/hatchmath";

class ReviewRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        PanelManager::Instance().Reset();
        panel = &engine.Root().AddChild<Panel>("MainPanel");
        PanelManager::Instance().SetActivePanel(panel);
        confirm = &engine.Root().AddChild<ConfirmDialog>();
        rate = &engine.Root().AddChild<DummyRateDialog>();
        manager = std::make_unique<ReviewRequestManager>(records, events, review, device, *rate,
                                                         engine.Root(), STORE_URL);
        tick(0);
    }
    // PanelManager is a singleton that outlives the test, so it is reset before the fixture's
    // engine and panel are destroyed.
    void TearDown() override { PanelManager::Instance().Reset(); }
    // Runs one zero-length frame, then steps of 1/60 second until the time is used up: tick(0) is
    // a single frame, tick(0.5f) about thirty more.
    void tick(float seconds) {
        engine.Tick(0);
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }
    // One eligible clear; true when the question opened.
    bool check() {
        const bool opened = manager->CheckAndOpenAskSatisfactionLevelOnCourseCleared([this] { ++finished; });
        tick(0.5f);
        return opened;
    }
    // Takes a pointer to member so that one helper serves every button. The handler is called
    // directly, without input, and the wait lets the dialog close and a following one open.
    void answer(RoundedButton* ConfirmDialog::*button) {
        (confirm->*button)->OnClickedHandler();
        tick(0.6f);
    }

    Engine engine;
    Panel* panel = nullptr;
    ConfirmDialog* confirm = nullptr;
    DummyRateDialog* rate = nullptr;
    HeadlessDevice device;
    MemoryUsageLog events;
    test::MemoryReviewRecords records;
    test::ScriptedReview review;
    // Declared after the engine, records, events, review and device it is built with, so it is
    // destroyed before them.
    std::unique_ptr<ReviewRequestManager> manager;
    int finished = 0;
};

// Refused checks count too: the counter goes 1, 2, 3, and the question opens on the check that
// brings it to 3.
TEST_F(ReviewRequestTest, AsksOnEveryThirdCheckAndEachCheckCounts) {
    EXPECT_FALSE(check());
    EXPECT_FALSE(check());
    EXPECT_EQ(records.Counter, 2);
    EXPECT_TRUE(check());
    EXPECT_EQ(records.Counter, 3);
    EXPECT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->DialogType(), ConfirmDialog::Type::Yes_No);
    EXPECT_EQ(test::RateResults(events), std::vector<std::string>{"rate_requested"});
    EXPECT_EQ(finished, 0);  // the course-cleared dialog waits for the answer
}

TEST_F(ReviewRequestTest, FlagSetNeverAsksAndLeavesTheCounter) {
    records.NoMore = true;
    // With the counter at 2 the next check would ask, so only the flag can be what refuses it.
    records.Counter = 2;
    EXPECT_FALSE(check());
    EXPECT_EQ(records.Counter, 2);
    EXPECT_TRUE(events.Events.empty());
}

TEST_F(ReviewRequestTest, NoShowsTheGuideThenFinishesAndNeverAsksAgain) {
    records.Counter = 2;
    ASSERT_TRUE(check());
    answer(&ConfirmDialog::NoButton);
    EXPECT_TRUE(records.NoMore);
    ASSERT_TRUE(confirm->IsOpen());
    EXPECT_EQ(confirm->DialogType(), ConfirmDialog::Type::OK);
    EXPECT_EQ(finished, 0);
    answer(&ConfirmDialog::YesButton);  // OK on the guide
    EXPECT_EQ(finished, 1);
    // The next check would be the sixth, a multiple of three, so the refusal comes from the stored
    // flag and not from the count.
    records.Counter = 5;
    EXPECT_FALSE(check());
}

TEST_F(ReviewRequestTest, StarAnswers) {
    struct Case {
        int stars;
        bool later;
        bool flag;
        int launches;
        std::string reported;  // "" when nothing is rated
        bool thankYou;
    };
    // Four or five stars launch the review, three or one lead to the thank-you dialog, and all of
    // these set the flag. Later leaves the flag unset and reports no rating.
    const Case cases[] = {
        {5, false, true, 1, "rated_5", false}, {4, false, true, 1, "rated_4", false},
        {3, false, true, 0, "rated_3", true},  {1, false, true, 0, "rated_1", true},
        {5, true, false, 0, "", false},  // later, even with a star chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The cases share one fixture, so the state is put back each time; a NoMore left by the
        // first case would stop the second from asking.
        records = {};
        records.Counter = 2;
        events.Events.clear();
        review.Launches = 0;
        device.OpenedUrls.clear();
        finished = 0;
        ASSERT_TRUE(check());
        answer(&ConfirmDialog::YesButton);
        ASSERT_TRUE(rate->IsOpen());
        // From the second case on, this also shows that reopening forgets the stars chosen before.
        EXPECT_FALSE(rate->YesButton->IsInteractable());
        rate->OnStarClicked(c.stars);
        // Stars fill up to the chosen one: for 3, stars 1 to 3 are on and the rest are off.
        for (int k = 1; k <= DummyRateDialog::NUM_STARS; ++k) EXPECT_EQ(rate->IsStarOn(k), k <= c.stars);
        if (c.later)
            rate->OnLaterButtonSelected();
        else
            rate->OnYesButtonSelected();
        tick(0.6f);
        EXPECT_EQ(records.NoMore, c.flag);
        EXPECT_EQ(review.Launches, c.launches);
        std::vector<std::string> expected = {"rate_requested"};
        if (!c.reported.empty()) expected.push_back(c.reported);
        EXPECT_EQ(test::RateResults(events), expected);
        if (c.thankYou) {
            ASSERT_TRUE(confirm->IsOpen());
            EXPECT_EQ(finished, 0);
            answer(&ConfirmDialog::YesButton);
        }
        if (c.launches > 0) {
            // The game goes on two seconds after the launch, whatever the review does.
            EXPECT_EQ(finished, 0);
            // About 0.6 seconds have already run since the answer, so this passes the two-second
            // mark.
            tick(2.0f);
        }
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(device.OpenedUrls.empty());
    }
}

// The counter carries on from 3, so checks four and five are refused and the sixth asks.
TEST_F(ReviewRequestTest, LaterAsksAgainThreeChecksLater) {
    records.Counter = 2;
    ASSERT_TRUE(check());
    answer(&ConfirmDialog::YesButton);
    rate->OnLaterButtonSelected();
    tick(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(check());
    EXPECT_FALSE(check());
    EXPECT_TRUE(check());
}

TEST_F(ReviewRequestTest, AFailedReviewFallsBackToTheStorePage) {
    // Covers both points of failure: first the review info cannot be had, then the info arrives
    // but the launch fails.
    for (bool infoFails : {true, false}) {
        SCOPED_TRACE(infoFails);
        records = {};
        records.Counter = 2;
        review.InfoOk = !infoFails;
        review.LaunchOk = false;
        device.OpenedUrls.clear();
        finished = 0;
        ASSERT_TRUE(check());
        answer(&ConfirmDialog::YesButton);
        rate->OnStarClicked(5);
        rate->OnYesButtonSelected();
        tick(2.6f);
        EXPECT_EQ(device.OpenedUrls, std::vector<std::string>{STORE_URL});
        EXPECT_TRUE(records.NoMore);
        EXPECT_EQ(finished, 1);
    }
}

// Going back runs neither answer, yet the caller must still be called, or the course-cleared
// dialog would never follow.
TEST_F(ReviewRequestTest, BackOnTheQuestionEndsTheRequestWithoutStoringAnything) {
    records.Counter = 2;
    ASSERT_TRUE(check());
    PanelManager::Instance().GoBack(false);
    tick(0.6f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(records.NoMore);
    EXPECT_FALSE(rate->IsOpen());
}

TEST_F(ReviewRequestTest, ConfirmingWithoutAStarRatesNothing) {
    records.Counter = 2;
    ASSERT_TRUE(check());
    answer(&ConfirmDialog::YesButton);
    // Calls the handler past the disabled button, to show that the handler itself ignores a
    // confirmation with no star and keeps the dialog open.
    rate->OnYesButtonSelected();
    tick(0.6f);
    EXPECT_TRUE(rate->IsOpen());
    EXPECT_EQ(test::RateResults(events), std::vector<std::string>{"rate_requested"});
}

}  // namespace
}  // namespace hm
