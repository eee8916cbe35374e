#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderQueue.h"

// Which of a mesh's triangles the index ranges draw; a range off the triangle grid, past the
// end or drawing a triangle twice fails the test.
inline std::vector<bool> TrianglesDrawn(const std::vector<engine::IndexRange>& ranges,
                                        std::size_t triangles) {
    std::vector<bool> drawn(triangles, false);
    for (const engine::IndexRange& r : ranges) {
        EXPECT_EQ(r.first % 3, 0u);
        EXPECT_EQ(r.count % 3, 0u);
        EXPECT_LE(r.first + r.count, triangles * 3);
        for (std::uint32_t i = r.first; i < r.first + r.count && i / 3 < triangles; i += 3) {
            EXPECT_FALSE(drawn[i / 3]) << "triangle " << i / 3 << " drawn twice";
            drawn[i / 3] = true;
        }
    }
    return drawn;
}
