#pragma once
// What fires a reminder at its time, whether or not the game is still running: something that
// outlives the game and, when a reminder is due, runs `hatchmath-cli notify --reminder ID`.
#include <string>

namespace hm {

class ReminderScheduler {
public:
    virtual ~ReminderScheduler() = default;
    // Whether reminders can fire on this machine at all.
    virtual bool Available() const = 0;
    // Runs the notify command for reminder `id` in `seconds`; false when it could not be arranged.
    virtual bool Schedule(const std::string& id, int seconds) = 0;
    // Cancels every reminder it arranged, stopping those showing now.
    virtual void CancelAll() = 0;
};

}  // namespace hm
