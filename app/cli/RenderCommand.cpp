/*
 * Hands a render call to the target whose option is present. Targets enter a shared map through
 * static registration objects, so a new one needs no change here. The render command walks that
 * map in name order and passes the full arguments to the first match, or answers with every
 * target's usage when none matches.
 */
#include <map>
#include <string>

#include "RenderTargets.h"

namespace hm::cli {
namespace {

struct Target {
    std::string usage;
    CommandFn fn;
};

// Built on first use, so registrations work whatever order the static objects of different files
// are initialised in.
std::map<std::string, Target>& targets() {
    static std::map<std::string, Target> t;
    return t;
}

int render(const Args& args) {
    ArgParser parser(args);
    if (!parser.Positional().empty())
        return BadArguments("render: unexpected argument \"" + parser.Positional().front() + "\"");
    for (const auto& [option, target] : targets())
        if (parser.Has(option)) return target.fn(args);
    std::string usage = "render: say what to render:";
    for (const auto& [option, target] : targets()) usage += "\n  render " + target.usage;
    return BadArguments(usage);
}

const CommandRegistration reg("render", "render --scene NAME | --sound NAME | … --out FILE", render);

}  // namespace

RenderTargetRegistration::RenderTargetRegistration(const char* option, const char* usage, CommandFn fn) {
    targets()[option] = {usage, std::move(fn)};
}

}  // namespace hm::cli
