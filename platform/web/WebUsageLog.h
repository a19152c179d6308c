#pragma once
// The browser's usage log: the desktop's JSON lines, each kept as an entry of the page's database
// ("usage" beside the settings), the oldest dropped past MAX_LINES. Writes are sent and forgotten.
#include "engine/platform/UsageLog.h"

namespace hm {

class WebUsageLog final : public UsageLog {
public:
    static constexpr int MAX_LINES = 4000;
    void Record(const UsageEvent& event) override;
};

}  // namespace hm
