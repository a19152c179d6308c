/*
 * Appends events as JSON lines to a size-limited file, and turns such lines back into a summary.
 * Record formats the event with the time from Now, has UserFolders prepare the folder, rotates the
 * file if the new line would not fit, then appends. The file is opened and closed for each event,
 * so no handle is held between calls. Reading is separate and static: ReadLines joins the rotated
 * and current files, Summarize counts the lines, and UsageSummary::Json prints the result.
 */
#include "platform/usage/JsonLinesUsageLog.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace hm {
namespace {

std::string utcNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

// The mode 0600 applies only when this call creates the file; an existing one keeps its
// permissions. `error` is set only on failure.
bool appendAll(const std::filesystem::path& file, const std::string& line, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // One write for the whole line: appends of this size are not interleaved with another writer's.
    size_t done = 0;
    // A short write continues from `done`: if 40 of 100 bytes went out, the next call sends the
    // last 60. An interrupted call is retried without moving `done`.
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return true;
}

void readInto(const std::filesystem::path& file, std::vector<std::string>& out) {
    std::ifstream in(file, std::ios::binary);
    // A missing file adds nothing, so ReadLines works before the first rotation.
    if (!in) return;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (std::string& line : JsonLinesUsageLog::SplitLines(text)) out.push_back(std::move(line));
}

}  // namespace

std::filesystem::path JsonLinesUsageLog::DefaultPath() {
    return UserFolders::Data() / "usage.jsonl";
}

std::filesystem::path JsonLinesUsageLog::RotatedPath(const std::filesystem::path& file) {
    return file.string() + ".1";
}

std::vector<std::string> JsonLinesUsageLog::ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> out;
    readInto(RotatedPath(file), out);
    readInto(file, out);
    return out;
}

std::vector<std::string> JsonLinesUsageLog::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        // Without a line break, find gives npos and min turns it into the end of the text.
        // "a\n\nb" gives "a", skips the empty line, then gives "b"; the second min keeps
        // remove_prefix within the text after that unterminated "b".
        const size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) lines.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

UsageSummary JsonLinesUsageLog::Summarize(const std::vector<std::string>& lines,
                                          const std::function<void(const std::string&)>& onEvent) {
    UsageSummary summary;
    for (const std::string& line : lines) {
        // With exceptions off, broken JSON yields a discarded value, which is not an object and so
        // counts as unreadable.
        const auto event = nlohmann::json::parse(line, nullptr, false);
        const auto name = event.is_object() ? event.find("event") : event.end();
        const auto time = event.is_object() ? event.find("time") : event.end();
        if (!event.is_object() || name == event.end() || !name->is_string() || time == event.end() ||
            !time->is_string()) {
            ++summary.Unreadable;
            continue;
        }
        ++summary.Events;
        ++summary.ByEvent[name->get<std::string>()];
        // First and Last follow the order of the lines and compare no times, so callers must pass
        // the oldest line first.
        if (summary.First.empty()) summary.First = time->get<std::string>();
        summary.Last = time->get<std::string>();
        if (onEvent) onEvent(line);
    }
    return summary;
}

std::string UsageSummary::Json() const {
    nlohmann::ordered_json summary;
    summary["events"] = Events;
    summary["first"] = First;
    summary["last"] = Last;
    // Set explicitly so that a summary without events prints {} here, not null.
    summary["by_event"] = nlohmann::ordered_json::object();
    for (const auto& [name, count] : ByEvent) summary["by_event"][name] = count;
    summary["unreadable"] = Unreadable;
    nlohmann::ordered_json out;
    out["summary"] = summary;
    // The parser let only valid text through; replacing is for a summary built by hand.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonLinesUsageLog::JsonLinesUsageLog(std::filesystem::path f, uintmax_t max_bytes)
    : Now(utcNow), file(std::move(f)), maxBytes(max_bytes) {}

std::string JsonLinesUsageLog::FormatLine(const UsageEvent& event, const std::string& time) {
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = event.Name;
    line["params"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : event.Params) line["params"][key] = value;
    // Invalid UTF-8 is replaced rather than thrown: a parameter text must never stop the game.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesUsageLog::Record(const UsageEvent& event) {
    const std::string text = FormatLine(event, Now()) + "\n";

    std::string error;
    bool ok = UserFolders::EnsurePrivate(file.parent_path(), error);
    if (ok) {
        std::error_code ec;
        const uintmax_t size = std::filesystem::file_size(file, ec);
        // With maxBytes 100 and 90 bytes stored, a 10-byte line still fits and an 11-byte one
        // rotates. An empty file is not rotated, so a line longer than the limit is still written
        // whole. A missing file sets `ec` and skips rotation; appendAll then creates it.
        if (!ec && size > 0 && size + text.size() > maxBytes) {
            std::filesystem::rename(file, RotatedPath(file), ec);
            if (ec) error = "cannot rotate: " + ec.message();
        }
        ok = appendAll(file, text, error);
    }
    // Said once: a full disk would otherwise repeat the same line at every event.
    if (!ok && !failureLogged) {
        failureLogged = true;
        Log::Error("Cannot write the usage log " + file.string() + ": " + error);
    }
}

}  // namespace hm
