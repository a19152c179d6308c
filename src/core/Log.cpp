/*
 * Sends each line through one shared sink, which writes to stderr until SetSink replaces it.
 * LogCapture swaps in a sink that stores the lines and puts the former one back when destroyed, so
 * nested captures must end in reverse order. Quiet mode is checked inside the default sink alone,
 * so a capture still receives info lines.
 */
#include "core/Log.h"

#include <cstdio>

namespace hm {
namespace {

bool quietInfo = false;

void defaultSink(LogLevel level, std::string_view message) {
    if (level == LogLevel::Info && quietInfo) return;
    // A string_view need not end in a zero byte, so its length is given as the precision.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(message.size()), message.data());
}

Log::Sink& currentSink() {
    static Log::Sink sink = defaultSink;
    return sink;
}

}  // namespace

void Log::Info(std::string_view message) {
    currentSink()(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    currentSink()(LogLevel::Error, message);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(currentSink());
    // Calling an empty std::function throws, so an empty sink selects the default instead.
    currentSink() = sink ? std::move(sink) : Sink(defaultSink);
    return previous;
}

void Log::SetQuiet(bool quiet) {
    quietInfo = quiet;
}

LogCapture::LogCapture() {
    // The lambda holds this object's address, so a capture must not be copied or moved.
    previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        (level == LogLevel::Error ? errors : infos).emplace_back(message);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

bool LogCapture::HasError(std::string_view text) const {
    for (const auto& e : errors)
        if (e == text) return true;
    return false;
}

int LogCapture::CountErrorsStartingWith(std::string_view prefix) const {
    int n = 0;
    for (const auto& e : errors)
        if (std::string_view(e).substr(0, prefix.size()) == prefix) ++n;
    return n;
}

void LogCapture::Clear() {
    errors.clear();
    infos.clear();
}

}  // namespace hm
