#pragma once
// The desktop's local reminders: each scheduled reminder is written to the schedule file and handed
// to a scheduler that outlives the game; when it is due, `hatchmath-cli notify` shows it as a
// desktop notification, and a click starts the game with `--notification-intent G,I`, which is the
// intent this service reports.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/LocalPushNotifications.h"
#include "platform/notify/ReminderSchedule.h"

namespace hm {

class ReminderScheduler;

class DesktopPushNotifications final : public LocalPushNotifications {
public:
    // Shown in the settings row when no scheduler can fire reminders here.
    static constexpr const char* NEEDS_SCHEDULER_KEY = "REMINDERS_NEED_SCHEDULER";

    // `launchIntent`: the intent the game was started with ("" when not from a reminder).
    DesktopPushNotifications(ReminderScheduler& scheduler, std::filesystem::path schedule,
                             std::string launchIntent, std::function<int64_t()> now = {});

    void RegisterChannel(const std::string& cannelId, const std::string& title,
                         const std::string& description) override;
    void AllClear() override;
    void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                     const std::string& cannelId, const std::string& course_param) override;
    std::string LastNotificationIntent() const override { return launchIntent; }
    // A reminder clicked while the game runs, handed over by the copy its click started: its
    // intent becomes the last one and the received event runs, as on a phone.
    void Receive(const std::string& intent) {
        launchIntent = intent;
        raiseNotificationReceived();
    }
    std::string MissingRequirement() const override;

private:
    ReminderScheduler& scheduler;
    std::filesystem::path scheduleFile;
    std::string launchIntent;
    std::function<int64_t()> now;
    std::string appName;
    int64_t batch = 0;  // the moment of the last clear: ids are unique across runs
    int next = 0;
};

}  // namespace hm
