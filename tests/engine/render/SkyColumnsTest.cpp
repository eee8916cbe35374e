#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "TrianglesDrawn.h"
#include "engine/render/SkyColumns.h"
#include "engine/render/SkyDome.h"

using namespace engine;

namespace {

constexpr int kSegments = 32;

// A tall view (the game's portrait window) turned by `pitch` and `yaw` degrees.
Matrix4 Turned(float pitch, float yaw) {
    const Matrix4 projection = glm::perspective(glm::radians(60.0f), 480.0f / 800.0f, 0.3f, 1000.0f);
    Matrix4 view = glm::rotate(Matrix4(1.0f), glm::radians(pitch), Vector3(1, 0, 0));
    view = glm::rotate(view, glm::radians(yaw), Vector3(0, 1, 0));
    return projection * view;
}

// Whether a point of the triangle, sampled over its face, falls inside the view.
bool Seen(const Matrix4& turn, const Vector3& a, const Vector3& b, const Vector3& c) {
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        for (int j = 0; i + j <= kSteps; ++j) {
            const float u = float(i) / kSteps, v = float(j) / kSteps;
            const Vector4 p = turn * Vector4(a + (b - a) * u + (c - a) * v, 1);
            if (p.w > 0 && std::abs(p.x) < p.w && std::abs(p.y) < p.w)
                return true;
        }
    }
    return false;
}


}  // namespace

// Every triangle with a point in view is drawn, whichever way the camera looks; of a level
// look most of the dome is left out.
TEST(SkyColumnsTest, KeepsEveryTriangleInViewAndLeavesOutTheRest) {
    const float lowests[] = {-1, -0.25f, 0};
    const float turns[][2] = {{14, 0}, {0, 90}, {-30, 200}, {0, 354}, {89, 10}, {-89, 0}, {45, 180}};
    for (float lowest : lowests) {
        const Mesh dome = SkyDome::Build(kSegments, lowest);
        SkyColumns columns(dome, kSegments);
        for (const auto& t : turns) {
            SCOPED_TRACE(testing::Message() << "lowest " << lowest << " pitch " << t[0] << " yaw " << t[1]);
            const Matrix4 turn = Turned(t[0], t[1]);
            const std::vector<bool> drawn = TrianglesDrawn(columns.InView(turn), dome.triangleCount());
            int kept = 0;
            for (std::size_t k = 0; k < dome.triangleCount(); ++k) {
                const Vector3& a = dome.positions[dome.indices[k * 3]];
                const Vector3& b = dome.positions[dome.indices[k * 3 + 1]];
                const Vector3& c = dome.positions[dome.indices[k * 3 + 2]];
                if (Seen(turn, a, b, c)) {
                    EXPECT_TRUE(drawn[k]) << "triangle " << k << " in view left out";
                }
                kept += drawn[k];
            }
            if (t[0] == 14 || t[0] == 0) {
                EXPECT_LT(kept, static_cast<int>(dome.triangleCount()) / 3);
            }
        }
    }
}

TEST(SkyColumnsTest, AnOpenDomeSeenFromAboveDrawsNothing) {
    const Mesh dome = SkyDome::Build(kSegments, 0);
    SkyColumns columns(dome, kSegments);
    EXPECT_TRUE(columns.InView(Turned(90, 0)).empty());  // straight down, below the horizon
    EXPECT_FALSE(columns.InView(Turned(0, 0)).empty());
}

// A dome whose indices do not split into that many runs is drawn whole.
TEST(SkyColumnsTest, UnevenRunsDrawTheWholeDome) {
    Mesh dome = SkyDome::Build(kSegments, -1);
    dome.indices.insert(dome.indices.end(), {0, 1, 2});
    SkyColumns columns(dome, kSegments);
    const std::vector<IndexRange>& ranges = columns.InView(Turned(0, 0));
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].first, 0u);
    EXPECT_EQ(ranges[0].count, dome.indices.size());
}
