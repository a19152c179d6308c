// Reminders: the interval of each setting value, the suggested course and its text, what going to
// the background schedules and coming back cancels, and a reminder that brings the player back to
// the suggested course, acted on once however many pauses added a handler.
#include <gtest/gtest.h>

#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/MemoryUsageLog.h"
#include "progress/CourseListTable.h"
#include "progress/SettingManager.h"
#include "services/FakePushNotifications.h"
#include "services/NotificationManager.h"
#include "shell/Panel.h"
#include "shell/PanelManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

// Five courses in the third grade, two in the first, none in the second.
CourseListTable smallCatalogue() {
    // Key numbers start at 1 while stored indices start at 0: course(3, 5) gets COURSE_G3_05_TITLE
    // and sits at index 4. The keys must exist in the real menu strings, because tests compare the
    // finished texts.
    auto course = [](int g, int i) {
        char title[32], subtitle[32];
        std::snprintf(title, sizeof title, "COURSE_G%d_%02d_TITLE", g, i);
        std::snprintf(subtitle, sizeof subtitle, "COURSE_G%d_%02d_SUBTITLE", g, i);
        // The nested braces matter: they make Types a list holding one object, not a bare object.
        return nlohmann::json{{"Category", "NORMAL"},    {"Types", {{{"Type", "AdditionLessThan5"}}}},
                              {"CourseTitleKey", title}, {"CourseSubTitleKey", subtitle},
                              {"Monster", "SLIME"},      {"PlayTime", 60},
                              {"MaxThreshold", 90}};
    };
    nlohmann::json root;
    // The empty grade is spelled as an explicit array, since empty braces would give a JSON null
    // instead of a list.
    root["CourseListEntries"] = {
        {{"Grade", "First"}, {"Courses", {course(1, 1), course(1, 2)}}},
        {{"Grade", "Second"}, {"Courses", nlohmann::json::array()}},
        {{"Grade", "Third"},
         {"Courses", {course(3, 1), course(3, 2), course(3, 3), course(3, 4), course(3, 5)}}},
    };
    return CourseListTable::FromJson(root, "small catalogue");
}

class NotificationManagerTest : public ::testing::Test {
protected:
    // The managers are singletons that outlive each test, so panels, language and store are set
    // afresh. The store is a new, empty one because the fixture is rebuilt for every test.
    void SetUp() override {
        PanelManager::Instance().Reset();
        MenuStringManager::Instance().SetMenuLanguage(Language::En);
        SettingManager::Instance().Create(kv, "ENGLISH");
    }
    // Runs before the fixture's members are destroyed, so the settings let go of kv while it still
    // exists.
    void TearDown() override {
        SettingManager::Instance().Detach();
        PanelManager::Instance().Reset();
    }
    SettingManager& settings() { return SettingManager::Instance(); }
    void remindEvery(const std::string& value) { settings().SetValue("NOTIFICATIONS", value); }

    MemoryKeyValueStore kv;
    CourseListTable catalogue = smallCatalogue();
    test::FakePushNotifications service;
    MemoryUsageLog log;
    // Must stay declared after log: it is then built on a finished log and destroyed before it.
    ScopedUsageLog installed{log};
};

// Matching is exact, including case. A value outside the list, even a plausible one such as
// NOTIFY_EVERY_4_DAYS, falls back to one day, 86400 seconds; zero is reserved for no reminders.
TEST(NotificationInterval, EachSettingValueAndAnyOtherGivesItsSeconds) {
    const struct {
        const char* value;
        int seconds;
    } cases[] = {
        {"NO_NOTIFICATION", 0},          {"NOTIFY_EVERY_DAY", 86400},
        {"NOTIFY_EVERY_2_DAYS", 172800}, {"NOTIFY_EVERY_3_DAYS", 259200},
        {"NOTIFY_EVERY_5_DAYS", 432000}, {"NOTIFY_EVERY_7_DAYS", 604800},
        {"NOTIFY_EVERY_4_DAYS", 86400},  {"", 86400},
        {"no_notification", 86400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotificationManager::IntervalSeconds(c.value), c.seconds) << c.value;
}

TEST_F(NotificationManagerTest, CreationRegistersTheChannelWithTheAppsTitleAndExplanation) {
    // Construction alone registers the channel, before any pause. Its id has to equal the one the
    // reminders carry, which the pause test checks.
    NotificationManager manager(service, catalogue);
    ASSERT_EQ(service.Channels.size(), 1u);
    EXPECT_EQ(service.Channels[0].Id, "channelId");
    EXPECT_EQ(service.Channels[0].Title, MenuStringManager::Instance().GetString("APP_TITLE"));
    EXPECT_EQ(service.Channels[0].Description, MenuStringManager::Instance().GetString("APP_EXPLANATION"));
}

TEST_F(NotificationManagerTest, TheSuggestionIsTheNextCourseOfTheLastGradeWrappingAtItsEnd) {
    // Nothing played: the first grade's stored index reads 0, so its second course.
    auto s = NotificationManager::SuggestedCourse(catalogue);
    ASSERT_TRUE(s);
    // The parameter holds the grade number and a zero-based index, while the text counts stages
    // from 1, so "1,1" reads as Stage 2.
    EXPECT_EQ(s->CourseParam, "1,1");
    EXPECT_EQ(s->Message, "[1st Grade Stage 2] Taking away within 5 4 − 1, 5 − 3");

    // Index 4 plus one gives 5, which wraps in a grade of five courses to 0, hence "3,0" and Stage
    // 1.
    settings().SaveLastPlayedCourseAndGrade(Grade::Third, 4);  // the last of five
    s = NotificationManager::SuggestedCourse(catalogue);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->CourseParam, "3,0");
    EXPECT_EQ(s->Message, "[3rd Grade Stage 1] Times zero 0 × 6, 4 × 0");

    MenuStringManager::Instance().SetMenuLanguage(Language::Jp);
    EXPECT_EQ(NotificationManager::SuggestedCourse(catalogue)->Message,
              "[3年生 ステージ1] 0の かけ算 0×6、4×0");
    MenuStringManager::Instance().SetMenuLanguage(Language::En);

    // A grade without courses has no next one to wrap to, so the result is empty and callers must
    // test it before use.
    settings().SaveLastPlayedCourseAndGrade(Grade::Second, 0);
    EXPECT_FALSE(NotificationManager::SuggestedCourse(catalogue));
}

TEST_F(NotificationManagerTest, PauseSchedulesThreeRemindersAtOneTwoAndThreeIntervalsAndResumeClearsThem) {
    remindEvery("NOTIFY_EVERY_2_DAYS");
    settings().SaveLastPlayedCourseAndGrade(Grade::Third, 4);
    NotificationManager manager(service, catalogue);
    manager.OnApplicationPause(true);

    ASSERT_EQ(service.Pending.size(), 3u);
    // With a two-day interval the reminders fall at 1, 2 and 3 times 172800 seconds. All three
    // carry the same suggestion, since the player has not been back to change it.
    const int days[] = {2, 4, 6};
    for (size_t k = 0; k < 3; ++k) {
        const auto& r = service.Pending[k];
        EXPECT_EQ(r.ElapsedTime, days[k] * 86400);
        EXPECT_EQ(r.Title, "Today's course");
        EXPECT_EQ(r.Message, "[3rd Grade Stage 1] Times zero 0 × 6, 4 × 0");
        EXPECT_EQ(r.Badge, 1);
        EXPECT_EQ(r.Channel, "channelId");
        EXPECT_EQ(r.CourseParam, "3,0");
    }
    EXPECT_TRUE(settings().GetNotificationSentFlag());

    manager.OnApplicationPause(false);
    EXPECT_TRUE(service.Pending.empty());
    EXPECT_EQ(service.Clears, 2);  // before scheduling, and on coming back
}

TEST_F(NotificationManagerTest, AStoredValueTheGameDoesNotKnowRemindsDaily) {
    // Written straight to the store instead of through the settings, so the unknown value is met
    // when it is read at the pause.
    kv.SetString("NOTIFICATIONS", "NOTIFY_HOURLY");
    NotificationManager manager(service, catalogue);
    manager.OnApplicationPause(true);
    ASSERT_EQ(service.Pending.size(), 3u);
    EXPECT_EQ(service.Pending[2].ElapsedTime, 3 * 86400);
}

TEST_F(NotificationManagerTest, NoRemindersSchedulesNothingAndLeavesTheFlagAlone) {
    remindEvery("NO_NOTIFICATION");
    NotificationManager manager(service, catalogue);
    manager.OnApplicationPause(true);
    EXPECT_TRUE(service.Pending.empty());
    // The zero interval is noticed before AllClear, so neither the schedule nor the flag is
    // touched.
    EXPECT_EQ(service.Clears, 0);
    EXPECT_FALSE(settings().GetNotificationSentFlag());
    EXPECT_EQ(service.NotificationReceivedHandlerCount(), 1u);  // added in every case
}

TEST_F(NotificationManagerTest, PausingTwiceReschedulesAndKeepsTheFlag) {
    remindEvery("NOTIFY_EVERY_DAY");
    NotificationManager manager(service, catalogue);
    manager.OnApplicationPause(true);
    manager.OnApplicationPause(true);
    // Three and not six, because each pause clears the schedule before filling it. Handlers are
    // not cleared with it: their number grows by one per pause.
    EXPECT_EQ(service.Pending.size(), 3u);
    EXPECT_EQ(service.Clears, 2);
    EXPECT_TRUE(settings().GetNotificationSentFlag());
    EXPECT_EQ(service.NotificationReceivedHandlerCount(), 2u);
}

// A panel that goes back at once, standing in for the screens between a play and the main menu.
struct InstantPanel final : Panel {
    explicit InstantPanel(const char* name) : Panel(name) {}
    void GoBack(bool) override {
        // Reaches the menu in one step, so a single Update is enough to leave the play.
        PanelManager::Instance().SetActivePanel(PanelManager::Instance().MainPanel.Get());
    }
};

TEST_F(NotificationManagerTest, AReminderTakesThePlayerBackToTheMenuThenOpensItsCourseOnce) {
    InstantPanel main("MainPanel"), play("QuestionPanel");
    PanelManager& panels = PanelManager::Instance();
    panels.MainPanel = &main;
    panels.SetActivePanel(&play);

    remindEvery("NOTIFY_EVERY_DAY");
    NotificationManager manager(service, catalogue);
    std::vector<std::pair<Grade, int>> opened;
    manager.OpenCourse = [&](Grade g, int i) { opened.emplace_back(g, i); };
    manager.OnApplicationPause(true);
    manager.OnApplicationPause(true);  // two handlers: only the first acts
    // Coming back removes the pending reminders but must leave the sent flag set, or the delivery
    // below would be ignored.
    manager.OnApplicationPause(false);

    // Both handlers run. The first clears the flag and notes the target; the second finds the flag
    // cleared and stops, so there is one opening and one usage event.
    service.Deliver("3,4");
    EXPECT_FALSE(settings().GetNotificationSentFlag());
    EXPECT_EQ(manager.NextGradeToOpen, Grade::Third);
    EXPECT_EQ(manager.NextCourseToOpen, 4);
    EXPECT_TRUE(opened.empty());  // not before the menu is back
    panels.Update();              // the play goes back
    panels.Update();              // at the menu: the course opens
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(Grade::Third, 4));
    EXPECT_EQ(log.Named("push_notification"),
              (std::vector<UsageEvent>{{"push_notification", {{"clicked", "clicked"}}}}));

    // A later return to the menu opens nothing, and a reminder after the flag was cleared does nothing.
    panels.GoToMainPanel();
    panels.Update();
    // A valid course on purpose: the cleared flag is the sole reason nothing opens.
    service.Deliver("1,0");
    panels.Update();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(log.Named("push_notification").size(), 1u);
}

TEST_F(NotificationManagerTest, IntentsFromOutsideOpenAKnownCourse) {
    // Grade and index are corrected separately. An unknown or unreadable grade becomes First and
    // keeps its index, so "9,1" gives First, 1. An index that is missing, negative or past the end
    // becomes 0, so "3,99" gives Third, 0.
    const struct {
        const char* intent;
        Grade grade;
        int index;
    } cases[] = {
        {"3,2", Grade::Third, 2},  {"1,1", Grade::First, 1},  {"9,1", Grade::First, 1},
        {"x,1", Grade::First, 1},  {"3,99", Grade::Third, 0}, {"3", Grade::Third, 0},
        {"3,-1", Grade::Third, 0}, {"2,0", Grade::Second, 0},
    };
    InstantPanel main("MainPanel");
    PanelManager::Instance().MainPanel = &main;
    PanelManager::Instance().SetActivePanel(&main);
    for (const auto& c : cases) {
        // Set again for each row, because a launch intent is ignored without the flag. The new
        // manager likewise keeps one row's target from passing for the next one's.
        settings().SetNotificationSentFlag(true);
        service.Intent = c.intent;
        NotificationManager manager(service, catalogue);
        manager.HandleLaunchIntent();
        EXPECT_EQ(manager.NextGradeToOpen, c.grade) << c.intent;
        EXPECT_EQ(manager.NextCourseToOpen, c.index) << c.intent;
        // Lets work waiting for the menu run while this row's manager still exists.
        PanelManager::Instance().Update();
    }
}

TEST_F(NotificationManagerTest, AStartWithoutAReminderOrWithoutTheFlagOpensNothing) {
    InstantPanel main("MainPanel");
    PanelManager::Instance().MainPanel = &main;
    PanelManager::Instance().SetActivePanel(&main);
    NotificationManager manager(service, catalogue);
    int opened = 0;
    manager.OpenCourse = [&](Grade, int) { ++opened; };
    settings().SetNotificationSentFlag(true);
    manager.HandleLaunchIntent();  // no intent
    // An empty intent returns before the flag is touched, so a reminder tapped later can still be
    // acted on.
    EXPECT_TRUE(settings().GetNotificationSentFlag());
    settings().SetNotificationSentFlag(false);
    service.Intent = "3,1";
    manager.HandleLaunchIntent();  // no reminder was out
    // A course opens during an update at the menu, so without this call the zero below would prove
    // nothing.
    PanelManager::Instance().Update();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(log.Events.empty());
}

TEST_F(NotificationManagerTest, AHandlerLeftWithTheServiceDoesNothingOnceItsManagerHasGone) {
    // The service outlives the manager and keeps its handler, which therefore has to notice that
    // the manager is gone. An acting handler would clear the flag, so the flag still being set
    // shows that it did nothing.
    remindEvery("NOTIFY_EVERY_DAY");
    {
        NotificationManager manager(service, catalogue);
        manager.OnApplicationPause(true);
    }
    service.Deliver("3,1");  // would crash on a dangling manager
    EXPECT_TRUE(settings().GetNotificationSentFlag());
}

}  // namespace
}  // namespace hm
