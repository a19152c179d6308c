#pragma once
// Subcommands of hatchmath-cli register themselves, so each lives in its own file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hm::cli {

// Exit codes shared by every subcommand.
constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILURE_FOUND = 1;  // the command ran and found problems
constexpr int EXIT_BAD_ARGUMENTS = 2;

using Args = std::vector<std::string>;
using CommandFn = std::function<int(const Args&)>;

struct CommandRegistration {
    CommandRegistration(const char* name, const char* usage, CommandFn fn);
};

// Options of the form --name value and --flag.
class ArgParser final {
public:
    explicit ArgParser(const Args& args);
    bool Has(const std::string& name) const;
    // The value after --name; nullptr when absent.
    const std::string* Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // Names given that are not in `known` (each without the leading dashes).
    std::vector<std::string> Unknown(const std::vector<std::string>& known) const;
    const std::vector<std::string>& Positional() const { return positional; }

private:
    std::vector<std::pair<std::string, std::string>> options;  // value "" for a bare flag
    std::vector<std::string> positional;
};

// Writes "hatchmath-cli: <message>" to stderr and returns EXIT_BAD_ARGUMENTS.
int BadArguments(const std::string& message);
// Parses a whole positive number; false on anything else ("3x", "0", "-1", "").
bool ParsePositiveInt(const std::string& text, int& out);
// 0 … 18446744073709551615: every seed the game's generator takes.
bool ParseUInt64(const std::string& text, uint64_t& out);
// A key of the monster table (SLIME, BAT, …); the check needs no data files.
bool IsMonsterKey(const std::string& key);

}  // namespace hm::cli
