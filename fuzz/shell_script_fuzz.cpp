// Any bytes as a `hatchmath --script` file. The reader refuses with a message or gives steps whose
// numbers the game loop can run: no exception escapes and no value is outside its range.
#include <cmath>
#include <cstdlib>

#include "FuzzInput.h"
#include "app/game/ShellScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    hm::ShellScript script;
    std::string error;
    if (!hm::ShellScript::Parse(hm::fuzz::Text(data, size), script, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const hm::ScriptStep& s : script.Steps) {
        if (!std::isfinite(s.Seconds) || s.Seconds < 0 || s.Seconds > 3600 || !std::isfinite(s.Point.X) ||
            !std::isfinite(s.Point.Y) || !std::isfinite(s.To.X) || !std::isfinite(s.To.Y) ||
            !(s.Accuracy >= 0 && s.Accuracy <= 1))
            std::abort();
    }
    return 0;
}
