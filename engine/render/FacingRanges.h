#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class Mesh;

/// Orders a still mesh's triangles so that those turned towards any one point form a few index
/// ranges: triangles grouped by the way they face (from their winding), each group by the
/// offset of its plane. From a point, a group's triangles turned towards it are then the ones
/// below an offset: one range per group, found by a binary search, so the turned-away ones
/// never reach the rasterizer's vertex and set-up stages.
class FacingRanges {
public:
    /// Reorders `mesh`'s indices (the same triangles, fronts kept) and records the groups.
    void Build(Mesh& mesh);
    /// Ranges of the triangles that may face `eye` (in the mesh's coordinates); a triangle
    /// seen edge-on, or nearly, is kept. Valid until the next call.
    const std::vector<IndexRange>& Facing(const Vector3& eye);
    /// Ranges covering every triangle.
    const std::vector<IndexRange>& All();
    /// Directions the triangles were grouped by (the rest are always drawn).
    std::size_t groupCount() const { return groups_.size(); }

private:
    struct Group {
        Vector3 normal{0};
        std::uint32_t first = 0;      // first index of its triangles
        std::vector<float> offsets;  // per triangle, descending
    };
    void Append(std::uint32_t first, std::uint32_t count);

    std::uint32_t always_ = 0;  // indices at the front that are always drawn
    std::uint32_t indexCount_ = 0;
    Vector3 boundsMin_{0}, boundsMax_{0};
    std::vector<Group> groups_;
    std::vector<IndexRange> ranges_;
};

}  // namespace engine
