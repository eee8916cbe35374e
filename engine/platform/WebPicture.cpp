/*
 * Turns the bytes of a downloaded picture into an RGBA image with stb_image, checking the header's
 * size before decoding and setting the output only on success.
 */
#include "engine/platform/WebPicture.h"

#include <stb/stb_image.h>

#include <climits>

namespace engine {

std::string DecodeWebPicture(std::string_view bytes, int maxSide,
                             std::shared_ptr<const PixelImage>& out) {
    // stb_image takes the length as an int, so a longer body is refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX))
        return "not a picture";
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &w, &h, &channels))
        return "not a picture";
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is too large";
    // The 4 asks for RGBA whatever the source holds, so the buffer is w * h * 4 bytes.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels)
        return "picture does not decode";
    auto image = std::make_shared<PixelImage>();
    image->width = w;
    image->height = h;
    // The pixels are copied, so stb_image's own buffer can be freed.
    image->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    image->version = 1;
    stbi_image_free(pixels);
    out = std::move(image);
    return {};
}

}  // namespace engine
