/*
 * Draws simple pictures pixel by pixel into a new RGBA image and wraps the whole image as a
 * sprite. Blank allocates the zeroed, fully transparent buffer, and Put writes into it without
 * checking bounds, so callers keep x and y inside the picture.
 */
#include "game/state/PlaceholderArt.h"

#include <cstdint>
#include <memory>

namespace game {
namespace {

std::uint8_t Byte(float channel) {
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(channel <= 0 ? 0 : channel >= 1 ? 255 : channel * 255 + 0.5f);
}

void Put(engine::PixelImage& image, int x, int y, const engine::Color& c) {
    std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
}

std::shared_ptr<engine::PixelImage> Blank(int width, int height) {
    auto image = std::make_shared<engine::PixelImage>();
    image->width = width;
    image->height = height;
    image->rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    image->version = 1;
    return image;
}

}  // namespace

engine::Sprite PlaceholderArt::Badge(const engine::Color& fill, const engine::Color& mark,
                                     int size) {
    auto image = Blank(size, size);
    // Pixel centres lie symmetrically around this point: size 64 gives 31.5, with radius 32.
    const float centre = (size - 1) / 2.0f;
    const float radius = size / 2.0f;
    const float markHalf = size / 6.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x - centre, dy = y - centre;
            // Skipped corner pixels stay transparent, which makes the badge round.
            if (dx * dx + dy * dy > radius * radius)
                continue;
            const bool inMark = dx > -markHalf && dx < markHalf && dy > -markHalf && dy < markHalf;
            Put(*image, x, y, inMark ? mark : fill);
        }
    }
    return engine::Sprite::Whole(image);
}

engine::Sprite PlaceholderArt::Flag(const std::array<engine::Color, 3>& bands, int width,
                                    int height) {
    auto image = Blank(width, height);
    for (int y = 0; y < height; ++y) {
        // Integer division picks the band: at height 32, rows 0-10 give 0, 11-21 give 1 and 22-31
        // give 2.
        const engine::Color& band = bands[static_cast<std::size_t>(y * 3 / height)];
        for (int x = 0; x < width; ++x)
            Put(*image, x, y, band);
    }
    return engine::Sprite::Whole(image);
}

}  // namespace game
