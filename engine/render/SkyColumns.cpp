/*
 * Splits a dome's indices into equal slices once, then tests each slice against the view and
 * returns the visible ones as index ranges. Each slice keeps its own list of distinct corners, so
 * a shared vertex is transformed once per slice. Both scratch lists are reused between calls, so
 * one object cannot serve two calls at once.
 */
#include "engine/render/SkyColumns.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Bits of the sides of the view a clip-space point lies beyond (the sky's depth is its own),
// and one for a point level with the eye or behind it.
int Outside(const Vector4& p) {
    return (p.x > p.w ? 1 : 0) | (p.x < -p.w ? 2 : 0) | (p.y > p.w ? 4 : 0) |
           (p.y < -p.w ? 8 : 0) | (p.w <= 0 ? 16 : 0);
}

}  // namespace

SkyColumns::SkyColumns(const Mesh& dome, int columns) {
    const std::size_t n = dome.indices.size();
    // Each slice must hold whole triangles: 96 indices in 8 columns give 12 each, so column 2
    // starts at 24.
    if (columns < 1 || n % (static_cast<std::size_t>(columns) * 3) != 0)
        columns = 1;
    const auto length = static_cast<std::uint32_t>(n / static_cast<std::size_t>(columns));
    columns_.resize(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        Column& column = columns_[static_cast<std::size_t>(c)];
        column.indices = {static_cast<std::uint32_t>(c) * length, length};
        std::vector<std::uint32_t> used(dome.indices.begin() + column.indices.first,
                                        dome.indices.begin() + column.indices.first + length);
        std::sort(used.begin(), used.end());
        used.erase(std::unique(used.begin(), used.end()), used.end());
        for (std::uint32_t i : used)
            column.corners.push_back(i < dome.positions.size() ? dome.positions[i] : Vector3(0));
        // Renumbers the indices to places in corners: with 7, 9 and 12 used, index 9 becomes 1.
        for (std::uint32_t k = 0; k < length; ++k) {
            const std::uint32_t i = dome.indices[column.indices.first + k];
            column.triangles.push_back(static_cast<std::uint32_t>(
                std::lower_bound(used.begin(), used.end(), i) - used.begin()));
        }
        outside_.resize(std::max(outside_.size(), column.corners.size()));
    }
    ranges_.reserve(columns_.size());
}

bool SkyColumns::Seen(const Column& column, const Matrix4& viewProjection) {
    for (std::size_t c = 0; c < column.corners.size(); ++c)
        outside_[c] = Outside(viewProjection * Vector4(column.corners[c], 1));
    // A triangle lies within its corners' hull: all of them beyond one side hide it all.
    const std::vector<std::uint32_t>& t = column.triangles;
    for (std::size_t k = 0; k + 2 < t.size(); k += 3) {
        // Side bits 1, 5, 1 share bit 1, so the triangle is hidden; 1, 2, 4 share none and count
        // as seen.
        if ((outside_[t[k]] & outside_[t[k + 1]] & outside_[t[k + 2]]) == 0)
            return true;
    }
    return false;
}

const std::vector<IndexRange>& SkyColumns::InView(const Matrix4& viewProjection) {
    ranges_.clear();
    for (const Column& column : columns_) {
        if (!Seen(column, viewProjection))
            continue;
        // Neighbouring slices merge into one range: {0, 12} and {12, 12} become {0, 24}.
        if (!ranges_.empty() && ranges_.back().first + ranges_.back().count == column.indices.first)
            ranges_.back().count += column.indices.count;
        else
            ranges_.push_back(column.indices);
    }
    return ranges_;
}

}  // namespace engine
