/*
 * Packs the senders' arguments into events for the virtual Record, and keeps the one shared
 * pointer that decides which log Current() hands out.
 */
#include "engine/platform/UsageLog.h"

namespace hm {
namespace {

class DroppingUsageLog final : public UsageLog {
public:
    void Record(const UsageEvent&) override {}
};

DroppingUsageLog droppingLog;
UsageLog* installedLog = nullptr;

}  // namespace

void UsageLog::SendGameStart() {
    Record({GAME_START, {}});
}

void UsageLog::SendSocialShare(const std::string& image_name) {
    Record({SOCIAL_SHARE, {{"share_type", "image"}, {"network", "none"}, {"img", image_name}}});
}

void UsageLog::SendCustomEvent(const std::string& name, const std::map<std::string, std::string>& params) {
    Record({name, params});
}

UsageLog& UsageLog::Current() {
    // With nothing installed the dropping log answers, so senders need no null check.
    return installedLog ? *installedLog : static_cast<UsageLog&>(droppingLog);
}

void UsageLog::Install(UsageLog* log) {
    installedLog = log;
}

// The initializer saves the old pointer before the body overwrites it; nested scopes must
// therefore end in reverse order.
ScopedUsageLog::ScopedUsageLog(UsageLog& log) : previous(installedLog) {
    installedLog = &log;
}

ScopedUsageLog::~ScopedUsageLog() {
    installedLog = previous;
}

}  // namespace hm
