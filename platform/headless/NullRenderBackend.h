#pragma once
// The backend of runs that only exercise the game's rules: it takes no GPU, no SDL and no pixels,
// so bot plays and logic tests run as fast as the updates allow.
#include "engine/platform/RenderBackend.h"

namespace hm {

class NullRenderBackend final : public RenderBackend {
public:
    NullRenderBackend(int w, int h) : width(w), height(h) {}
    void GetOutputSize(int& w, int& h) const override {
        w = width;
        h = height;
    }
    void Draw(const RenderList&) override { ++drawn; }
    void Present() override {}
    bool ReadPixelsRGB(std::vector<uint8_t>&, int&, int&) override { return false; }
    int DrawnFrames() const { return drawn; }

private:
    int width, height;
    int drawn = 0;
};

}  // namespace hm
