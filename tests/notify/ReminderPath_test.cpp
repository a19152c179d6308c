// The whole reminder path on a private session bus with a notification server of the tests' own:
// going to the background schedules three reminders, each fired at once by a scheduler that does
// not wait; the notify command shows each over D-Bus, a click starts the game with the reminder's
// intent, and that start opens the suggested course. Coming back closes the reminders on the
// screen. And the systemd scheduler's own commands, with stand-ins for systemd-run and systemctl.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/Log.h"
#include "engine/platform/MemoryKeyValueStore.h"
#include "engine/platform/MemoryUsageLog.h"
#include "platform/TempFolder.h"
#include "platform/notify/DesktopPushNotifications.h"
#include "platform/notify/ReminderScheduler.h"
#include "platform/notify/SystemdReminderScheduler.h"
#include "progress/CourseListTable.h"
#include "progress/SettingManager.h"
#include "services/NotificationManager.h"
#include "shell/PanelManager.h"
#include "text/MenuStringManager.h"

// The reminder tests run real child processes (a bus daemon, the fake server and one notify
// command per reminder) and learn what happened from files in a temporary folder. The processes
// meet through the bus address in the environment, which spawn() hands down, so the address must
// be set before the server or a notify command starts. Files still being written are polled with a
// time limit. The systemd tests need no bus: they put scripts at the front of PATH and read back
// the arguments these received. Both fixtures restore the environment they changed.
extern char** environ;

#ifdef HATCHMATH_FAKE_NOTIFICATION_SERVER
namespace hm {
namespace {

using namespace std::chrono_literals;

// Looks the program up in PATH and passes on the current environment. The pointers lead into
// argv's strings, which outlive the call, and argv must hold at least the program name. Failure
// gives -1, which stopAndReap() skips.
pid_t spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    return pid;
}

// The guard matters: kill() with -1 would signal every process the user may signal, and with 0 the
// whole process group. The wait blocks until the child has ended, so it leaves no zombie.
void stopAndReap(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Parses without exceptions and drops what is not whole JSON, so a line caught half-written is
// skipped and found at the next poll. A file that does not exist yet gives an empty list.
std::vector<nlohmann::json> readRecord(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line, nullptr, false); !j.is_discarded()) out.push_back(j);
    return out;
}

// Asks done() before looking at the clock, so a condition that already holds succeeds without a
// sleep. The steady clock keeps the limit unaffected by changes to the system time.
template <typename F>
bool waitFor(F done, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

// The ready line has no method, so it falls back to an empty string and is not counted.
size_t countMethod(const std::filesystem::path& file, const std::string& method) {
    size_t n = 0;
    for (const auto& line : readRecord(file)) n += line.value("method", "") == method;
    return n;
}

// Fires every reminder at once: runs the notify command as its timer would, right away.
struct FiringScheduler final : ReminderScheduler {
    FiringScheduler(std::filesystem::path schedule, std::filesystem::path game)
        : schedule(std::move(schedule)), game(std::move(game)) {}
    // Stops whatever notify commands are left when a test ends early or leaves them waiting.
    ~FiringScheduler() override { CancelAll(); }
    bool Available() const override { return true; }
    // The delay is noted for the test and otherwise has no effect. A failed spawn is reported as
    // false, and its -1 in the list is skipped by CancelAll().
    bool Schedule(const std::string& id, int seconds) override {
        Seconds.push_back(seconds);
        running.push_back(spawn({HATCHMATH_CLI_PATH, "notify", "--reminder", id, "--schedule",
                                 schedule.string(), "--game", game.string(), "--wait-seconds", "30"}));
        return running.back() > 0;
    }
    void CancelAll() override {
        for (pid_t pid : running) stopAndReap(pid);
        running.clear();
    }
    // Waits for every notify process to end by itself.
    bool AllEnded() {
        // One deadline for all the processes together, not 20 seconds for each.
        const auto end = std::chrono::steady_clock::now() + 20s;
        for (pid_t& pid : running) {
            int status = 0;
            // With WNOHANG a result of 0 means the child is still running.
            while (waitpid(pid, &status, WNOHANG) == 0) {
                if (std::chrono::steady_clock::now() > end) return false;
                std::this_thread::sleep_for(20ms);
            }
            // Marks the process as reaped in the list itself. If a later one runs out of time,
            // CancelAll() skips this entry and does not signal a number the system may have given
            // to another process.
            pid = -1;
        }
        running.clear();
        return true;
    }
    std::vector<int> Seconds;
    std::filesystem::path schedule, game;
    std::vector<pid_t> running;
};

class ReminderPath : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        if (bus) savedBus = bus;
        const std::string address = "unix:path=" + (folder / "bus").string();
        // With --nofork the daemon stays our direct child, so this pid is the one to stop later.
        daemon = spawn({"dbus-daemon", "--session", "--nofork", "--address=" + address});
        ASSERT_GT(daemon, 0) << "dbus-daemon is needed (scripts/setup-deps installs it)";
        // The socket file shows that the daemon has set up its address; clients started earlier
        // could fail to connect.
        ASSERT_TRUE(waitFor([&] { return std::filesystem::exists(folder / "bus"); }));
        // Children copy the environment when they are spawned, so this has to come before the
        // server and the notify commands.
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

        // Stands in for the game: each start appends its arguments as one line. The temporary
        // stream closes the script at the end of the statement, before it can be run.
        std::ofstream(folder / "game")
            << "#!/bin/sh\necho \"$@\" >> '" << (folder / "started").string() << "'\n";
        chmod((folder / "game").c_str(), 0700);

        PanelManager::Instance().Reset();
        MenuStringManager::Instance().SetMenuLanguage(Language::En);
        SettingManager::Instance().Create(kv, "ENGLISH");
        SettingManager::Instance().SetValue("NOTIFICATIONS", "NOTIFY_EVERY_DAY");
        // The suggestion is built on this: after course 4 of the third grade the tests expect
        // course 5, written "3,5".
        SettingManager::Instance().SaveLastPlayedCourseAndGrade(Grade::Third, 4);
    }
    void TearDown() override {
        // The server is a client of the bus, so it is stopped before the daemon.
        stopAndReap(server);
        stopAndReap(daemon);
        // Empty means the variable was not set before, so it is removed and not set to an empty
        // string.
        if (savedBus.empty())
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
        // The settings object outlives the test while kv does not, so it is detached before the
        // fixture is destroyed.
        SettingManager::Instance().Detach();
        PanelManager::Instance().Reset();
    }
    void startServer(bool click) {
        std::vector<std::string> argv{HATCHMATH_FAKE_NOTIFICATION_SERVER, "--record", record().string()};
        if (click) argv.push_back("--click");
        server = spawn(argv);
        // Waits for the ready line; a notification sent earlier would find nobody owning the name.
        ASSERT_TRUE(waitFor([&] { return !readRecord(record()).empty(); })) << "the server did not start";
    }
    std::filesystem::path record() const { return folder / "server.jsonl"; }
    std::filesystem::path scheduleFile() const { return folder / "data" / "reminders.json"; }

    test::TempFolder folder;
    std::string savedBus;
    // Both stay -1 until started, so TearDown also works when SetUp stopped halfway or no server
    // was started.
    pid_t daemon = -1, server = -1;
    MemoryKeyValueStore kv;
    MemoryUsageLog usage;
    ScopedUsageLog installed{usage};
};

TEST_F(ReminderPath, AClickedReminderStartsTheGameWhichOpensTheSuggestedCourse) {
    startServer(true);
    // Declared outside the block because the second half uses it again, whereas the first service
    // and manager are gone by then, as after the game was closed.
    FiringScheduler scheduler(scheduleFile(), folder / "game");
    {
        DesktopPushNotifications service(scheduler, scheduleFile(), "");
        NotificationManager manager(service, CourseListTable::Shared());
        manager.OnApplicationPause(true);
        // The clicks let the commands end by themselves. Once they have, the files below are
        // complete and can be read without polling.
        ASSERT_TRUE(scheduler.AllEnded());
    }
    // One, two and three days: 86400 s times 1, 2 and 3.
    EXPECT_EQ(scheduler.Seconds, (std::vector<int>{86400, 172800, 259200}));

    const auto suggestion = NotificationManager::SuggestedCourse(CourseListTable::Shared());
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->CourseParam, "3,5");
    std::vector<nlohmann::json> shown;
    for (const auto& line : readRecord(record()))
        if (line.value("method", "") == "Notify") shown.push_back(line);
    ASSERT_EQ(shown.size(), 3u);
    for (const auto& n : shown) {
        EXPECT_EQ(n["app_name"], "HatchMath");
        EXPECT_EQ(n["summary"], "Today's course");
        EXPECT_EQ(n["body"], suggestion->Message);
        // Actions come as a list that starts with a key, and this is the key the server's click
        // sends back.
        EXPECT_EQ(n["actions"][0], "default");
        EXPECT_EQ(n["hints"]["desktop-entry"], "hatchmath");
    }
    // Each click started the game with the reminder's course.
    std::ifstream started(folder / "started");
    int starts = 0;
    for (std::string line; std::getline(started, line); ++starts)
        EXPECT_EQ(line, "--notification-intent 3,5");
    EXPECT_EQ(starts, 3);

    // The game so started: back at the menu it opens the suggested course, once.
    ASSERT_TRUE(SettingManager::Instance().GetNotificationSentFlag());
    // The last argument is the launch intent, the same text the script received; it was empty for
    // the first start.
    DesktopPushNotifications service(scheduler, scheduleFile(), "3,5");
    NotificationManager manager(service, CourseListTable::Shared());
    std::vector<std::pair<Grade, int>> opened;
    manager.OpenCourse = [&](Grade g, int i) { opened.emplace_back(g, i); };
    manager.HandleLaunchIntent();
    PanelManager::Instance().Update();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(Grade::Third, 5));
    EXPECT_EQ(usage.Named("push_notification").size(), 1u);
}

TEST_F(ReminderPath, ComingBackClosesTheRemindersOnTheScreenAndEmptiesTheSchedule) {
    // Without clicks the notify commands keep waiting and their notifications stay on the screen,
    // so AllEnded() would not do here and the record is polled instead.
    startServer(false);
    FiringScheduler scheduler(scheduleFile(), folder / "game");
    DesktopPushNotifications service(scheduler, scheduleFile(), "");
    NotificationManager manager(service, CourseListTable::Shared());
    manager.OnApplicationPause(true);
    ASSERT_TRUE(waitFor([&] { return countMethod(record(), "Notify") == 3; }));
    EXPECT_EQ(ReminderSchedule::Load(scheduleFile()).Reminders.size(), 3u);

    manager.OnApplicationPause(false);
    // Read without polling: the server writes the line before it replies, and the closing is
    // expected to be over when the call returns.
    EXPECT_EQ(countMethod(record(), "CloseNotification"), 3u);
    EXPECT_TRUE(ReminderSchedule::Load(scheduleFile()).Reminders.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "started"));
}

TEST_F(ReminderPath, AReminderClearedBeforeItsTimeIsNotShown) {
    startServer(true);
    ReminderSchedule schedule;
    // The schedule holds "kept" while the command below asks for "gone", as if that reminder had
    // been cleared after its timer was set.
    schedule.Reminders.push_back({"kept", "Today's course", "[3rd Grade Stage 6] …", 1, 0, "3,5"});
    std::string error;
    ASSERT_TRUE(schedule.Save(scheduleFile(), error)) << error;
    // The quotes keep paths with spaces whole, since popen() passes the line to a shell.
    const std::string command = std::string("'") + HATCHMATH_CLI_PATH +
                                "' notify --reminder gone --schedule '" + scheduleFile().string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256] = {};
    ASSERT_NE(std::fgets(buffer, sizeof buffer, pipe), nullptr);
    // Waits for the command to end and gives its exit status. A reminder no longer scheduled
    // counts as success, and by now any notification would be in the record.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(nlohmann::json::parse(buffer)["outcome"], "not_scheduled");
    EXPECT_EQ(countMethod(record(), "Notify"), 0u);
}

// systemd-run and systemctl replaced by scripts that write down their arguments.
class SystemdScheduler : public ::testing::Test {
protected:
    void SetUp() override {
        // Each script writes one argument per line, so an argument with spaces stays recognisable,
        // and it overwrites its file, so args() shows the latest call.
        for (const char* tool : {"systemd-run", "systemctl"}) {
            std::ofstream(folder / tool) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                                         << (folder / (std::string(tool) + ".args")).string() << "'\n";
            chmod((folder / tool).c_str(), 0700);
        }
        savedPath = std::getenv("PATH");
        // The folder goes first so that the scripts are found before the real tools.
        setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);
        if (const char* r = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = r;
        // Makes the folder but not the entry "private" in it, so the scheduler starts out
        // unavailable.
        std::filesystem::create_directories(folder / "runtime" / "systemd");
        setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        if (savedRuntime.empty())
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", savedRuntime.c_str(), 1);
    }
    // Gives an empty list if the tool has not been run.
    std::vector<std::string> args(const char* tool) {
        std::vector<std::string> out;
        std::ifstream in(folder / (std::string(tool) + ".args"));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    test::TempFolder folder;
    std::string savedPath, savedRuntime;
};

TEST_F(SystemdScheduler, ATimerOfTheUserManagerRunsTheNotifyCommandAndCancelStopsThemAll) {
    // The paths carry a space, a percent sign and a dollar sign on purpose. In a systemd command
    // line % begins a specifier and $ a variable, so the expected arguments have them doubled,
    // while the space needs nothing because each argument stays separate.
    SystemdReminderScheduler scheduler("/opt/hm 100%/hatchmath-cli", "/home/a$b/reminders.json");
    EXPECT_FALSE(scheduler.Available());  // no user manager socket yet
    // A plain empty file is enough to make the scheduler available.
    std::ofstream(folder / "runtime" / "systemd" / "private");
    EXPECT_TRUE(scheduler.Available());

    ASSERT_TRUE(scheduler.Schedule("1766642400-2", 172800));
    EXPECT_EQ(args("systemd-run"),
              (std::vector<std::string>{"--user", "--quiet", "--collect",
                                        "--unit=hatchmath-reminder-1766642400-2", "--on-active=172800s",
                                        "--timer-property=AccuracySec=1s", "--property=KillMode=process",
                                        "--", "/opt/hm 100%%/hatchmath-cli", "notify", "--reminder",
                                        "1766642400-2", "--schedule", "/home/a$$b/reminders.json"}));
    scheduler.CancelAll();
    // The pattern arrives unexpanded and covers each unit named after a reminder id, such as
    // hatchmath-reminder-1766642400-2.timer, so no id has to be given.
    EXPECT_EQ(args("systemctl"), (std::vector<std::string>{"--user", "stop", "hatchmath-reminder-*.timer",
                                                           "hatchmath-reminder-*.service"}));
}

TEST_F(SystemdScheduler, WithoutAUserManagerTheGameSaysSoOnceAndSchedulesNothing) {
    SystemdReminderScheduler scheduler(folder / "hatchmath-cli", folder / "reminders.json");
    // Set up before the service, so that a message from its constructor would be counted as well.
    LogCapture capture;
    DesktopPushNotifications service(scheduler, folder / "reminders.json", "");
    EXPECT_EQ(service.MissingRequirement(), "REMINDERS_NEED_SCHEDULER");
    // Three tries, one to three days ahead, so a message repeated per reminder would be counted
    // three times below.
    for (int k = 1; k <= 3; ++k) service.AddSchedule("t", "m", 1, k * 86400, "channelId", "1,1");
    // The script creates this file whenever it runs, so its absence shows that systemd-run was not
    // called.
    EXPECT_FALSE(std::filesystem::exists(folder / "systemd-run.args"));
    int said = 0;
    for (const auto& line : capture.Infos()) said += line.find("systemd user session") != std::string::npos;
    EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace hm
#endif
