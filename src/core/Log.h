#pragma once
// Error and info lines of the whole game. Lookups that fail by key log an error and carry on, so the
// log is part of the observable behaviour: tests install a capture to read it back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

enum class LogLevel { Info, Error };

class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);

    // Replaces the sink (stderr by default); returns the previous one so a scope can restore it.
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);  // info lines off, errors still shown
};

// Collects every line while alive; restores the previous sink when it goes.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return errors; }
    const std::vector<std::string>& Infos() const { return infos; }
    bool HasError(std::string_view text) const;  // an error line equal to text
    int CountErrorsStartingWith(std::string_view prefix) const;
    void Clear();

private:
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    Log::Sink previous;
};

}  // namespace hm
