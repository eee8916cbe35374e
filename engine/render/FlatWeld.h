#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

/// Shares the corners of a mesh whose triangles take everything but their place from one
/// corner (one colour and one normal per triangle, drawn flat): each triangle is turned so
/// that its last corner, the one a flat value comes from, is one of its own, and its other two
/// corners become whatever vertex is already used at the same place. A low-poly shape then
/// shades about half its vertices: its faces meet at shared corners.
class FlatWeld {
public:
    /// Rewrites `indices` (three per triangle, each below `count`) into the vertices kept,
    /// numbered in the order the triangles first use them. `uvs` may be null (all zero).
    void Weld(const Vector3* positions, const Vector2* uvs, std::size_t count,
              std::vector<std::uint32_t>& indices);
    /// Vertex k after the weld is vertex kept()[k] before it.
    const std::vector<std::uint32_t>& kept() const { return kept_; }

private:
    // Scratch kept between welds: a mesh rebuilt every frame allocates nothing.
    std::vector<std::uint32_t> byPlace_, sharedAt_, uses_, renumber_, kept_;
    std::vector<std::uint8_t> last_;
};

}  // namespace engine
