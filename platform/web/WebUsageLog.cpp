/*
 * Formats a usage event as one JSON line and passes it to the page together with the line limit.
 */
#include "platform/web/WebUsageLog.h"

#include <cstdlib>
#include <string>

#include "platform/usage/JsonLinesUsageLog.h"
#include "platform/web/WebBridge.h"

namespace hm {

void WebUsageLog::Record(const UsageEvent& event) {
    char* now = hm_utc_now_iso();
    const std::string line = JsonLinesUsageLog::FormatLine(event, now ? now : "");
    // free accepts null, so a missing time needs no branch.
    std::free(now);
    hm_usage_append(line.c_str(), MAX_LINES);
}

}  // namespace hm
