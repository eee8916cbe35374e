#include "engine/render/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// Heights (sines of elevation) of the rings between the poles. Below the horizon the ground
// blend is linear in height and flat under a quarter, so few rings do; above it the gradient
// follows height^0.6, which is steep at the horizon: the first ring sits very close to it and
// the gaps widen as the curve straightens; higher up, rings every ten degrees.
std::vector<float> RingHeights() {
    std::vector<float> heights{-0.5f, -0.25f, -0.125f, 0.0f};
    float y = 0.0015f;
    for (; y < 0.4f; y *= y < 0.05f ? 2.0f : 1.5f)
        heights.push_back(y);
    constexpr float kStep = 10 * 3.14159265f / 180;
    for (float e = std::asin(heights.back()) + kStep; e < 1.5f; e += kStep)
        heights.push_back(std::sin(e));
    return heights;
}

}  // namespace

Mesh SkyDome::Build(int segments, float lowest) {
    segments = std::max(segments, 3);
    Mesh m;
    std::vector<float> heights = RingHeights();
    const bool whole = lowest <= -1;
    if (!whole) {
        // Cut at a ring of its own, so the open edge lies at that height all round.
        lowest = std::min(lowest, 0.999f);
        std::erase_if(heights, [&](float y) { return y <= lowest; });
        heights.insert(heights.begin(), lowest);
    }
    const auto columns = static_cast<std::uint32_t>(segments + 1);  // the seam repeats
    const std::uint32_t first = whole ? 1 : 0;  // the bottom pole, when there is one
    if (whole)
        m.positions.emplace_back(0, -1, 0);
    for (float y : heights) {
        const float r = std::sqrt(std::max(0.0f, 1 - y * y));
        for (std::uint32_t i = 0; i < columns; ++i) {
            const float a = 6.28318530718f * static_cast<float>(i) / static_cast<float>(segments);
            m.positions.emplace_back(r * std::sin(a), y, r * std::cos(a));
        }
    }
    m.positions.emplace_back(0, 1, 0);
    const auto rings = static_cast<std::uint32_t>(heights.size());
    const auto top = static_cast<std::uint32_t>(m.positions.size() - 1);
    auto at = [&](std::uint32_t ring, std::uint32_t i) { return first + ring * columns + i; };
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        if (whole)
            m.indices.insert(m.indices.end(), {0, at(0, i + 1), at(0, i)});
        for (std::uint32_t k = 0; k + 1 < rings; ++k) {
            m.indices.insert(m.indices.end(), {at(k, i), at(k, i + 1), at(k + 1, i + 1)});
            m.indices.insert(m.indices.end(), {at(k, i), at(k + 1, i + 1), at(k + 1, i)});
        }
        m.indices.insert(m.indices.end(), {at(rings - 1, i), at(rings - 1, i + 1), top});
    }
    m.CompleteAttributes();
    return m;
}

}  // namespace engine
