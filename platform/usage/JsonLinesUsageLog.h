#pragma once
// The desktop's usage log: one JSON object a line, appended to a file in the user's data folder,
// {"time":"2026-12-25T05:10:00Z","event":"collected_cards","params":{"1":"3",...}}. When the file
// would grow past MAX_BYTES it becomes FILE.1 (replacing the older one) and a fresh file starts,
// so the log never holds more than about twice that.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/UsageLog.h"

namespace hm {

// What a reader of the log makes of its lines: the events in order, and the lines that are not one
// (a write cut off by a crash, or anything else) counted, never thrown.
struct UsageSummary {
    int Events = 0;
    int Unreadable = 0;
    std::string First, Last;  // the first and last event's time
    std::map<std::string, int> ByEvent;

    // {"summary":{"events":N,"first":TIME,"last":TIME,"by_event":{NAME:COUNT,...},"unreadable":N}}
    std::string Json() const;
};

class JsonLinesUsageLog final : public UsageLog {
public:
    static constexpr uintmax_t MAX_BYTES = 512 * 1024;

    // $XDG_DATA_HOME/hatchmath/usage.jsonl.
    static std::filesystem::path DefaultPath();
    // FILE.1 beside FILE: the lines before the last rotation.
    static std::filesystem::path RotatedPath(const std::filesystem::path& file);
    // Every stored line, oldest first (the rotated file, then the current one); none when neither exists.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file);
    // The non-empty lines of a log's text.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Adds each line to the summary; `onEvent` (if set) gets every line that is an event.
    static UsageSummary Summarize(const std::vector<std::string>& lines,
                                  const std::function<void(const std::string&)>& onEvent = {});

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
