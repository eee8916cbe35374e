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

// The view from one side keeps every face an eye anywhere on that side sees the front of, and
// leaves out the end no such eye can see, even for eyes right at the plane or far off to the
// side; an end that lies across the plane (raised or tilted) is seen from both sides and stays.
TEST(MeshSeenFrom, KeepsEveryFaceAnEyeOnThatSideSeesAndDropsOnlyTheEndTurnedAway) {
    const Mesh coin = Meshes::Cylinder(0.45f, 0.1f, 12, Color());
    const Mesh box = Meshes::Box(Vector3(1, 2, 1), Color());
    const Mesh raised =
        Meshes::Merge({{&box, glm::translate(Matrix4(1.0f), Vector3(0, 1.5f, 0)), {}}});
    const Mesh tilted =
        Meshes::Merge({{&coin, glm::rotate(Matrix4(1.0f), 0.3f, Vector3(1, 0, 0)), {}}});
    struct Case {
        const char* name;
        const Mesh* mesh;
        int droppedAbove, droppedBelow;  // triangles of the end turned away
    };
    const Case cases[] = {
        {"coin", &coin, 10, 10},
        {"box", &box, 2, 2},
        {"raised box", &raised, 0, 2},  // its bottom lies above the plane
        {"tilted coin", &tilted, 0, 0},
    };
    const Vector3 eyes[] = {{0, 5, -10},   {0, 0.001f, 0.2f}, {300, 0.01f, -2},  {0, 0, -5},
                            {0.1f, 40, 0}, {0, -3, 7},        {-200, -0.01f, 1}, {0, -0.001f, 0}};
    for (const Case& c : cases) {
        for (const bool above : {true, false}) {
            const Mesh& view = c.mesh->SeenFrom(above);
            const std::set<Corners> kept = Triangles(view);
            EXPECT_EQ(c.mesh->triangleCount() - view.triangleCount(),
                      static_cast<std::size_t>(above ? c.droppedAbove : c.droppedBelow))
                << c.name << (above ? " from above" : " from below");
            EXPECT_EQ(view.positions.size(), view.normals.size());
            EXPECT_EQ(view.positions.size(), view.colors.size());
            for (const Vector3& eye : eyes) {
                if ((eye.y >= 0) != above)
                    continue;
                for (const Corners& seen : FacingEye(*c.mesh, eye))
                    EXPECT_TRUE(kept.contains(seen))
                        << c.name << ": a face seen from " << eye.x << ", " << eye.y << ", "
                        << eye.z << " is gone";
            }
        }
    }
}

TEST(MeshSeenFrom, FollowsTheMeshWhenItChanges) {
    Mesh coin = Meshes::Cylinder(0.45f, 0.1f, 12, Color());
    ASSERT_LT(coin.SeenFrom(true).triangleCount(), coin.triangleCount());
    for (Vector3& p : coin.positions)
        p.y += 1;  // both ends above the plane now: an eye just above it sees the lower one
    coin.MarkChanged();
    EXPECT_EQ(&coin.SeenFrom(true), &coin);
    EXPECT_EQ(coin.SeenFrom(false).triangleCount(), coin.triangleCount() - 10);
}
