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
/// never reach the rasterizer's vertex and set-up stages. Along its longest side the mesh is
/// cut into cells drawn nearest the eye first: a draw whose corners all fall inside the view
/// skips the clipper, so only the few cells at the view's edges pay for it.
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
        int cell = 0;
        std::uint32_t first = 0;      // first index of its triangles
        std::vector<float> offsets;  // per triangle, descending
    };
    void Append(std::uint32_t first, std::uint32_t count);
    void AppendCell(int cell, const Vector3& eye, float margin);
    /// Chooses the axis and length of the cells from the bounds.
    void PlaceCells();
    int CellOf(float along) const;

    std::uint32_t always_ = 0;  // indices at the front that are always drawn
    std::uint32_t indexCount_ = 0;
    Vector3 boundsMin_{0}, boundsMax_{0};
    int axis_ = 0;             // the side the cells are cut along
    float cellLength_ = 1;
    std::vector<std::size_t> cellGroups_;  // per cell, its first group; one more at the end
    std::vector<Group> groups_;
    std::vector<IndexRange> ranges_;
};

}  // namespace engine
