#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Meshes.h"

using namespace engine;

namespace {

using Corners = std::array<float, 9>;

// A triangle by its corners, the same whichever corner its indices start from.
Corners Key(const Vector3& a, const Vector3& b, const Vector3& c) {
    std::array<Vector3, 3> p{a, b, c};
    std::rotate(p.begin(),
                std::min_element(p.begin(), p.end(),
                                 [](const Vector3& u, const Vector3& v) {
                                     return std::tie(u.x, u.y, u.z) < std::tie(v.x, v.y, v.z);
                                 }),
                p.end());
    return {p[0].x, p[0].y, p[0].z, p[1].x, p[1].y, p[1].z, p[2].x, p[2].y, p[2].z};
}

std::set<Corners> Triangles(const Mesh& m) {
    std::set<Corners> out;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3)
        out.insert(Key(m.positions[m.indices[t]], m.positions[m.indices[t + 1]],
                       m.positions[m.indices[t + 2]]));
    return out;
}

// The triangles whose front an eye there sees.
std::set<Corners> FacingEye(const Mesh& m, const Vector3& eye) {
    std::set<Corners> out;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                      c = m.positions[m.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), eye - a) > 0)
            out.insert(Key(a, b, c));
    }
    return out;
}

}  // namespace

// The ends facing straight down: the triangles whose winding's normal is along -y.
int FacingDown(const Mesh& m) {
    int n = 0;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vector3 a = m.positions[m.indices[t]];
        const Vector3 c =
            glm::cross(m.positions[m.indices[t + 1]] - a, m.positions[m.indices[t + 2]] - a);
        n += c.y < 0 && c.x == 0 && c.z == 0;
    }
    return n;
}

// The view from an octant keeps every face an eye anywhere in it sees the front of, even eyes
// right at its planes or far off to one side, and leaves out faces turned away from all of
// it; a face lying across a plane (raised or tilted) may be seen from both sides and stays.
TEST(MeshSeenFrom, KeepsEveryFaceAnEyeInTheOctantSeesAndDropsTheFacesTurnedAway) {
    const Mesh coin = Meshes::Cylinder(0.45f, 0.1f, 12, Color());
    const Mesh box = Meshes::Box(Vector3(1, 2, 1), Color());
    const Mesh raised =
        Meshes::Merge({{&box, glm::translate(Matrix4(1.0f), Vector3(0, 1.5f, 0)), {}}});
    const Mesh tilted =
        Meshes::Merge({{&coin, glm::rotate(Matrix4(1.0f), 0.3f, Vector3(1, 0, 0)), {}}});
    struct Case {
        const char* name;
        const Mesh* mesh;
        int droppedFromAll, droppedFromNone;  // octant 7 (x, y, z >= 0) and octant 0; -1: any
    };
    const Case cases[] = {
        {"coin", &coin, -1, -1},
        {"box", &box, 6, 6},
        {"raised box", &raised, 4, 6},  // its bottom lies above the plane y = 0
        {"tilted coin", &tilted, -1, -1},
    };
    const Vector3 distances[] = {{0.5f, 5, 10},      {0.001f, 0.001f, 0.2f}, {300, 0.01f, 2},
                                 {0, 0, 5},          {0.1f, 40, 0},          {3, 3, 7},
                                 {0.2f, 0.02f, 0.3f}};
    for (const Case& c : cases) {
        for (int octant = 0; octant < 8; ++octant) {
            const Mesh& view = c.mesh->SeenFrom(octant);
            const std::set<Corners> kept = Triangles(view);
            const int dropped = static_cast<int>(c.mesh->triangleCount() - view.triangleCount());
            const int want = octant == 7 ? c.droppedFromAll : octant == 0 ? c.droppedFromNone : -1;
            if (want >= 0) {
                EXPECT_EQ(dropped, want) << c.name << " from octant " << octant;
            }
            EXPECT_EQ(view.positions.size(), view.normals.size());
            EXPECT_EQ(view.positions.size(), view.colors.size());
            for (const Vector3& d : distances) {
                const Vector3 eye(octant & 1 ? d.x : -d.x, octant & 2 ? d.y : -d.y,
                                  octant & 4 ? d.z : -d.z);
                if (Mesh::Octant(eye) != octant)
                    continue;  // a zero belongs to the upper side
                for (const Corners& seen : FacingEye(*c.mesh, eye))
                    EXPECT_TRUE(kept.contains(seen))
                        << c.name << ": a face seen from " << eye.x << ", " << eye.y << ", "
                        << eye.z << " is gone";
            }
        }
    }
    // A flat coin's end is turned away from the whole of the other side of its plane.
    for (const int octant : {0, 1, 4, 5})
        EXPECT_EQ(FacingDown(coin.SeenFrom(octant)), 10) << octant;
    for (const int octant : {2, 3, 6, 7})
        EXPECT_EQ(FacingDown(coin.SeenFrom(octant)), 0) << octant;
}

TEST(MeshSeenFrom, FollowsTheMeshWhenItChanges) {
    Mesh coin = Meshes::Cylinder(0.45f, 0.1f, 12, Color());
    ASSERT_EQ(FacingDown(coin.SeenFrom(7)), 0);
    for (Vector3& p : coin.positions)
        p.y += 1;  // both ends above the plane now: an eye just above it sees the lower one
    coin.MarkChanged();
    EXPECT_EQ(FacingDown(coin.SeenFrom(7)), 10);
}
