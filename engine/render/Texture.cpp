/*
 * Keeps a picture as RGBA bytes in memory, made from raw pixels, a file or one colour. FromPixels
 * and Load check their input and return null on failure, while the constructor takes its arguments
 * unchecked. SetPixels raises version_, the count to compare with gpuVersion.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::uint8_t ToByte(float v) {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, and 1 becomes 255.5, cut to 255.
    return static_cast<std::uint8_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::vector<std::uint8_t> rgba) {
    // Signs are tested first, since a negative size cast to size_t would turn huge. A 2 × 2
    // picture needs 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Warn("texture: ", rgba.size(), " bytes do not make ", width, "x", height, " RGBA");
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds; `channels` receives the file's own count
    // and is not used.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Warn("texture: cannot read ", file.string(), ": ", stbi_failure_reason());
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Solid(const Color& color) {
    return std::make_shared<Texture>(1, 1,
                                     std::vector<std::uint8_t>{ToByte(color.r), ToByte(color.g),
                                                               ToByte(color.b), ToByte(color.a)});
}

bool Texture::SetPixels(std::vector<std::uint8_t> rgba) {
    if (rgba.size() != rgba_.size())
        return false;
    rgba_ = std::move(rgba);
    ++version_;
    return true;
}

}  // namespace engine
