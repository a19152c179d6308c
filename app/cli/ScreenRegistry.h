#pragma once
// Screens that `hatchmath-cli render --screen NAME` can draw. The shell is built and run past its
// opening curtain first; a screen's setup then brings its screen up (opens a panel or a dialog)
// and returns whatever must stay alive while the frame settles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hm {
class Engine;
class HeadlessDevice;
class Shell;
}  // namespace hm

namespace hm::cli {

struct ScreenContext {
    Engine& engine;
    Shell& shell;
    HeadlessDevice& device;
    int Grade = 1;   // --grade: the screens of one grade
    int Course = 0;  // --course: 1-based, 0 when not given
};

using ScreenSetup = std::function<std::shared_ptr<void>(ScreenContext&)>;

struct ScreenRegistration {
    ScreenRegistration(const char* name, ScreenSetup setup);
};

// nullptr when no screen has that name.
const ScreenSetup* FindScreen(const std::string& name);
std::vector<std::string> ScreenNames();

}  // namespace hm::cli
