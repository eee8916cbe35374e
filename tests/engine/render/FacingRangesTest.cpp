#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "TrianglesDrawn.h"
#include "RecordingDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FacingRanges.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

using Corners = std::array<float, 9>;

// A triangle as its corner positions in winding order, turned so the smallest corner leads.
Corners CornersOf(const Mesh& m, std::size_t t) {
    std::array<Vector3, 3> p{};
    for (int k = 0; k < 3; ++k)
        p[k] = m.positions[m.indices[t * 3 + k]];
    auto less = [](const Vector3& a, const Vector3& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    const int lead = static_cast<int>(std::min_element(p.begin(), p.end(), less) - p.begin());
    Corners c{};
    for (int k = 0; k < 3; ++k) {
        const Vector3& v = p[(lead + k) % 3];
        c[k * 3] = v.x, c[k * 3 + 1] = v.y, c[k * 3 + 2] = v.z;
    }
    return c;
}

std::multiset<Corners> Triangles(const Mesh& m) {
    std::multiset<Corners> out;
    for (std::size_t t = 0; t < m.triangleCount(); ++t)
        out.insert(CornersOf(m, t));
    return out;
}

// How squarely triangle t faces the eye: > 0 turned towards it, < 0 away.
float Facing(const Mesh& m, std::size_t t, const Vector3& eye) {
    const Vector3 a = m.positions[m.indices[t * 3]], b = m.positions[m.indices[t * 3 + 1]],
                  c = m.positions[m.indices[t * 3 + 2]];
    return glm::dot(glm::normalize(glm::cross(b - a, c - a)), eye - a);
}

// A street of boxes, a few ramps and posts (many side directions, left to be drawn always).
Mesh Street() {
    std::vector<Mesh> shapes;
    std::vector<MeshPart> parts;
    shapes.reserve(64);
    for (int i = 0; i < 40; ++i) {
        shapes.push_back(Meshes::Box(Vector3(1.8f, 1 + i % 3, 1.8f), Color()));
        parts.push_back({nullptr, glm::translate(Matrix4(1.0f), Vector3((i % 4) * 2.0f - 3, 0, i / 4 * 2.0f)), {}});
    }
    for (int i = 0; i < 10; ++i) {
        shapes.push_back(Meshes::Wedge(Vector3(1, 0.5f, 3), Color()));
        parts.push_back({nullptr, glm::translate(Matrix4(1.0f), Vector3(6, 0, i * 3.0f)), {}});
        shapes.push_back(Meshes::Cylinder(0.2f, 3, 7, Color()));
        parts.push_back({nullptr, glm::translate(Matrix4(1.0f), Vector3(-6, 1.5f, i * 3.0f)), {}});
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i].mesh = &shapes[i];
    return Meshes::Merge(parts);
}


}  // namespace

TEST(FacingRangesTest, ReorderingKeepsEveryTriangleAndItsWinding) {
    Mesh m = Street();
    const auto before = Triangles(m);
    FacingRanges facing;
    facing.Build(m);
    EXPECT_EQ(Triangles(m), before);
    EXPECT_EQ(m.positions.size(), m.normals.size());
    EXPECT_EQ(m.positions.size(), m.colors.size());
    EXPECT_GE(facing.groupCount(), 6u);  // at least the six sides of the boxes
}

// From any point, every triangle turned towards it is drawn, and of those turned away only
// the nearly edge-on ones may be.
TEST(FacingRangesTest, FromAnyPointDrawsTheTrianglesTurnedTowardsIt) {
    Mesh m = Street();
    FacingRanges facing;
    facing.Build(m);
    const Vector3 eyes[] = {{0, 5, -7},     {0, -5, 10},   {20, 1, 5},   {-3, 0.5f, 4},
                            {1, 0.2f, 2.1f}, {0, 300, 900}, {6, 0.1f, -1}, {-6, 1.5f, 4.5f}};
    for (const Vector3& eye : eyes) {
        SCOPED_TRACE(testing::Message() << "eye " << eye.x << " " << eye.y << " " << eye.z);
        const std::vector<bool> drawn = TrianglesDrawn(facing.Facing(eye), m.triangleCount());
        const float reach = glm::length(eye) + 40;  // past the street's farthest corner
        int left = 0;
        for (std::size_t t = 0; t < m.triangleCount(); ++t) {
            const float towards = Facing(m, t, eye);
            if (towards > 0) {
                EXPECT_TRUE(drawn[t]) << "triangle " << t << " faces the eye by " << towards;
            } else if (drawn[t]) {
                EXPECT_GT(towards, -0.01f * reach) << "triangle " << t << " plainly turned away";
            }
            left += !drawn[t];
        }
        EXPECT_GT(left, static_cast<int>(m.triangleCount() / 4)) << "hardly any turned away left out";
    }
}

TEST(FacingRangesTest, AllCoversEveryTriangleOnce) {
    Mesh m = Street();
    FacingRanges facing;
    facing.Build(m);
    const std::vector<bool> drawn = TrianglesDrawn(facing.All(), m.triangleCount());
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), true), static_cast<long>(m.triangleCount()));
}

TEST(FacingRangesTest, BrokenTrianglesAreKeptAndAlwaysDrawn) {
    Mesh m = Meshes::Box(Vector3(1), Color());
    const std::size_t boxTriangles = m.triangleCount();
    m.indices.insert(m.indices.end(), {0, 0, 0, 1, 2, 999});  // a point and one past the end
    FacingRanges facing;
    facing.Build(m);
    ASSERT_EQ(m.triangleCount(), boxTriangles + 2);
    const std::vector<bool> drawn = TrianglesDrawn(facing.Facing(Vector3(0, 0, -5)), m.triangleCount());
    int broken = 0;
    for (std::size_t t = 0; t < m.triangleCount(); ++t) {
        const std::uint32_t* i = &m.indices[t * 3];
        if (i[2] == 999 || (i[0] == i[1] && i[1] == i[2])) {
            ++broken;
            EXPECT_TRUE(drawn[t]);
        }
    }
    EXPECT_EQ(broken, 2);
}

namespace {

class StaticFacingTest : public ::testing::Test {
protected:
    void SetUp() override { RenderSettings::Reset(); }
    void TearDown() override { RenderSettings::Reset(); }

    // A camera above and behind a row of static boxes under one parent, looking along it.
    void Build(const Vector3& parentScale = Vector3(1)) {
        GameObject* cam = scene.CreateGameObject("camera");
        cam->transform().SetPosition(Vector3(0, 5, -7));
        cam->transform().SetEulerAngles(Vector3(14, 0, 0));
        cam->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
        track = scene.CreateGameObject("track");
        track->transform().SetLocalScale(parentScale);
        for (int i = 0; i < 30; ++i) {
            GameObject* o = scene.CreateGameObject("box", track);
            o->transform().SetLocalPosition(Vector3((i % 3 - 1) * 2.0f, -0.5f, i / 3 * 2.0f));
            o->AddComponent<MeshRenderer>(box, grey)->SetStatic(true);
        }
    }
    // The one draw of the batch, with its ranges read while they hold.
    std::size_t DrawnTriangles(std::size_t& all) {
        RecordingDevice d;
        RenderWorld& world = scene.Service<RenderWorld>();
        world.Render(d, 200, 300);
        EXPECT_EQ(d.draws.size(), 1u);
        if (d.draws.empty())
            return 0;
        all = d.draws[0].mesh->triangleCount();
        EXPECT_EQ(world.stats().triangles, static_cast<std::int64_t>(d.draws[0].triangleCount()));
        return d.draws[0].triangleCount();
    }

    Scene scene;
    GameObject* track = nullptr;
    std::shared_ptr<Mesh> box = std::make_shared<Mesh>(Meshes::Box(Vector3(1.8f, 1, 1.8f), Color()));
    std::shared_ptr<Material> grey = Material::Create("Lit", Color(1, 1, 1));
};

}  // namespace

TEST_F(StaticFacingTest, BatchLeavesOutTheFacesTurnedFromTheCamera) {
    Build();
    std::size_t all = 0;
    const std::size_t drawn = DrawnTriangles(all);
    ASSERT_EQ(all, 30u * 12);
    // Backs and bottoms face away from every box; the middle column shows neither side (the
    // camera is between them), the outer ones their inner side only. Two triangles a face.
    EXPECT_EQ(drawn, all - 10 * 4 * 2 - 20 * 3 * 2);
}

// Where the bend moves the batch, a face turned away may come round: all of it is drawn.
TEST_F(StaticFacingTest, BentWorldBeyondItsBiasDrawsEverything) {
    RenderSettings::SetWorldBend(Vector4(0.5f, 0.5f, 5, 5));
    Build();
    std::size_t all = 0;
    EXPECT_EQ(DrawnTriangles(all), all);
    RenderSettings::SetWorldBend(Vector4(0.5f, 0.5f, 100, 100));  // the bend starts past the row
    EXPECT_LT(DrawnTriangles(all), all);
}

TEST_F(StaticFacingTest, MirroredParentDrawsEverything) {
    Build(Vector3(-1, 1, 1));
    std::size_t all = 0;
    EXPECT_EQ(DrawnTriangles(all), all);
}

TEST_F(StaticFacingTest, TwoSidedMaterialDrawsEverything) {
    grey = Material::Create("Transparent", Color(1, 1, 1, 0.5f));
    Build();
    std::size_t all = 0;
    EXPECT_EQ(DrawnTriangles(all), all);
}

namespace {

// The mean distance along the street (z) of the triangles in the first and the second half
// of what is drawn, in drawing order.
std::pair<float, float> HalvesAlongStreet(const Mesh& m, const std::vector<IndexRange>& ranges) {
    std::vector<float> along;
    for (const IndexRange& r : ranges) {
        for (std::uint32_t i = r.first; i + 2 < r.first + r.count; i += 3) {
            along.push_back((m.positions[m.indices[i]].z + m.positions[m.indices[i + 1]].z +
                             m.positions[m.indices[i + 2]].z) / 3);
        }
    }
    const std::size_t half = along.size() / 2;
    float first = 0, second = 0;
    for (std::size_t k = 0; k < along.size(); ++k)
        (k < half ? first : second) += along[k];
    return {first / std::max<std::size_t>(half, 1), second / std::max<std::size_t>(along.size() - half, 1)};
}

}  // namespace

// A long street is drawn from the eye's end outwards, whichever end the eye is at.
TEST(FacingRangesTest, ALongStreetIsDrawnNearestFirst) {
    std::vector<Mesh> shapes;
    std::vector<MeshPart> parts;
    shapes.reserve(300);
    for (int i = 0; i < 300; ++i) {
        shapes.push_back(Meshes::Box(Vector3(1.8f, 1, 1.8f), Color()));
        parts.push_back({nullptr, glm::translate(Matrix4(1.0f), Vector3((i % 6 - 2.5f) * 2, -0.5f, i / 6 * 2.0f)), {}});
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i].mesh = &shapes[i];
    Mesh m = Meshes::Merge(parts);
    FacingRanges facing;
    facing.Build(m);
    const auto [nearFirst, farLater] = HalvesAlongStreet(m, facing.Facing(Vector3(0, 5, -7)));
    EXPECT_LT(nearFirst + 20, farLater);
    const auto [backFirst, frontLater] = HalvesAlongStreet(m, facing.Facing(Vector3(0, 5, 110)));
    EXPECT_GT(backFirst, frontLater + 20);
    // From the middle, the middle comes first.
    const std::vector<IndexRange>& middle = facing.Facing(Vector3(0, 5, 50));
    ASSERT_FALSE(middle.empty());
    const IndexRange& first = middle.front().first == 0 && middle.size() > 1 ? middle[1] : middle[0];
    const float z = m.positions[m.indices[first.first]].z;
    EXPECT_NEAR(z, 50, 15);
}
