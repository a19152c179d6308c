// `hatchmath-cli notify --reminder ID [--schedule FILE] [--game PATH] [--wait-seconds S]` shows a
// due reminder as a desktop notification (the session bus's org.freedesktop.Notifications) and
// stays until the player acts on it: a click starts the game with `--notification-intent G,I`;
// a closed or expired notification ends it quietly; SIGTERM (the reminders cancelled because the
// game came back) closes the notification first. A reminder no longer in the schedule is not shown.
// `notify --title T --message M [--intent G,I] …` shows one without a schedule.
//
// Timers of the reminders run it; it prints one JSON line: {"shown":ID,"outcome":"clicked"|
// "closed"|"stopped"|"timed_out"|"not_scheduled"}. Exit 1 when the notification could not be shown.
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CliCommand.h"
#include "platform/notify/ChildProcess.h"
#include "platform/notify/DbusNotifier.h"
#include "platform/notify/ReminderSchedule.h"

namespace hm::cli {
namespace {

std::atomic<bool> stopRequested{false};

void onStop(int) {
    stopRequested = true;
}

int printOutcome(uint32_t id, const char* outcome) {
    nlohmann::ordered_json line;
    line["shown"] = id;
    line["outcome"] = outcome;
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
    return EXIT_OK;
}

int notify(const Args& args) {
    ArgParser p(args);
    if (auto unknown =
            p.Unknown({"reminder", "schedule", "game", "wait-seconds", "title", "message", "intent"});
        !unknown.empty())
        return BadArguments("notify: unknown option --" + unknown.front());
    const bool fromSchedule = p.Has("reminder");
    if (fromSchedule == p.Has("title")) return BadArguments("notify: give --reminder ID or --title T");
    for (const char* name : {"reminder", "schedule", "game", "title", "wait-seconds"})
        if (p.Has(name) && p.ValueOr(name, "").empty())
            return BadArguments(std::string("notify: --") + name + " takes a value");
    int waitSeconds = 24 * 3600;
    if (p.Has("wait-seconds") && !ParsePositiveInt(p.ValueOr("wait-seconds", ""), waitSeconds))
        return BadArguments("notify: --wait-seconds takes whole seconds");

    ScheduledReminder reminder;
    std::string appName = "HatchMath";
    if (fromSchedule) {
        const std::filesystem::path file = p.Has("schedule")
                                               ? std::filesystem::path(p.ValueOr("schedule", ""))
                                               : ReminderSchedule::DefaultPath();
        const ReminderSchedule schedule = ReminderSchedule::Load(file);
        const auto found = schedule.Find(p.ValueOr("reminder", ""));
        // Cleared since it was arranged (the game came back): nothing to remind of.
        if (!found) return printOutcome(0, "not_scheduled");
        reminder = *found;
        if (!schedule.AppName.empty()) appName = schedule.AppName;
    } else {
        reminder.Title = p.ValueOr("title", "");
        reminder.Message = p.ValueOr("message", "");
        reminder.Intent = p.ValueOr("intent", "");
    }
    const std::string ownFolder = ChildProcess::OwnFolder();
    const std::string game = p.ValueOr("game", (std::filesystem::path(ownFolder) / "hatchmath").string());

    std::signal(SIGTERM, onStop);
    std::signal(SIGINT, onStop);
    DbusNotifier notifier;
    std::string error;
    if (!notifier.Connect(error)) {
        std::fprintf(stderr, "hatchmath-cli: notify: no session bus: %s\n", error.c_str());
        return EXIT_FAILURE_FOUND;
    }
    DesktopNotification n;
    n.AppName = appName;
    n.Icon = "hatchmath";
    n.Summary = reminder.Title;
    n.Body = reminder.Message;
    if (!reminder.Intent.empty()) n.Actions = {"default", reminder.Title};
    n.DesktopEntry = "hatchmath";
    const uint32_t id = notifier.Notify(n, error);
    if (id == 0) {
        std::fprintf(stderr, "hatchmath-cli: notify: cannot show the reminder: %s\n", error.c_str());
        return EXIT_FAILURE_FOUND;
    }
    const DbusNotifier::Outcome outcome = notifier.Wait(id, waitSeconds * 1000, stopRequested);
    switch (outcome.What) {
        case DbusNotifier::Outcome::Kind::Action:
            if (outcome.ActionKey == "default" && !reminder.Intent.empty()) {
                if (ChildProcess::StartDetached({game, "--notification-intent", reminder.Intent}) < 0)
                    std::fprintf(stderr, "hatchmath-cli: notify: cannot start %s\n", game.c_str());
                return printOutcome(id, "clicked");
            }
            return printOutcome(id, "closed");
        case DbusNotifier::Outcome::Kind::Closed:
        case DbusNotifier::Outcome::Kind::Disconnected:
            return printOutcome(id, "closed");
        case DbusNotifier::Outcome::Kind::Stopped:
            notifier.Close(id);
            return printOutcome(id, "stopped");
        case DbusNotifier::Outcome::Kind::TimedOut:
            notifier.Close(id);
            return printOutcome(id, "timed_out");
    }
    return EXIT_OK;
}

const CommandRegistration reg("notify",
                              "notify --reminder ID [--schedule FILE] [--game PATH] [--wait-seconds S] | "
                              "notify --title T [--message M] [--intent G,I]",
                              notify);

}  // namespace
}  // namespace hm::cli
