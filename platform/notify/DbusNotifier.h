#pragma once
// Desktop notifications over the session bus (org.freedesktop.Notifications): post one, close it,
// and wait for what the player does with it. One connection per notifier; used by the short-lived
// `hatchmath-cli notify` process that a reminder's timer starts, never by the game's frame loop.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct DBusConnection;

namespace hm {

struct DesktopNotification {
    std::string AppName;
    std::string Icon;
    std::string Summary;
    std::string Body;
    // Pairs of action key and label; "default" is the click on the notification itself.
    std::vector<std::string> Actions;
    std::string DesktopEntry;  // the hint that ties it to the installed launcher
    uint8_t Urgency = 1;       // 0 low, 1 normal, 2 critical
    int32_t ExpireTimeoutMs = -1;
};

class DbusNotifier final {
public:
    DbusNotifier() = default;
    ~DbusNotifier();
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    // The session bus of $DBUS_SESSION_BUS_ADDRESS.
    bool Connect(std::string& error);
    // The id the server gave it; 0 with `error` set when it could not be posted.
    uint32_t Notify(const DesktopNotification& n, std::string& error);
    void Close(uint32_t id);

    struct Outcome {
        enum class Kind { Action, Closed, Stopped, TimedOut, Disconnected } What = Kind::TimedOut;
        std::string ActionKey;
    };
    // Until notification `id` is acted on or closed, `stop` becomes true, or timeoutMs pass.
    Outcome Wait(uint32_t id, int timeoutMs, const std::atomic<bool>& stop);

private:
    DBusConnection* connection = nullptr;
};

}  // namespace hm
