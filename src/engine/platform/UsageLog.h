#pragma once
// What the game records about its own use: that it started, the cards collected per grade, a start
// from a reminder, the answers to a review request, a shared picture. Nothing leaves the device; the
// desktop keeps the events as JSON lines in the user's data folder. Events are sent and forgotten:
// callers never wait or look at a result, and a log that cannot write changes nothing in the game.
//
// An event carries only the fixed parameters its sender gives it; a sender never puts the player's
// name or an answer into one.
#include <map>
#include <string>

namespace hm {

struct UsageEvent {
    std::string Name;
    // Ordered by parameter name, so the same event always makes the same line.
    std::map<std::string, std::string> Params;

    bool operator==(const UsageEvent&) const = default;
};

class UsageLog {
public:
    // Names of the two standard events; custom events carry their own.
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* SOCIAL_SHARE = "social_share";

    virtual ~UsageLog() = default;
    virtual void Record(const UsageEvent& event) = 0;

    void SendGameStart();
    // A standard share: type image, no social network, and "img" = the picture's file name.
    void SendSocialShare(const std::string& image_name);
    void SendCustomEvent(const std::string& name, const std::map<std::string, std::string>& params);

    // The log every sender reaches: the one installed, or one that drops everything.
    static UsageLog& Current();
    // nullptr goes back to dropping. The installer keeps the log alive while installed.
    static void Install(UsageLog* log);
};

// Installs a log for a scope and puts the previous one back when it ends.
class ScopedUsageLog final {
public:
    explicit ScopedUsageLog(UsageLog& log);
    ~ScopedUsageLog();
    ScopedUsageLog(const ScopedUsageLog&) = delete;
    ScopedUsageLog& operator=(const ScopedUsageLog&) = delete;

private:
    UsageLog* previous;
};

}  // namespace hm
