#include "platform/notify/SystemdReminderScheduler.h"

#include <cstdlib>

#include "core/Log.h"
#include "platform/notify/ChildProcess.h"

namespace hm {
namespace {

// systemd reads "%" as a specifier and "$" as a variable in a command line; doubled they stand
// for themselves.
std::string escapeForUnit(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '%' || c == '$') out += c;
        out += c;
    }
    return out;
}

}  // namespace

SystemdReminderScheduler::SystemdReminderScheduler(std::filesystem::path c, std::filesystem::path s)
    : cli(std::move(c)), schedule(std::move(s)) {}

bool SystemdReminderScheduler::Available() const {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/') return false;
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ec);
}

bool SystemdReminderScheduler::Schedule(const std::string& id, int seconds) {
    const int rc = ChildProcess::Run(
        {"systemd-run", "--user", "--quiet", "--collect", "--unit=" + std::string(UNIT_PREFIX) + id,
         "--on-active=" + std::to_string(seconds) + "s", "--timer-property=AccuracySec=1s",
         // A click starts the game from this unit; the unit's stop (or end) must take only the
         // notify process with it, never the game.
         "--property=KillMode=process", "--", escapeForUnit(cli.string()), "notify", "--reminder", id,
         "--schedule", escapeForUnit(schedule.string())});
    if (rc != 0)
        Log::Error("Cannot schedule reminder " + id + ": systemd-run exited with " + std::to_string(rc));
    return rc == 0;
}

void SystemdReminderScheduler::CancelAll() {
    // Nothing can have been arranged, and the start-up need not wait on a systemctl that fails.
    if (!Available()) return;
    // Patterns match the loaded units only, which are exactly the ones still to fire or showing.
    ChildProcess::Run({"systemctl", "--user", "stop", std::string(UNIT_PREFIX) + "*.timer",
                       std::string(UNIT_PREFIX) + "*.service"});
}

}  // namespace hm
