#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

/// An RGBA8 picture the renderer samples; rows top to bottom.
class Texture {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Repeat, Clamp };

    Texture(int width, int height, std::vector<std::uint8_t> rgba);

    /// A texture of width × height RGBA bytes; null when the sizes do not match.
    static std::shared_ptr<Texture> FromPixels(int width, int height,
                                               std::vector<std::uint8_t> rgba);
    /// Decodes a PNG or JPEG file; null (and a logged reason) when it cannot.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    /// A 1 × 1 texture of one colour.
    static std::shared_ptr<Texture> Solid(const Color& color);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return rgba_; }
    /// Replaces the pixels (same size) and has the device upload them again.
    bool SetPixels(std::vector<std::uint8_t> rgba);
    std::uint64_t version() const { return version_; }

    /// Sampling; set before the first draw (or call SetPixels after changing them).
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;

    mutable std::unique_ptr<GpuResource> gpu;
    mutable std::uint64_t gpuVersion = 0;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
