#pragma once

#include "engine/render/DrawList2D.h"

namespace engine {

/// Draws a UI draw list into a picture on the CPU (textured, alpha-blended, clipped), for
/// screenshots and checks without a GPU.
class SoftwareRasterizer {
public:
    /// Blends every batch of the list over the target's pixels.
    static void Draw(const DrawList2D& list, PixelImage& target);

private:
    static void DrawTriangle(const Vertex2D* v, const PixelImage* texture, int x0, int y0, int x1,
                             int y1, PixelImage& target);
};

}  // namespace engine
