#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// The device's side of a render texture: where a camera draws, read back on demand.
class RenderTargetGpu : public GpuResource {
public:
    /// width × height × 3 bytes, rows top to bottom.
    virtual std::vector<std::uint8_t> ReadRGB() = 0;
};

/// A picture a camera draws into instead of the window.
class RenderTexture {
public:
    /// Sizes below 1 are raised to 1.
    RenderTexture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// RGB bytes (rows top to bottom) of what was last drawn; black before any camera drew.
    std::vector<std::uint8_t> ReadPixels() const;

    mutable std::unique_ptr<RenderTargetGpu> gpu;

private:
    int width_;
    int height_;
};

}  // namespace engine
