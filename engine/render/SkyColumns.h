#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Mesh;

/// The slices of a sky dome between two meridians (each one run of its indices) that a camera
/// can see. A slice wholly beyond one side of the view would only be clipped away, and the
/// rasterizer clips every sky triangle it is given: the dome crosses every edge of the view.
class SkyColumns {
public:
    /// `columns` runs of equal length make up the dome's indices; otherwise it is one run.
    SkyColumns(const Mesh& dome, int columns);
    /// The runs in view of `viewProjection` (the camera's turn, without its place, then its
    /// projection); empty when none is. Valid until the next call.
    const std::vector<IndexRange>& InView(const Matrix4& viewProjection);

private:
    struct Column {
        IndexRange indices;
        std::vector<Vector3> corners;  // each vertex its triangles use, once
        std::vector<std::uint32_t> triangles;  // three places in `corners` per triangle
    };
    bool Seen(const Column& column, const Matrix4& viewProjection);

    std::vector<Column> columns_;
    std::vector<int> outside_;  // scratch: per corner of one column, the sides it lies beyond
    std::vector<IndexRange> ranges_;
};

}  // namespace engine
