#pragma once
// The reminders waiting to fire, kept in a file so the process a timer starts later can show them
// after the game has gone: $XDG_DATA_HOME/hatchmath/reminders.json,
// {"app_name":"HatchMath","reminders":[{"id":"…","title":…,"message":…,"badge":1,"due":EPOCH,"intent":"3,0"}]}.
// Written whole to a temporary file and renamed, so a reader never sees half of it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hm {

struct ScheduledReminder {
    std::string Id;  // also names the timer that fires it
    std::string Title, Message;
    int Badge = 0;
    int64_t Due = 0;  // seconds since the epoch
    std::string Intent;
};

struct ReminderSchedule {
    std::string AppName;
    std::vector<ScheduledReminder> Reminders;

    static std::filesystem::path DefaultPath();
    // An absent or unreadable file is an empty schedule.
    static ReminderSchedule Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file, std::string& error) const;
    std::optional<ScheduledReminder> Find(const std::string& id) const;
};

}  // namespace hm
