#pragma once
// The desktop's usage log: one JSON object a line, appended to a file in the user's data folder,
// {"time":"2026-12-25T05:10:00Z","event":"collected_cards","params":{"1":"3",...}}. When the file
// would grow past MAX_BYTES it becomes FILE.1 (replacing the older one) and a fresh file starts,
// so the log never holds more than about twice that.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/UsageLog.h"

namespace hm {

class JsonLinesUsageLog final : public UsageLog {
public:
    static constexpr uintmax_t MAX_BYTES = 512 * 1024;

    // $XDG_DATA_HOME/hatchmath/usage.jsonl.
    static std::filesystem::path DefaultPath();
    // FILE.1 beside FILE: the lines before the last rotation.
    static std::filesystem::path RotatedPath(const std::filesystem::path& file);
    // Every stored line, oldest first (the rotated file, then the current one); none when neither exists.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file);

    // The event as one line of JSON, without the line break (the browser's log keeps the same lines).
    static std::string FormatLine(const UsageEvent& event, const std::string& time);

    explicit JsonLinesUsageLog(std::filesystem::path file, uintmax_t max_bytes = MAX_BYTES);
    void Record(const UsageEvent& event) override;

    // The event's time, UTC; replaced by tests that need fixed lines.
    std::function<std::string()> Now;

private:
    std::filesystem::path file;
    uintmax_t maxBytes;
    bool failureLogged = false;
};

}  // namespace hm
