// `hatchmath-cli usage [--file FILE] [--summary]` prints the usage log ($XDG_DATA_HOME/hatchmath/
// usage.jsonl and its rotated part), oldest event first, one JSON line each, then one summary line:
// {"summary":{"events":N,"first":TIME,"last":TIME,"by_event":{NAME:COUNT,...},"unreadable":N}}.
// A line the game never finished (a crash in the middle of a write) is counted as unreadable and not
// printed. --summary prints the summary alone. Reads only; a missing log is an empty one.
#include <cstdio>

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

    const UsageSummary summary =
        JsonLinesUsageLog::Summarize(JsonLinesUsageLog::ReadLines(file), [&](const std::string& line) {
            if (!summaryOnly) std::fwrite((line + "\n").data(), 1, line.size() + 1, stdout);
        });
    std::printf("%s\n", summary.Json().c_str());
    return EXIT_OK;
}

const CommandRegistration reg("usage", "usage [--file FILE] [--summary]", usage);

}  // namespace
}  // namespace hm::cli
