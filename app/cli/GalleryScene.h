#pragma once
// One portrait screen that shows everything the engine draws: shapes, Japanese and English text, a
// letter with its reading, buttons, a scrolling list, a slider, particles and a line drawn
// gradually. It is the engine's visual check (rendered to a golden image) and its showcase.
#include <memory>

#include "core/Random.h"

namespace hm {

class Engine;
class View;
class ScrollListDataSource;

class GalleryScene final {
public:
    // Builds the scene under the engine's root; the engine must outlive the scene's use.
    GalleryScene(Engine& engine, Random& random);
    ~GalleryScene();
    GalleryScene(const GalleryScene&) = delete;
    GalleryScene& operator=(const GalleryScene&) = delete;

    View& Root() { return *root; }
    // Seconds the scene needs to reach its settled look (the line drawn, the list scrolled).
    static constexpr float SETTLE_TIME = 2.0f;

private:
    View* root = nullptr;
    std::unique_ptr<ScrollListDataSource> courses;
};

}  // namespace hm
