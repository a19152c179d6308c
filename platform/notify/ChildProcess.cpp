/*
 * Launches programs with posix_spawnp and finds the running executable's folder through /proc. Run
 * and StartDetached build the argument array the same way and redirect streams with file actions;
 * Run then blocks until the child ends, while StartDetached returns the pid at once.
 */
#include "platform/notify/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <filesystem>

extern char** environ;

namespace hm {
namespace {

// The result points into the strings of `argv`, which must outlive it unchanged; the closing null
// marks the end of the list for the spawn call.
std::vector<char*> pointers(const std::vector<std::string>& argv) {
    std::vector<char*> out;
    for (const std::string& a : argv) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

}  // namespace

int ChildProcess::Run(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    auto args = pointers(argv);
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number instead of -1 with errno, so any nonzero value means
    // there is no child to wait for.
    if (rc != 0) return -1;
    int status = 0;
    // A signal handler can interrupt the wait, which is then repeated; other errors end it.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::StartDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A session of its own: the game stays when the process that started it (a timer's) is stopped.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    auto args = pointers(argv);
    const int rc = posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? static_cast<int>(pid) : -1;
}

std::string ChildProcess::OwnFolder() {
    std::error_code ec;
    // With the error_code overload an unreadable link gives an empty string, not an exception.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

}  // namespace hm
