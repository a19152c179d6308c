#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hm {
namespace {

struct LongRun {
    const char* Name;
    std::vector<std::string> Arguments;  // each runs far longer than the test waits
    int Signal;
};

void PrintTo(const LongRun& r, std::ostream* os) {
    *os << r.Name;
}

class CliSignals : public ::testing::TestWithParam<LongRun> {};

// Tools that draw through the headless renderer used to swallow Ctrl-C and kill: the only way out
// was SIGKILL. They must end on the signal like any other command-line tool.
TEST_P(CliSignals, HeadlessDrawingEndsOnTheSignal) {
    const std::filesystem::path out =
        std::filesystem::temp_directory_path() / ("hm_signals_" + std::to_string(::getpid()));
    std::filesystem::create_directories(out);
    std::vector<std::string> words = {HATCHMATH_CLI_PATH};
    for (const std::string& a : GetParam().Arguments) words.push_back(a == "OUT" ? out.string() : a);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    // The child starts with the ordinary meaning of both signals, whatever the test runner set.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, &attr, argv.data(), environ), 0);
    posix_spawnattr_destroy(&attr);

    // Long enough for the renderer (and whatever it would install) to be up.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the tool ended before the signal";
    kill(pid, GetParam().Signal);
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    std::filesystem::remove_all(out);
    ASSERT_TRUE(ended) << "still running 5 s after the signal";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().Signal) << "status " << status;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, CliSignals,
    ::testing::Values(
        LongRun{
            "SceneOnCtrlC", {"render", "--scene", "gallery", "--time", "3600", "--out", "OUT/s.png"}, SIGINT},
        LongRun{
            "SceneOnKill", {"render", "--scene", "gallery", "--time", "3600", "--out", "OUT/s.png"}, SIGTERM},
        LongRun{"AllQuestionsOnCtrlC", {"render", "--all-questions", "--out-dir", "OUT"}, SIGINT},
        LongRun{"PlayScreenshotsOnKill",
                {"play", "--types", "AddUpTo10", "--play-time", "600", "--screenshot-every", "0.05",
                 "--out-dir", "OUT"},
                SIGTERM}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace hm
