/*
 * Keeps the schedule file and the scheduler's timers in step for the game's reminders. AddSchedule
 * appends a reminder to the file and then arms a timer under the same id, while AllClear cancels
 * the timers and then writes an empty schedule. RegisterChannel should run before either, since
 * both store the name it sets.
 */
#include "platform/notify/DesktopPushNotifications.h"

#include <ctime>

#include "core/Log.h"
#include "platform/notify/ReminderScheduler.h"

namespace hm {

DesktopPushNotifications::DesktopPushNotifications(ReminderScheduler& s, std::filesystem::path file,
                                                   std::string intent, std::function<int64_t()> clock)
    : scheduler(s), scheduleFile(std::move(file)), launchIntent(std::move(intent)), now(std::move(clock)) {
    // Callers may leave the clock out; it must be filled in before the first use on the next line.
    if (!now) now = [] { return static_cast<int64_t>(std::time(nullptr)); };
    batch = now();
    // Said once per run, at start-up; the settings row says it to the player.
    if (!scheduler.Available())
        Log::Info(
            "Reminders need a systemd user session (systemd-run --user); none is running, so none "
            "will be shown");
}

void DesktopPushNotifications::RegisterChannel(const std::string&, const std::string& title,
                                               const std::string&) {
    // Desktop notifications have no channels; the channel's name is what the desktop shows as
    // the sender.
    appName = title;
}

void DesktopPushNotifications::AllClear() {
    scheduler.CancelAll();
    ReminderSchedule empty;
    empty.AppName = appName;
    std::string error;
    if (!empty.Save(scheduleFile, error)) Log::Error("Cannot clear the reminders: " + error);
    batch = now();
    // Numbering restarts because the new batch time already sets the ids apart: a batch of 1000
    // gives 1000-1, then 1000-2.
    next = 0;
}

void DesktopPushNotifications::AddSchedule(const std::string& title, const std::string& message,
                                           int badgeCount, int elapsedTime, const std::string&,
                                           const std::string& course_param) {
    if (!scheduler.Available()) return;
    // Reloaded on each call, so reminders already in the file are kept when it is rewritten.
    ReminderSchedule schedule = ReminderSchedule::Load(scheduleFile);
    schedule.AppName = appName;
    ScheduledReminder r;
    r.Id = std::to_string(batch) + "-" + std::to_string(++next);
    r.Title = title;
    r.Message = message;
    r.Badge = badgeCount;
    // `elapsedTime` is a delay in seconds: at 1000 with a delay of 3600, the reminder is due at
    // 4600.
    r.Due = now() + elapsedTime;
    r.Intent = course_param;
    schedule.Reminders.push_back(r);
    std::string error;
    // The file first: a timer that fires finds its reminder there.
    if (!schedule.Save(scheduleFile, error)) {
        Log::Error("Cannot keep reminder " + r.Id + ": " + error);
        // No timer is armed for a reminder that could not be stored, as it would find nothing to
        // show.
        return;
    }
    scheduler.Schedule(r.Id, elapsedTime);
}

std::string DesktopPushNotifications::MissingRequirement() const {
    return scheduler.Available() ? std::string() : NEEDS_SCHEDULER_KEY;
}

}  // namespace hm
