// Any bytes as the reminder schedule that a timer's process reads long after the game wrote it:
// a schedule (perhaps empty) with errors logged, and every reminder kept within what a timer can
// be set to; never a throw or a number converted out of its range.
#include "FuzzInput.h"
#include "platform/notify/ReminderSchedule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const hm::ReminderSchedule schedule = hm::ReminderSchedule::Parse(hm::fuzz::Text(data, size), "fuzz");
    for (const hm::ScheduledReminder& r : schedule.Reminders) {
        if (r.Due < 0 || r.Badge < 0) __builtin_trap();
        if (!schedule.Find(r.Id)) __builtin_trap();
    }
    return 0;
}
