#pragma once
// Where the services report what the player did: a custom event is a name and text parameters;
// the share has an event of its own. Events are sent and forgotten: no caller waits on, retries
// or reads the outcome, so a sink that fails changes nothing in the game.
#include <map>
#include <string>

namespace hm {

using EventParams = std::map<std::string, std::string>;

class UsageEventSink {
public:
    virtual ~UsageEventSink() = default;
    virtual void SendCustomEvent(const std::string& name, const EventParams& params) = 0;
    // The standard social-share event: type image, network none, "img" = the image's name.
    virtual void SendSocialShare(const std::string& img) = 0;
};

// Drops everything (tools and screens drawn without a log).
class NullUsageEventSink final : public UsageEventSink {
public:
    void SendCustomEvent(const std::string&, const EventParams&) override {}
    void SendSocialShare(const std::string&) override {}
};

}  // namespace hm
