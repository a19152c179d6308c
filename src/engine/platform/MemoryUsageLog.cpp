/*
 * Filters the recorded events by exact name, returning copies that later records leave unchanged.
 */
#include "engine/platform/MemoryUsageLog.h"

namespace hm {

std::vector<UsageEvent> MemoryUsageLog::Named(const std::string& name) const {
    std::vector<UsageEvent> out;
    for (const UsageEvent& e : Events)
        if (e.Name == name) out.push_back(e);
    return out;
}

}  // namespace hm
