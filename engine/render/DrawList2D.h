#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

/// RGBA8 pixels owned on the CPU (glyph atlases, generated pictures); the renderer uploads a copy
/// and uploads again whenever `version` changes.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< width * height * 4 bytes, rows top to bottom
    std::uint64_t version = 0;       ///< bump after changing the pixels
};

/// One corner of a 2D triangle: position in window pixels (origin top-left, y down), texture
/// coordinate (0..1, v down) and colour.
struct Vertex2D {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// A run of triangles that share a picture (null = plain colour) and a clip rectangle.
struct DrawBatch2D {
    const PixelImage* image = nullptr;
    bool hasClip = false;
    Vector4 clip{0, 0, 0, 0};        ///< x, y, width, height in window pixels
    /// The canvas that made it (its handle's key; 0 = none), so a camera can draw right after it.
    std::uint64_t layer = 0;
    std::vector<Vertex2D> vertices;  ///< three per triangle
};

/// What the UI hands the renderer each frame, drawn after the 3D world, in order.
struct DrawList2D {
    std::vector<DrawBatch2D> batches;
    void Clear() { batches.clear(); }
};

}  // namespace engine
