/*
 * Turns a pause into scheduled reminders and an opened reminder into a course to open. Pausing
 * stores a "sent" flag and leaves a handler with the service; the handler, or HandleLaunchIntent
 * after a fresh start, leads to onNotificationReceived. That checks and clears the flag, decodes
 * the course from the reminder's text and leaves the opening to a handler on the panel manager.
 * OpenCourse has to be set by then, or nothing is opened.
 */
#include "services/NotificationManager.h"

#include "core/Log.h"
#include "core/ParseNumber.h"
#include "engine/platform/LocalPushNotifications.h"
#include "engine/platform/UsageLog.h"
#include "progress/CourseListTable.h"
#include "progress/ParamTable.h"
#include "progress/SettingManager.h"
#include "shell/PanelManager.h"
#include "text/MenuStringManager.h"

namespace hm {
namespace {

constexpr int DAY = 86400;

}  // namespace

int NotificationManager::IntervalSeconds(const std::string& value) {
    if (value == "NO_NOTIFICATION") return 0;
    if (value == "NOTIFY_EVERY_2_DAYS") return 2 * DAY;
    if (value == "NOTIFY_EVERY_3_DAYS") return 3 * DAY;
    if (value == "NOTIFY_EVERY_5_DAYS") return 5 * DAY;
    if (value == "NOTIFY_EVERY_7_DAYS") return 7 * DAY;
    return DAY;  // "NOTIFY_EVERY_DAY", and whatever an older or damaged store holds
}

std::optional<NotificationManager::Suggestion> NotificationManager::SuggestedCourse(
    const CourseListTable& catalogue) {
    SettingManager& settings = SettingManager::Instance();
    const Grade grade = settings.GetLastPlayedGrade();
    const std::vector<CourseEntry>* courses = catalogue.GetCourseList(grade);
    if (!courses || courses->empty()) return std::nullopt;
    const int n = static_cast<int>(courses->size());
    // A stored index beyond the list (a catalogue that shrank) still gives a course of the grade.
    const int last = settings.GetLastPlayedCourseIndexInGrade(grade);
    // The double modulo brings a stored index, even a negative one, into 0 to n - 1 before the
    // step to the next course. With n = 5, last = 4 wraps to 0, last = 7 gives 3 and last = -1
    // gives 0.
    const int index = ((last % n + n) % n + 1) % n;
    const CourseEntry& course = (*courses)[static_cast<size_t>(index)];

    MenuStringManager& text = MenuStringManager::Instance();
    Suggestion s;
    s.SuggestedGrade = grade;
    s.CourseIndex = index;
    s.Message = "[" + text.GetString(ParamTable::GradeToKey(grade)) + " " + text.GetString("STAGE") +
                std::to_string(index + 1) + "] " + text.GetString(course.CourseTitleKey) + " " +
                text.GetString(course.CourseSubTitleKey);
    // onNotificationReceived splits this text at the comma, so the two must change together.
    s.CourseParam = std::to_string(ParamTable::GradeToInt(grade)) + "," + std::to_string(index);
    return s;
}

NotificationManager::NotificationManager(LocalPushNotifications& s, const CourseListTable& c)
    : service(s), catalogue(c) {
    MenuStringManager& text = MenuStringManager::Instance();
    service.RegisterChannel(CHANNEL_ID, text.GetString("APP_TITLE"), text.GetString("APP_EXPLANATION"));
}

// The handlers hold weak pointers to the flag, so once it is destroyed with the manager their lock
// fails and they do nothing.
NotificationManager::~NotificationManager() {
    *alive = false;
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!paused) {
        service.AllClear();
        return;
    }
    SettingManager& settings = SettingManager::Instance();
    const int interval = IntervalSeconds(settings.GetValue(SETTING_KEY));
    if (interval > 0) {
        // Cleared before adding, so a second pause with no return in between does not pile up
        // reminders.
        service.AllClear();
        // Worked out once, so the reminders of one pause all suggest the same course. With no
        // course to suggest, none is added and the flag is left as it was.
        if (const auto s = SuggestedCourse(catalogue)) {
            const std::string title = MenuStringManager::Instance().GetString("TODAYS_COURSE");
            // Counting from 1 puts the first reminder a full interval away: every two days means
            // 172800, 345600 and 518400 seconds.
            for (int k = 1; k <= NUM_REMINDERS; ++k)
                service.AddSchedule(title, s->Message, 1, k * interval, CHANNEL_ID, s->CourseParam);
            settings.SetNotificationSentFlag(true);
        }
    }
    std::weak_ptr<bool> token = alive;
    service.AddNotificationReceivedHandler([this, token] {
        if (auto live = token.lock(); live && *live) onNotificationReceived();
    });
}

void NotificationManager::HandleLaunchIntent() {
    // Acts only if the sent flag is still set from the run that scheduled the reminder.
    if (!service.LastNotificationIntent().empty()) onNotificationReceived();
}

void NotificationManager::onNotificationReceived() {
    SettingManager& settings = SettingManager::Instance();
    if (!settings.GetNotificationSentFlag()) return;
    // Cleared first, so of the handlers added by several pauses only the first acts.
    settings.SetNotificationSentFlag(false);
    const std::string intent = service.LastNotificationIntent();
    if (intent.empty()) return;
    UsageLog::Current().SendCustomEvent("push_notification", {{"clicked", "clicked"}});

    const size_t comma = intent.find(',');
    int gradeNumber = 0, index = 0;
    ParseIntInRange(intent.substr(0, comma), 1, 7, gradeNumber);
    // Without a comma the whole text was read as the grade, since substr takes npos as "to the
    // end", and the index stays 0. "3,4" gives grade number 3 and index 4.
    if (comma != std::string::npos) ParseIntInRange(intent.substr(comma + 1), 0, 1 << 20, index);
    const Grade grade = ParamTable::IntToGrade(gradeNumber);
    // The intent comes from outside the game: an index past the grade's list opens its first course.
    const std::vector<CourseEntry>* courses = catalogue.GetCourseList(grade);
    if (!courses || index >= static_cast<int>(courses->size())) index = 0;
    Log::Info("Opened from a reminder: grade " + std::to_string(ParamTable::GradeToInt(grade)) + ", course " +
              std::to_string(index));
    NextGradeToOpen = grade;
    NextCourseToOpen = index;

    PanelManager& panels = PanelManager::Instance();
    std::weak_ptr<bool> token = alive;
    panels.OnWentBackToMainPanelHandler = [this, token] {
        // Once: a later return to the menu for another reason must not open the course again.
        PanelManager::Instance().OnWentBackToMainPanelHandler = nullptr;
        if (auto live = token.lock(); live && *live && OpenCourse)
            OpenCourse(NextGradeToOpen, NextCourseToOpen);
    };
    // Comes after the handler is set, so the handler is in place however soon the panel is
    // reached. If the shell is already on its way back, no second request is made.
    if (!panels.IsGogingBackToMainPanel) panels.GoToMainPanel();
}

}  // namespace hm
