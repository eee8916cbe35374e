#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// Where the render queue being filled ranked a material or mesh, and its nearest draw there.
/// Copies start unranked: a copied material or mesh is one of its own.
struct QueueMark {
    std::uint64_t stamp = 0;
    std::uint32_t rank = 0;
    float nearest = 0;  ///< the distance of its nearest draw
    QueueMark() = default;
    QueueMark(const QueueMark&) {}
    QueueMark& operator=(const QueueMark&) { return *this; }

    /// Ranks it next (from `next`) on its first draw of this filling; returns its rank.
    std::uint32_t Note(std::uint64_t filling, std::uint32_t& next, float distance) {
        if (stamp != filling) {
            stamp = filling;
            rank = next++;
            nearest = distance;
        }
        nearest = std::min(nearest, distance);
        return rank;
    }
};

}  // namespace engine
