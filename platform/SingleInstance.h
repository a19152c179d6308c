#pragma once
// One game per player: the first copy holds a lock in the user's runtime folder and listens on a
// socket beside it; a copy started later (by a clicked reminder) hands its message, the reminder's
// intent, to the first and leaves. Two copies would show two windows and write one store.
//
// The lock is a flock, which the kernel drops when its holder dies: a killed game leaves only a
// stale socket file, which the next holder removes. Each data folder is one player's, so the lock
// is named after it and games on other folders (tests side by side) do not meet.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hm {

class SingleInstance final {
public:
    enum class Outcome {
        First,       // this copy holds the lock and takes later copies' messages
        HandedOver,  // a running copy took the message: this one leaves
        Unguarded,   // neither (no usable folder, a holder that does not answer): run without it
    };

    // The lock for the store in `dataFolder`, in `runtimeFolder` ($XDG_RUNTIME_DIR).
    static std::filesystem::path LockFileFor(const std::filesystem::path& runtimeFolder,
                                             const std::filesystem::path& dataFolder);
    // The lock of the game's own store: the user's runtime folder, or the data folder without one.
    static std::filesystem::path DefaultLockFile();

    // Takes the lock, or hands `message` to the copy that holds it, waiting up to `patience` seconds
    // for a holder that is still starting. `wake` runs on the listening thread after each message
    // arrives (the first copy's loop may be asleep).
    SingleInstance(std::filesystem::path lockFile, const std::string& message, std::function<void()> wake,
                   double patience = 5.0);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Outcome Result() const { return outcome; }
    // The messages received since the last call, oldest first.
    std::vector<std::string> TakeMessages();

    // A message is one line of at most this many bytes; a longer one is cut.
    static constexpr size_t MAX_MESSAGE = 256;

private:
    bool takeLock();
    bool listen();
    bool handOver(const std::string& message);
    void serve();

    std::filesystem::path lockFile;
    std::filesystem::path socketFile;
    std::function<void()> wake;
    Outcome outcome = Outcome::Unguarded;
    int lockFd = -1;
    int listenFd = -1;
    int stopPipe[2] = {-1, -1};
    std::thread listener;
    std::mutex mutex;
    std::vector<std::string> messages;
};

}  // namespace hm
