// `hatchmath-cli usage [--file FILE] [--summary]` prints the usage log ($XDG_DATA_HOME/hatchmath/
// usage.jsonl and its rotated part), oldest event first, one JSON line each, then one summary line:
// {"summary":{"events":N,"first":TIME,"last":TIME,"by_event":{NAME:COUNT,...},"unreadable":N}}.
// A line the game never finished (a crash in the middle of a write) is counted as unreadable and not
// printed. --summary prints the summary alone. Reads only; a missing log is an empty one.
#include <cstdio>
#include <map>

#include <nlohmann/json.hpp>

#include "CliCommand.h"
#include "platform/usage/JsonLinesUsageLog.h"

namespace hm::cli {
namespace {

int usage(const Args& args) {
    ArgParser p(args);
    if (auto unknown = p.Unknown({"file", "summary"}); !unknown.empty())
        return BadArguments("usage: unknown option --" + unknown.front());
    if (!p.Positional().empty())
        return BadArguments("usage: unexpected argument '" + p.Positional()[0] + "'");
    if (p.Has("file") && p.ValueOr("file", "").empty()) return BadArguments("usage: --file takes a file");
    if (p.Has("summary") && !p.ValueOr("summary", "").empty())
        return BadArguments("usage: --summary takes no value");
    const std::filesystem::path file =
        p.Has("file") ? std::filesystem::path(p.ValueOr("file", "")) : JsonLinesUsageLog::DefaultPath();
    const bool summaryOnly = p.Has("summary");

    int events = 0, unreadable = 0;
    std::string first, last;
    std::map<std::string, int> byEvent;
    for (const std::string& line : JsonLinesUsageLog::ReadLines(file)) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object() || !event.contains("event") ||
            !event["event"].is_string() || !event.contains("time") || !event["time"].is_string()) {
            ++unreadable;
            continue;
        }
        ++events;
        ++byEvent[event["event"].get<std::string>()];
        if (first.empty()) first = event["time"].get<std::string>();
        last = event["time"].get<std::string>();
        if (!summaryOnly) std::printf("%s\n", line.c_str());
    }
    nlohmann::ordered_json summary;
    summary["events"] = events;
    summary["first"] = first;
    summary["last"] = last;
    summary["by_event"] = nlohmann::ordered_json::object();
    for (const auto& [name, count] : byEvent) summary["by_event"][name] = count;
    summary["unreadable"] = unreadable;
    nlohmann::ordered_json out;
    out["summary"] = summary;
    std::printf("%s\n", out.dump().c_str());
    return EXIT_OK;
}

const CommandRegistration reg("usage", "usage [--file FILE] [--summary]", usage);

}  // namespace
}  // namespace hm::cli
