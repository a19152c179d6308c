#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "TempFolder.h"
#include "core/Log.h"
#include "platform/sqlite/SqliteKeyValueStore.h"

extern char** environ;

namespace hm {
namespace {

// The game may be killed at any moment after the result appears (the child closes the app from the
// task switcher, the battery dies): the best score it just showed must already be in the file.
TEST(PlayRecordCrash, TheRecordShownIsOnDiskWhenTheProcessIsKilled) {
    test::TempFolder folder;
    const auto file = folder / "settings.db";
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(HATCHMATH_PLAY_RESULT_CHILD), const_cast<char*>(file.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, HATCHMATH_PLAY_RESULT_CHILD, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    ASSERT_EQ(spawned, 0);

    std::string line;
    char buf[256];
    while (line.find('\n') == std::string::npos) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 300000) <= 0) break;  // a sanitised build on a busy machine is slow
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the result never showed: " << status;
    const int score = std::stoi(line);
    ASSERT_GT(score, 0);

    LogCapture quiet;
    SqliteKeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("P_PLAYER_1_FIRST_GRADE_NORMAL__"), score);
    EXPECT_EQ(reopened.GetString("SETTING_INITIALIZED"), "DONE");
}

}  // namespace
}  // namespace hm
