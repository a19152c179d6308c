#pragma once
#include "engine/RenderList.h"

namespace hm {

// Draws a RenderList onto the screen or an offscreen target. Implemented by platform/.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Size of the drawable in pixels (may differ from the window size on HiDPI screens).
    virtual void GetOutputSize(int& width, int& height) const = 0;
    virtual void Draw(const RenderList& list) = 0;
    virtual void Present() = 0;
    // Reads the last drawn frame as RGB8 rows, top row first (screenshots, sharing, tests).
    virtual bool ReadPixelsRGB(std::vector<uint8_t>& rgb, int& width, int& height) = 0;
    // Whether it can draw a list into a texture and blend premultiplied colour: kept drawings and
    // sprite sheets need both (Engine::SetDrawingCacheEnabled).
    virtual bool KeepsDrawings() const { return true; }
};

}  // namespace hm
