#pragma once
// A reminder service that records what the game asks of it and lets a test deliver a reminder.
#include <string>
#include <vector>

#include "engine/platform/LocalPushNotifications.h"

namespace hm::test {

struct FakePushNotifications final : LocalPushNotifications {
    struct Scheduled {
        std::string Title, Message;
        int Badge = 0, ElapsedTime = 0;
        std::string Channel, CourseParam;
    };
    struct Channel {
        std::string Id, Title, Description;
    };

    void RegisterChannel(const std::string& id, const std::string& title,
                         const std::string& description) override {
        Channels.push_back({id, title, description});
    }
    void AllClear() override {
        ++Clears;
        Pending.clear();
    }
    void AddSchedule(const std::string& title, const std::string& message, int badge, int elapsed,
                     const std::string& channel, const std::string& courseParam) override {
        Pending.push_back({title, message, badge, elapsed, channel, courseParam});
    }
    std::string LastNotificationIntent() const override { return Intent; }

    // The player taps a reminder carrying `intent`.
    void Deliver(const std::string& intent) {
        Intent = intent;
        raiseNotificationReceived();
    }

    std::vector<Channel> Channels;
    std::vector<Scheduled> Pending;
    int Clears = 0;
    std::string Intent;
};

}  // namespace hm::test
