/*
 * Clamps a render texture's size and answers a read from the device's side when there is one,
 * otherwise with a zeroed picture.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
    if (gpu)
        return gpu->ReadRGB();
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 3, 0);
}

}  // namespace engine
