#pragma once
// The device's local reminders: a channel to post them on, scheduling one at a time from now,
// cancelling every scheduled and shown one, the event of a reminder received, and the intent data
// of the reminder that opened the game. Implemented by platform/; tests give a recording one.
#include <functional>
#include <string>
#include <vector>

namespace hm {

class LocalPushNotifications {
public:
    virtual ~LocalPushNotifications() = default;

    virtual void RegisterChannel(const std::string& cannelId, const std::string& title,
                                 const std::string& description) = 0;
    // Cancels every scheduled reminder and removes every shown one.
    virtual void AllClear() = 0;
    // One reminder on the channel, due elapsedTime seconds from now; course_param travels with it
    // and comes back as the intent when it opens the game.
    virtual void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                             int elapsedTime, const std::string& cannelId,
                             const std::string& course_param) = 0;
    // The intent data of the reminder that opened the game; empty when the game was not opened from one.
    virtual std::string LastNotificationIntent() const = 0;
    // Empty when reminders can reach the player here; otherwise the menu-string key of what they
    // need, for the settings row.
    virtual std::string MissingRequirement() const { return {}; }

    // Handlers of the received event, run in the order added, each time a reminder is received.
    void AddNotificationReceivedHandler(std::function<void()> handler) {
        receivedHandlers.push_back(std::move(handler));
    }
    size_t NotificationReceivedHandlerCount() const { return receivedHandlers.size(); }

protected:
    // For implementations: a reminder was received (the player acted on it).
    void raiseNotificationReceived() {
        // A handler may add another; only those present now run.
        const auto handlers = receivedHandlers;
        for (const auto& handler : handlers)
            if (handler) handler();
    }

private:
    std::vector<std::function<void()>> receivedHandlers;
};

}  // namespace hm
