#pragma once

#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/render/DrawList2D.h"

namespace engine {

/// A picture to draw: a texture, or a rectangle of one (pixels, from the top-left).
struct Sprite {
    std::shared_ptr<const PixelImage> texture;
    Vector4 rect{0, 0, 0, 0};  ///< x, y, width, height; all zero means the whole texture

    /// The whole of a texture.
    static Sprite Whole(std::shared_ptr<const PixelImage> texture);
    /// The lower-left corner of a texture, at most maxSide pixels each way.
    static Sprite LowerLeft(std::shared_ptr<const PixelImage> texture, int maxSide);
    explicit operator bool() const { return texture && texture->width > 0 && texture->height > 0; }
    /// The rectangle in pixels, the whole texture when unset.
    Vector4 pixelRect() const;
};

}  // namespace engine
