#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/render/FlatWeld.h"
#include "engine/render/Meshes.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    Mesh mesh;
};

std::vector<Case> Shapes() {
    std::vector<Case> cases;
    cases.push_back({"box", Meshes::Box(Vector3(1.8f, 1, 1.8f), Color(0.6f, 0.6f, 0.7f))});
    cases.push_back({"coin", Meshes::Cylinder(0.45f, 0.1f, 12, Color(1, 0.8f, 0.2f))});
    cases.push_back({"wedge", Meshes::Wedge(Vector3(1, 0.5f, 3), Color())});
    return cases;
}

}  // namespace

// Every triangle keeps its corners' places in winding order, takes its flat values from a
// corner that had them, and the shape needs fewer vertices.
TEST(FlatWeldTest, TrianglesKeepTheirPlacesAndTheirOwnLastCorner) {
    for (Case& c : Shapes()) {
        SCOPED_TRACE(c.name);
        const Mesh& m = c.mesh;
        std::vector<std::uint32_t> indices = m.indices;
        FlatWeld weld;
        weld.Weld(m.positions.data(), nullptr, m.positions.size(), indices);
        ASSERT_EQ(indices.size(), m.indices.size());
        const std::vector<std::uint32_t>& kept = weld.kept();
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            std::uint32_t now[3];
            for (int k = 0; k < 3; ++k) {
                ASSERT_LT(indices[t + k], kept.size());
                now[k] = kept[indices[t + k]];
            }
            // The same places, turned but in the same winding.
            int turn = -1;
            for (int r = 0; r < 3 && turn < 0; ++r) {
                bool same = true;
                for (int k = 0; k < 3; ++k)
                    same = same && m.positions[now[k]] == m.positions[m.indices[t + (k + r) % 3]];
                if (same)
                    turn = r;
            }
            EXPECT_GE(turn, 0) << "triangle " << t / 3 << " moved or turned over";
            // The last corner is one of the triangle's own vertices: its normal and colour.
            const bool own = now[2] == m.indices[t] || now[2] == m.indices[t + 1] ||
                             now[2] == m.indices[t + 2];
            EXPECT_TRUE(own) << "triangle " << t / 3 << " takes its face from another";
        }
        EXPECT_LT(kept.size() * 3, m.positions.size() * 2) << "hardly any corner shared";
    }
}

// Corners at one place but at different picture coordinates stay apart.
TEST(FlatWeldTest, PictureCoordinatesKeepCornersApart) {
    const std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    const std::vector<Vector2> uvs{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 1}, {1, 0}};
    std::vector<std::uint32_t> indices{0, 1, 2, 3, 4, 5};
    FlatWeld weld;
    weld.Weld(positions.data(), uvs.data(), positions.size(), indices);
    const std::vector<std::uint32_t>& kept = weld.kept();
    // Each triangle's corners keep their picture coordinates, in the same winding.
    const std::vector<std::uint32_t> before{0, 1, 2, 3, 4, 5};
    for (std::size_t t = 0; t < 6; t += 3) {
        bool same = false;
        for (int r = 0; r < 3 && !same; ++r) {
            same = true;
            for (int k = 0; k < 3; ++k)
                same = same && uvs[kept[indices[t + k]]] == uvs[before[t + (k + r) % 3]] &&
                       positions[kept[indices[t + k]]] == positions[before[t + (k + r) % 3]];
        }
        EXPECT_TRUE(same) << "triangle " << t / 3;
    }
    EXPECT_EQ(kept.size(), 5u);  // only the corner at (0, 1) with one picture coordinate is shared
}

TEST(FlatWeldTest, PlacesThatDoNotCompareLeaveEveryVertex) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {nan, 1, 0}, {0, 0, 0}};
    std::vector<std::uint32_t> indices{0, 1, 2, 3, 1, 2};
    const std::vector<std::uint32_t> before = indices;
    FlatWeld weld;
    weld.Weld(positions.data(), nullptr, positions.size(), indices);
    EXPECT_EQ(indices, before);
    EXPECT_EQ(weld.kept(), (std::vector<std::uint32_t>{0, 1, 2, 3}));
}
