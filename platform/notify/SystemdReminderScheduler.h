#pragma once
// Reminders fired by the user's systemd: each is a transient timer,
//   systemd-run --user --unit=hatchmath-reminder-ID --on-active=SECONDS --collect
//               --property=KillMode=process -- hatchmath-cli notify --reminder ID --schedule FILE
// that survives the game's exit (and a logout while lingering). Cancelling stops every timer and
// every notify process of ours, which closes a reminder still on the screen.
#include <filesystem>
#include <string>

#include "platform/notify/ReminderScheduler.h"

namespace hm {

class SystemdReminderScheduler final : public ReminderScheduler {
public:
    static constexpr const char* UNIT_PREFIX = "hatchmath-reminder-";

    // `cli` is the hatchmath-cli the timers run; `schedule` the file they read.
    SystemdReminderScheduler(std::filesystem::path cli, std::filesystem::path schedule);

    // A user manager is running when its private socket is in $XDG_RUNTIME_DIR: checked without
    // starting a process, so the start-up does not wait on it.
    bool Available() const override;
    bool Schedule(const std::string& id, int seconds) override;
    void CancelAll() override;

private:
    std::filesystem::path cli, schedule;
};

}  // namespace hm
