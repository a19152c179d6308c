#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <set>
#include <thread>

#include "TempFolder.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

extern char** environ;

namespace hm {
namespace {

// Starts the writer, lets it acknowledge `acksBeforeKill` writes, waits a moment so the kill lands at
// a different point of a write each time, kills it with SIGKILL and gives every acknowledged number.
std::vector<int> runAndKill(const std::filesystem::path& store, int round, int acksBeforeKill,
                            int extraMicros) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    const std::string roundText = std::to_string(round);
    char* argv[] = {const_cast<char*>(HATCHMATH_STORE_CRASH_CHILD), const_cast<char*>(store.c_str()),
                    const_cast<char*>(roundText.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, HATCHMATH_STORE_CRASH_CHILD, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    EXPECT_EQ(spawned, 0);
    if (spawned != 0) {
        close(fds[0]);
        return {};
    }

    std::string received;
    auto countAcks = [&] { return static_cast<int>(std::count(received.begin(), received.end(), '\n')); };
    char buf[4096];
    bool killed = false;
    while (true) {
        if (!killed && countAcks() >= acksBeforeKill) {
            std::this_thread::sleep_for(std::chrono::microseconds(extraMicros));
            kill(pid, SIGKILL);
            killed = true;
        }
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 20000) <= 0) break;  // a writer that hangs fails the test below
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;  // end of pipe: the child is gone and everything it wrote is read
        received.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (!killed) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(killed) << "the writer stopped before it was killed, status " << status;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    std::vector<int> acks;
    size_t start = 0;
    for (size_t nl; (nl = received.find('\n', start)) != std::string::npos; start = nl + 1)
        acks.push_back(std::stoi(received.substr(start, nl - start)));
    return acks;
}

TEST(StoreCrash, EveryAcknowledgedWriteSurvivesSigkill) {
    test::TempFolder folder;
    const auto store = folder / "settings.db";
    Random random(2024);
    constexpr int ROUNDS = 20;
    std::vector<std::vector<int>> acked(ROUNDS);
    for (int round = 0; round < ROUNDS; ++round) {
        acked[round] = runAndKill(store, round, random.Range(1, 40), random.Range(0, 3000));
        ASSERT_FALSE(acked[round].empty()) << "round " << round;

        LogCapture log;
        SqliteKeyValueStore check(store);
        ASSERT_TRUE(check.IsPersistent());
        ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
        ASSERT_EQ(check.IntegrityCheck(), "ok") << "round " << round;
        // Every earlier round is checked again: a later crash must not take back an older write.
        for (int r = 0; r <= round; ++r) {
            const std::string prefix = "R" + std::to_string(r) + "_";
            for (int i : acked[r]) {
                if (i % 2 == 0)
                    ASSERT_EQ(check.GetInt(prefix + std::to_string(i)), i) << "round " << r << " write " << i;
                else
                    ASSERT_EQ(check.GetString(prefix + std::to_string(i)), "value " + std::to_string(i))
                        << "round " << r << " write " << i;
            }
            ASSERT_GE(check.GetInt(prefix + "LAST").value_or(-1), acked[r].back()) << "round " << r;
        }
    }
}

}  // namespace
}  // namespace hm
