// Any bytes as the usage log, read as `hatchmath-cli usage` reads it: every line is an event or
// counted as unreadable (a write cut off by a crash among them), and the summary always prints.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "platform/usage/JsonLinesUsageLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = hm::JsonLinesUsageLog::SplitLines(hm::fuzz::Text(data, size));
    int printed = 0;
    const hm::UsageSummary summary =
        hm::JsonLinesUsageLog::Summarize(lines, [&](const std::string&) { ++printed; });
    if (summary.Events != printed || summary.Events + summary.Unreadable != static_cast<int>(lines.size()))
        __builtin_trap();
    if (!nlohmann::json::accept(summary.Json())) __builtin_trap();
    return 0;
}
