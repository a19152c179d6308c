#pragma once
// `hatchmath-cli render` draws one thing to a file. Each kind of thing (a scene, a sound, a question,
// a monster) registers the option that selects it, so each lives in its own file.
#include "CliCommand.h"

namespace hm::cli {

struct RenderTargetRegistration {
    // `option` is the selecting flag without dashes ("scene", "sound", …); `fn` gets all arguments.
    RenderTargetRegistration(const char* option, const char* usage, CommandFn fn);
};

}  // namespace hm::cli
