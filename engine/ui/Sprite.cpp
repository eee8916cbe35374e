#include "engine/ui/Sprite.h"

namespace engine {

Sprite Sprite::Whole(std::shared_ptr<const PixelImage> texture) {
    Sprite s;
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
