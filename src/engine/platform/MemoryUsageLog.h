#pragma once
#include <string>
#include <vector>

#include "engine/platform/UsageLog.h"

namespace hm {

// Keeps the events in memory: the tests' log.
class MemoryUsageLog final : public UsageLog {
public:
    void Record(const UsageEvent& event) override { Events.push_back(event); }
    std::vector<UsageEvent> Events;
    // The events of that name, in the order sent.
    std::vector<UsageEvent> Named(const std::string& name) const;
};

}  // namespace hm
