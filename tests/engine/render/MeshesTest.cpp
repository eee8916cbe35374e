/*
 * Builds meshes with the shape builders and judges them by geometry instead of by expected vertex
 * lists. A shared helper walks the index list triangle by triangle, comparing winding, stored
 * normal and position relative to the shape's middle, so it serves single shapes and merged parts
 * alike. The other tests pin down sizes, counts, mirroring, copying and the sharing of corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Meshes.h"

using namespace engine;

namespace {

struct Shape {
    std::string name;
    std::function<Mesh()> make;
    Vector3 size;
};

// Every triangle winds the way its normal points, the normal points away from the middle of the
// (convex) shape's corners, and corners of a face share its flat normal.
void ExpectClosedOutwardFlat(const Mesh& m, const std::string& name) {
    // Fatal, because the loop below looks up normals with position indices; a failure leaves only
    // this helper.
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    ASSERT_EQ(m.colors.size(), m.positions.size()) << name;
    ASSERT_EQ(m.uvs.size(), m.positions.size()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    // Corners stored once per face count as often as they occur. The mean may sit off centre, but
    // in a convex solid it stays inside, which the outward check needs.
    Vector3 middle(0);
    for (const Vector3& p : m.positions)
        middle += p / static_cast<float>(m.positions.size());
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      c = m.positions[m.indices[t + 2]];
        const Vector3 n = m.normals[m.indices[t]];
        // The length is twice the triangle's area, so the check below also keeps normalize away
        // from a zero vector.
        const Vector3 winding = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(winding), 1e-7f) << name << " degenerate triangle " << t / 3;
        EXPECT_GT(glm::dot(glm::normalize(winding), n), 0.99f) << name << " triangle " << t / 3;
        EXPECT_GT(glm::dot((a + b + c) / 3.0f - middle, n), 0) << name << " triangle " << t / 3;
        EXPECT_EQ(m.normals[m.indices[t + 1]], n) << name;
        EXPECT_EQ(m.normals[m.indices[t + 2]], n) << name;
    }
}

}  // namespace

TEST(Meshes, ShapesAreClosedFlatAndFaceOutwards) {
    const Color red(1, 0, 0);
    const std::vector<Shape> shapes = {
        {"box", [&] { return Meshes::Box(Vector3(2, 3, 4), red); }, Vector3(2, 3, 4)},
        {"wedge", [&] { return Meshes::Wedge(Vector3(2, 1, 4), red); }, Vector3(2, 1, 4)},
        {"cylinder", [&] { return Meshes::Cylinder(1, 2, 8, red); }, Vector3(2, 2, 2)},
        {"sphere", [&] { return Meshes::Sphere(1.5f, 6, 8, red); }, Vector3(3, 3, 3)},
        {"lathe",
         [&] {
             // Pairs are radius and height: the largest radius 1 gives the width 2, and heights 0
             // to 2.5 give the y size expected below.
             return Meshes::Lathe({{0, 0}, {1, 0}, {0.5f, 2}, {0, 2.5f}}, 6, red);
         },
         Vector3(2, 2.5f, 2)},
    };
    for (const Shape& s : shapes) {
        const Mesh m = s.make();
        ExpectClosedOutwardFlat(m, s.name);
        const Vector3 size = m.bounds().size();
        // Prisms with an even number of sides span the full diameter across z; x may fall short.
        EXPECT_NEAR(size.y, s.size.y, 1e-4f) << s.name;
        EXPECT_NEAR(size.z, s.size.z, 1e-4f) << s.name;
        // Six sides with corners on the z axis reach only sin 60 = 0.87 of the radius in x, about
        // 1.73 wide instead of 2, so this is an upper limit.
        EXPECT_LE(size.x, s.size.x + 1e-4f) << s.name;
        for (const Color& c : m.colors)
            ASSERT_EQ(c, red) << s.name;
    }
}

TEST(Meshes, BoxHasSixFourCornerFaces) {
    const Mesh box = Meshes::Box(Vector3(1), Color());
    EXPECT_EQ(box.vertexCount(), 24u);
    EXPECT_EQ(box.triangleCount(), 12u);
    EXPECT_EQ(box.bounds().center(), Vector3(0));
}

TEST(Meshes, WedgeRisesTowardsPlusZ) {
    const Mesh w = Meshes::Wedge(Vector3(2, 1, 4), Color());
    for (const Vector3& p : w.positions) {
        if (p.y > 0) {
            EXPECT_FLOAT_EQ(p.z, 2) << "only the high end reaches the top";
        }
    }
}

TEST(Meshes, PlaneFacesUpInCells) {
    const Mesh p = Meshes::Plane(4, 6, Color(), 2, 3);
    EXPECT_EQ(p.triangleCount(), 12u);
    for (const Vector3& n : p.normals)
        EXPECT_EQ(n, Vector3(0, 1, 0));
    EXPECT_EQ(p.bounds().size(), Vector3(4, 0, 6));
}

TEST(Meshes, MergeMovesPartsAndKeepsThemOutwardEvenMirrored) {
    const Mesh box = Meshes::Box(Vector3(1), Color(1, 1, 1));
    const Matrix4 moved = glm::translate(Matrix4(1.0f), Vector3(10, 0, 0));
    // The scale applies first, so the box flips about its own centre and then moves to x = -10.
    // The flip reverses the winding, so Merge has to turn the triangles round for the outward
    // check to hold.
    const Matrix4 mirrored =
        glm::scale(glm::translate(Matrix4(1.0f), Vector3(-10, 0, 0)), Vector3(-1, 1, 1));
    const Mesh merged = Meshes::Merge(
        {{&box, moved, Color(0, 1, 0)}, {&box, mirrored, {}}, {nullptr, Matrix4(1.0f), {}}});
    ASSERT_EQ(merged.vertexCount(), 48u);
    ASSERT_EQ(merged.triangleCount(), 24u);
    // A given colour replaces the part's own and an empty one keeps it; vertex 24 is the first of
    // the second box.
    EXPECT_EQ(merged.colors[0], Color(0, 1, 0));
    EXPECT_EQ(merged.colors[24], Color(1, 1, 1));
    EXPECT_NEAR(merged.bounds().min.x, -10.5f, 1e-5f);
    EXPECT_NEAR(merged.bounds().max.x, 10.5f, 1e-5f);
    // Each half checked on its own: both must stay closed and outward.
    for (int half = 0; half < 2; ++half) {
        Mesh part;
        part.positions.assign(merged.positions.begin() + half * 24,
                              merged.positions.begin() + half * 24 + 24);
        part.normals.assign(merged.normals.begin() + half * 24,
                            merged.normals.begin() + half * 24 + 24);
        part.colors.assign(24, Color());
        part.uvs.assign(24, Vector2(0));
        // The second half uses indices 36 to 71, which point at vertices 24 to 47; subtracting 24
        // makes them fit the cut-out part.
        for (std::size_t i = half * 36; i < half * 36 + 36u; ++i)
            part.indices.push_back(merged.indices[i] - half * 24);
        ExpectClosedOutwardFlat(part, half ? "mirrored" : "moved");
    }
}

TEST(Meshes, CopiesAreIndependentOfTheOriginal) {
    Mesh a = Meshes::Box(Vector3(1), Color());
    const Mesh b = a;
    a.positions[0] = Vector3(100);
    // The positions were written directly, so the mesh is told before bounds() is read.
    a.MarkChanged();
    EXPECT_NE(b.positions[0], a.positions[0]);
    EXPECT_LT(b.bounds().max.x, 1);
    EXPECT_EQ(a.bounds().max.x, 100);
}

// A flat end is one face: its triangles share the corners of its ring, so no corner is stored
// twice (each stored twice is shaded twice). A pointed end is many faces and keeps its own.
TEST(Meshes, FlatEndsOfALatheShareTheirCorners) {
    const Color red(1, 0, 0);
    // Counts pairs equal in position, normal and uv. Corners where two flat sides meet share a
    // position but differ in normal, so they do not count.
    auto repeats = [](const Mesh& m) {
        int n = 0;
        for (std::size_t i = 0; i < m.positions.size(); ++i) {
            for (std::size_t j = i + 1; j < m.positions.size(); ++j)
                n += m.positions[i] == m.positions[j] && m.normals[i] == m.normals[j] &&
                     m.uvs[i] == m.uvs[j];
        }
        return n;
    };
    EXPECT_EQ(repeats(Meshes::Cylinder(0.45f, 0.1f, 12, red)), 0);
    // Each end covers its whole polygon once, in the fewest triangles (sides - 2).
    for (const int sides : {3, 6, 12}) {
        const Mesh coin = Meshes::Cylinder(0.45f, 0.1f, sides, red);
        // A regular polygon is made of equal triangles of area 0.5 * r * r * sin(2 pi / sides);
        // six sides give about 0.526.
        const float polygon = 0.5f * sides * 0.45f * 0.45f * std::sin(6.2831853f / sides);
        for (const float up : {1.0f, -1.0f}) {
            float area = 0;
            int triangles = 0;
            for (std::size_t t = 0; t + 2 < coin.indices.size(); t += 3) {
                const Vector3 a = coin.positions[coin.indices[t]];
                const Vector3 n = glm::cross(coin.positions[coin.indices[t + 1]] - a,
                                             coin.positions[coin.indices[t + 2]] - a);
                // The unnormalised normal must be vertical, which drops the side walls, and its
                // sign picks the end being measured.
                if (n.y * up > 1e-6f && std::abs(n.x) + std::abs(n.z) < 1e-6f) {
                    area += glm::length(n) * 0.5f;
                    ++triangles;
                }
            }
            EXPECT_NEAR(area, polygon, 1e-5f) << sides << " sides, end " << up;
            EXPECT_EQ(triangles, sides - 2) << sides << " sides, end " << up;
        }
    }
    const Mesh cone = Meshes::Lathe({{0, 0}, {1, 0}, {0, 2}}, 6, red);
    EXPECT_EQ(repeats(cone), 0);
    ExpectClosedOutwardFlat(cone, "cone");
}
