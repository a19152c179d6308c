#pragma once
// The real game binary started on a script, headless, with its own data folder: read its lines as
// they come, kill it when the test says, limit the size of the files it may write. Its stdout and
// stderr come in one stream, in the order written, so a test can tell what was shown before a
// message.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hm::test {

class GameProcess final {
public:
    struct Options {
        std::vector<std::string> Args;   // after --script FILE
        std::optional<rlim_t> FileSize;  // RLIMIT_FSIZE in bytes, with SIGXFSZ ignored
    };

    // Starts the game on `script` with $XDG_DATA_HOME = dataHome (its store is
    // dataHome/hatchmath/settings.db).
    GameProcess(const std::filesystem::path& dataHome, const std::string& script, const Options& options) {
        std::filesystem::create_directories(dataHome);
        const std::filesystem::path file = dataHome / "script.json";
        std::ofstream(file) << script;
        // A shared card goes to the run's own folders, and the desktop is never asked to show it: a
        // random tap on "Share" must not leave pictures in the user's home or open a file manager.
        const std::filesystem::path bin = dataHome / "bin";
        std::filesystem::create_directories(bin);
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        const char* inheritedPath = std::getenv("PATH");
        const std::string path = bin.string() + ":" + (inheritedPath ? inheritedPath : "/usr/bin:/bin");
        // HATCHMATH_GAME runs another build of the game (an optimised one for long runs).
        const char* game = std::getenv("HATCHMATH_GAME");
        std::vector<std::string> args = {game && *game ? game : HATCHMATH_GAME_PATH, "--script",
                                         file.string()};
        args.insert(args.end(), options.Args.begin(), options.Args.end());
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
            ::setenv("XDG_CACHE_HOME", (dataHome / "cache").c_str(), 1);
            ::setenv("XDG_PICTURES_DIR", (dataHome / "Pictures").c_str(), 1);
            ::setenv("PATH", path.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (options.FileSize) {
                // A file that reaches the limit fails its write with EFBIG, as a full disk fails it.
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*options.FileSize, *options.FileSize};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out = fds[0];
    }
    ~GameProcess() {
        if (pid > 0 && !reaped) Kill();
        if (out >= 0) ::close(out);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid > 0 && out >= 0; }

    // Reads what has come within `wait`; false once the stream has ended.
    bool ReadFor(std::chrono::milliseconds wait) {
        if (out < 0) return false;
        pollfd p{out, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return true;
        char buf[4096];
        const ssize_t n = ::read(out, buf, sizeof buf);
        if (n <= 0) {
            ::close(out);
            out = -1;
            return false;
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == '\n') {
                Lines.push_back(partial);
                partial.clear();
            } else {
                partial += buf[i];
            }
        }
        return true;
    }

    // Reads until the game ends (or `limit` passes, then kills it) and gives its exit status, or
    // -signal when a signal ended it.
    int Wait(std::chrono::seconds limit = std::chrono::seconds(600)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (ReadFor(std::chrono::milliseconds(200)))
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "the game did not end within " << limit.count() << " s";
                Kill();
            }
        return reap();
    }

    // SIGKILL, then everything it wrote before it died.
    int Kill() {
        if (pid > 0 && !reaped) ::kill(pid, SIGKILL);
        while (ReadFor(std::chrono::milliseconds(200))) {
        }
        return reap();
    }

    int ShownCount() const {
        int n = 0;
        for (const std::string& line : Lines) n += line.rfind("{\"shown\"", 0) == 0;
        return n;
    }

    // Every stored value the game said its screens showed, in order: key → record.
    std::vector<std::pair<std::string, int>> Shown(size_t upToLine = std::string::npos) const {
        std::vector<std::pair<std::string, int>> shown;
        for (size_t i = 0; i < Lines.size() && i < upToLine; ++i) {
            if (Lines[i].rfind("{\"shown\"", 0) != 0) continue;
            const nlohmann::json j = nlohmann::json::parse(Lines[i], nullptr, false);
            if (j.is_discarded()) continue;
            shown.emplace_back(j["shown"].value("key", ""), j["shown"].value("record", 0));
        }
        return shown;
    }

    std::string Text() const {
        std::string all;
        for (const std::string& line : Lines) all += line + "\n";
        return all + partial;
    }

    std::vector<std::string> Lines;

private:
    int reap() {
        if (pid <= 0 || reaped) return status;
        int raw = 0;
        ::waitpid(pid, &raw, 0);
        reaped = true;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? -WTERMSIG(raw) : -1000;
        return status;
    }

    pid_t pid = -1;
    int out = -1;
    bool reaped = false;
    int status = -1000;
    std::string partial;
};

// One folder per test and process: ctest runs tests side by side.
inline std::filesystem::path GameTestFolder(const std::string& tag = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name() + tag;
    for (char& c : name)
        if (c == '/') c = '_';
    const auto dir =
        std::filesystem::temp_directory_path() / ("hatchmath-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

// A number from the environment (long runs ask for more), or the default.
inline long EnvNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

inline std::filesystem::path StoreFile(const std::filesystem::path& dataHome) {
    return dataHome / "hatchmath" / "settings.db";
}

}  // namespace hm::test
