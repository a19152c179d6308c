// hatchmath-cli: questions, courses, data validation, rendering and bot plays from the shell.
#include <cstdio>
#include <exception>
#include <map>

#include "CliCommand.h"
#include "core/Log.h"
#include "core/ParseNumber.h"
#include "core/Resources.h"
#include "monsters/MonsterManager.h"

namespace hm::cli {
namespace {

struct Command {
    std::string usage;
    CommandFn fn;
};

// Registrations run as static objects in several source files, in an order the language leaves
// open between files. A function-local static is constructed on first use, so the map exists
// whichever registration comes first. A namespace-scope map could still be unconstructed at that
// moment.
std::map<std::string, Command>& registry() {
    static std::map<std::string, Command> commands;
    return commands;
}

void printUsage(FILE* out) {
    std::fprintf(out,
                 "usage: hatchmath-cli <command> [options]\n       hatchmath-cli --version\n\n"
                 "Questions, courses, data checks, renders and bot plays of HatchMath.\n\ncommands:\n");
    for (const auto& [name, cmd] : registry()) std::fprintf(out, "  %s\n", cmd.usage.c_str());
}

}  // namespace

// Assigning through operator[] means a name registered twice silently keeps the later entry.
CommandRegistration::CommandRegistration(const char* name, const char* usage, CommandFn fn) {
    registry()[name] = {usage, std::move(fn)};
}

// The parser cannot tell flags from options with values, so any option takes the following word
// unless that starts with "--". `--seed=5 --draw` gives seed "5" and draw "", but `--draw 5` gives
// draw "5" and no positional. A lone "--" is positional, and "-5" can be a value.
ArgParser::ArgParser(const Args& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.compare(0, 2, "--") == 0) {
            std::string name = a.substr(2);
            std::string value;
            if (auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
            } else if (i + 1 < args.size() && args[i + 1].compare(0, 2, "--") != 0) {
                value = args[++i];
            }
            options.emplace_back(name, value);
        } else {
            positional.push_back(a);
        }
    }
}

bool ArgParser::Has(const std::string& name) const {
    return Value(name) != nullptr;
}

// The first occurrence of a repeated option wins. Null means absent, while an option given without
// a value yields a pointer to an empty string. The pointer refers into this parser's own list, so
// it must not outlive the parser.
const std::string* ArgParser::Value(const std::string& name) const {
    for (const auto& [n, v] : options)
        if (n == name) return &v;
    return nullptr;
}

std::string ArgParser::ValueOr(const std::string& name, const std::string& fallback) const {
    const std::string* v = Value(name);
    return v ? *v : fallback;
}

std::vector<std::string> ArgParser::Unknown(const std::vector<std::string>& known) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : options) {
        bool ok = false;
        for (const auto& k : known) ok = ok || k == n;
        if (!ok) out.push_back(n);
    }
    return out;
}

int BadArguments(const std::string& message) {
    std::fprintf(stderr, "hatchmath-cli: %s\n", message.c_str());
    return EXIT_BAD_ARGUMENTS;
}

bool ParseUInt64(const std::string& text, uint64_t& out) {
    // The hm:: qualifier is needed: an unqualified name would find this wrapper in hm::cli and
    // hide the core parser.
    return hm::ParseUInt64(std::string_view(text), out);
}

bool IsMonsterKey(const std::string& key) {
    for (const auto& [k, rig] : MonsterManager::TemplateKeys())
        if (k == key) return true;
    return false;
}

// Accepts 1 to 1000000000, which keeps the cast inside a 32-bit int. On failure `out` is
// untouched, so a caller's default survives.
bool ParsePositiveInt(const std::string& text, int& out) {
    uint64_t v;
    if (!ParseUInt64(text, v) || v == 0 || v > 1000000000ULL) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace hm::cli

int main(int argc, char** argv) {
    using namespace hm::cli;
    // The argc test must stay first, since it guards the reads of argv[1]. Missing arguments are
    // an error on stderr; requested help goes to stdout and succeeds.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h") {
        printUsage(argc < 2 ? stderr : stdout);
        return argc < 2 ? EXIT_BAD_ARGUMENTS : EXIT_OK;
    }
    if (std::string(argv[1]) == "--version") {
        std::printf("hatchmath-cli %s\n", HATCHMATH_VERSION);
        return EXIT_OK;
    }
    auto it = registry().find(argv[1]);
    if (it == registry().end()) {
        printUsage(stderr);
        return BadArguments(std::string("unknown command: ") + argv[1]);
    }
    Args args(argv + 2, argv + argc);
    try {
        // Exceptions a command lets escape end here and become the same exit code as a failure it
        // found itself.
        return it->second.fn(args);
    } catch (const hm::DataError& e) {
        std::fprintf(stderr, "hatchmath-cli: data error: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hatchmath-cli: %s\n", e.what());
        return EXIT_FAILURE_FOUND;
    }
}
