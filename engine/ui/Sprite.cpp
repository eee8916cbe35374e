/*
 * Builds sprites over a shared texture and resolves their rectangle to pixels, reading one without
 * positive width and height as the whole texture.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace engine {

Sprite Sprite::Whole(std::shared_ptr<const PixelImage> texture) {
    Sprite s;
    s.texture = std::move(texture);
    return s;
}

Sprite Sprite::LowerLeft(std::shared_ptr<const PixelImage> texture, int maxSide) {
    Sprite s;
    if (!texture)
        return s;
    const int w = std::min(texture->width, maxSide);
    // The clamp keeps the rectangle inside a small texture; with height 100 and maxSide 64 it
    // covers rows 36 to 99.
    const int h = std::min(texture->height, maxSide);
    // Rows run top to bottom, so the lower rows start at height - h.
    s.rect = {0, static_cast<float>(texture->height - h), static_cast<float>(w),
              static_cast<float>(h)};
    s.texture = std::move(texture);
    return s;
}

Vector4 Sprite::pixelRect() const {
    if (!texture)
        return {0, 0, 0, 0};
    if (rect.z <= 0 || rect.w <= 0) {
        return {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
    }
    return rect;
}

}  // namespace engine
