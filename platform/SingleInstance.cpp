#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace hm {
namespace {

constexpr char ACK = 'k';
// How long one side waits for the other within a hand-over, in milliseconds.
constexpr int EXCHANGE_MS = 2000;

// A stable name for a folder: the same in every build and run (FNV-1a).
std::string folderKey(const std::filesystem::path& folder) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : folder.lexically_normal().string()) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(h));
    return s;
}

bool socketAddress(const std::filesystem::path& file, sockaddr_un& address) {
    const std::string path = file.string();
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

bool waitFor(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & events);
}

}  // namespace

std::filesystem::path SingleInstance::LockFileFor(const std::filesystem::path& runtimeFolder,
                                                  const std::filesystem::path& dataFolder) {
    return runtimeFolder / ("hatchmath-" + folderKey(dataFolder) + ".lock");
}

std::filesystem::path SingleInstance::DefaultLockFile() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path folder =
        runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::path();
    std::error_code ec;
    if (folder.empty() || !folder.is_absolute() || !std::filesystem::is_directory(folder, ec))
        folder = UserFolders::Temp();
    return LockFileFor(folder, UserFolders::Data());
}

SingleInstance::SingleInstance(std::filesystem::path file, const std::string& message,
                               std::function<void()> w, double patience)
    : lockFile(std::move(file)), wake(std::move(w)) {
    socketFile = lockFile;
    socketFile.replace_extension(".sock");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    // The holder may be leaving as this copy starts: then the lock comes free and this copy is first.
    do {
        if (takeLock()) {
            outcome = listen() ? Outcome::First : Outcome::Unguarded;
            return;
        }
        if (lockFd < 0) return;  // no lock file can be made here: nothing to guard with
        if (handOver(message)) {
            outcome = Outcome::HandedOver;
            closeFd(lockFd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    Log::Error("Another copy of the game holds " + lockFile.string() +
               " but does not answer; starting anyway");
    closeFd(lockFd);
}

SingleInstance::~SingleInstance() {
    if (listener.joinable()) {
        const char stop = 0;
        [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &stop, 1);
        listener.join();
    }
    if (listenFd >= 0) {
        // Gone before the lock is let go, so the next holder never meets this copy's socket.
        closeFd(listenFd);
        std::error_code ec;
        std::filesystem::remove(socketFile, ec);
    }
    closeFd(stopPipe[0]);
    closeFd(stopPipe[1]);
    closeFd(lockFd);
}

bool SingleInstance::takeLock() {
    if (lockFd < 0) {
        lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd < 0) {
            Log::Error("Cannot make the lock " + lockFile.string() + ": " + std::strerror(errno));
            return false;
        }
    }
    return ::flock(lockFd, LOCK_EX | LOCK_NB) == 0;
}

bool SingleInstance::listen() {
    sockaddr_un address;
    if (!socketAddress(socketFile, address)) {
        Log::Error("The path " + socketFile.string() + " is too long for a socket");
        return false;
    }
    // What a copy that died left behind: the lock is ours, so nobody listens on it.
    ::unlink(socketFile.c_str());
    listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd < 0 || ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd, 4) != 0 || ::pipe2(stopPipe, O_CLOEXEC) != 0) {
        Log::Error("Cannot listen on " + socketFile.string() + ": " + std::strerror(errno));
        closeFd(listenFd);
        return false;
    }
    listener = std::thread([this] { serve(); });
    return true;
}

bool SingleInstance::handOver(const std::string& message) {
    sockaddr_un address;
    if (!socketAddress(socketFile, address)) return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool delivered = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        std::string line = message.substr(0, MAX_MESSAGE);
        line += '\n';
        char ack = 0;
        delivered = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size()) &&
                    waitFor(fd, POLLIN, EXCHANGE_MS) && ::recv(fd, &ack, 1, 0) == 1 && ack == ACK;
    }
    ::close(fd);
    return delivered;
}

void SingleInstance::serve() {
    for (;;) {
        pollfd p[2] = {{listenFd, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (p[1].revents) return;
        if (!(p[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // One line from a copy of this game; whatever else connects gets nothing and is dropped.
        std::string line;
        char buffer[MAX_MESSAGE + 1];
        while (line.size() <= MAX_MESSAGE && line.find('\n') == std::string::npos &&
               waitFor(fd, POLLIN, EXCHANGE_MS)) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            line.append(buffer, static_cast<size_t>(n));
        }
        const size_t end = line.find('\n');
        if (end != std::string::npos && end <= MAX_MESSAGE) {
            {
                std::lock_guard lock(mutex);
                messages.push_back(line.substr(0, end));
            }
            // Woken before the sender hears back, so a message is never waiting on a sleeping loop
            // while its sender believes it delivered.
            if (wake) wake();
            [[maybe_unused]] const ssize_t n = ::send(fd, &ACK, 1, MSG_NOSIGNAL);
        }
        ::close(fd);
    }
}

std::vector<std::string> SingleInstance::TakeMessages() {
    std::lock_guard lock(mutex);
    std::vector<std::string> out;
    out.swap(messages);
    return out;
}

}  // namespace hm
