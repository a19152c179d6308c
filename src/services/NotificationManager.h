#pragma once
// Reminders that bring the player back: when the game goes to the background it schedules three,
// at one, two and three intervals of the "NOTIFICATIONS" setting, each suggesting the course after
// the one last played; coming back cancels them all. A reminder that opens the game sends it back
// to the main menu, which then opens the suggested course.
//
// One per scene, not shared. The received handlers it adds to the service stay harmless after it
// has gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "progress/Grade.h"

namespace hm {

class CourseListTable;
class LocalPushNotifications;

class NotificationManager final {
public:
    static constexpr const char* CHANNEL_ID = "channelId";
    static constexpr const char* SETTING_KEY = "NOTIFICATIONS";
    static constexpr int NUM_REMINDERS = 3;

    // Seconds between reminders for a value of the setting: 0 for none, a day for any value it
    // does not know.
    static int IntervalSeconds(const std::string& setting_value);

    struct Suggestion {
        Grade SuggestedGrade = Grade::First;
        int CourseIndex = 0;
        std::string Message;      // "[1st Grade Stage 2] title subtitle", in the current language
        std::string CourseParam;  // "1,1": grade number, "," and the course's index from 0
    };
    // The course after the last played one in the last played grade, wrapping to the grade's
    // first; none when that grade has no courses.
    static std::optional<Suggestion> SuggestedCourse(const CourseListTable& catalogue);

    // Registers the channel with the app's title and explanation.
    NotificationManager(LocalPushNotifications& service, const CourseListTable& catalogue);
    ~NotificationManager();
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // The game went to the background (true) or came back (false).
    void OnApplicationPause(bool paused);
    // A game started by a reminder acts on it as if it had been received: there was no pause in
    // this run to add the handler.
    void HandleLaunchIntent();

    // The main menu's course opening, run once the shell is back at the main menu.
    std::function<void(Grade, int)> OpenCourse;

    Grade NextGradeToOpen = Grade::First;
    int NextCourseToOpen = 0;

private:
    void onNotificationReceived();

    LocalPushNotifications& service;
    const CourseListTable& catalogue;
    // Handlers left with the service check this before touching the manager.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace hm
