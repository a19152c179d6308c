#pragma once
// Scenes that `hatchmath-cli render --scene NAME` can draw. Each registers a builder that makes
// its views under the engine's root and returns whatever must stay alive while it runs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"

namespace hm {
class Engine;
}

namespace hm::cli {

using SceneBuilder = std::function<std::shared_ptr<void>(Engine&, Random&)>;

struct SceneRegistration {
    SceneRegistration(const char* name, SceneBuilder builder);
};

// nullptr when no scene has that name.
const SceneBuilder* FindScene(const std::string& name);
std::vector<std::string> SceneNames();

}  // namespace hm::cli
