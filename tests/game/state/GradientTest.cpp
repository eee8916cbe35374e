/*
 * Checks the colour gradient laid over text vertices, first as plain arithmetic and then on small
 * meshes. Blend turns a coordinate into a clamped fraction of the mesh's extent, and ModifyMesh
 * recolours the vertices in place between the two end colours. Flat and empty meshes are covered
 * because they have no extent to divide by.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/Gradient.h"

namespace {

using engine::Color;
using engine::Vertex2D;
using game::Gradient;

TEST(Gradient, BlendAcrossTheExtentLessTheOffsetClamped) {
    struct Case {
        float coordinate, lowest, highest, offset, expected;
    };
    // The fraction is (coordinate - lowest) / (highest - lowest) - offset, held to 0..1: 5 in
    // 0..10 less 0.2 gives 0.3, and 1 less 0.5 gives -0.4, held at 0. With no extent the result is
    // 0 whatever the offset.
    const Case cases[] = {
        {0, 0, 10, 0, 0},       {10, 0, 10, 0, 1},   {5, 0, 10, 0, 0.5f},
        {5, 0, 10, 0.2f, 0.3f}, {1, 0, 10, 0.5f, 0}, {10, 0, 10, -0.5f, 1},
        {3, 3, 3, 0, 0},        {3, 3, 3, -0.5f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Gradient::Blend(c.coordinate, c.lowest, c.highest, c.offset), c.expected, 1e-6)
            << c.coordinate << " in " << c.lowest << ".." << c.highest << " less " << c.offset;
    }
}

class GradientMesh : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        gradient = scene.CreateGameObject("Text")->AddComponent<Gradient>();
        // Both ends have red and alpha 1, so green alone tells the blend: 1 at the start colour, 0
        // at the end colour.
        gradient->StartColor = Color(1, 1, 1, 1);
        gradient->EndColor = Color(1, 0, 0, 1);
    }
    static Vertex2D At(float x, float y) { return {{x, y}, {0, 0}, Color(0, 0, 1, 0.5f)}; }

    engine::Scene scene;
    Gradient* gradient = nullptr;
};

TEST_F(GradientMesh, VerticalPutsTheEndColourAtTheBottomOfTheWindow) {
    // Window pixels grow downwards: y 40 is the bottom edge.
    std::vector<Vertex2D> v = {At(0, 10), At(0, 40), At(0, 25)};
    gradient->ModifyMesh(v);
    EXPECT_FLOAT_EQ(v[1].color.g, 0);  // bottom: the end colour
    EXPECT_FLOAT_EQ(v[0].color.g, 1);  // top: the start colour
    EXPECT_NEAR(v[2].color.g, 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(v[2].color.a, 1) << "the glyphs' own colours are replaced";
}

TEST_F(GradientMesh, HorizontalPutsTheEndColourAtTheLeft) {
    gradient->GradientType = Gradient::Type::Horizontal;
    std::vector<Vertex2D> v = {At(100, 0), At(20, 0)};
    gradient->ModifyMesh(v);
    EXPECT_FLOAT_EQ(v[1].color.g, 0);
    EXPECT_FLOAT_EQ(v[0].color.g, 1);
}

TEST_F(GradientMesh, AFlatTextTakesTheEndColourNotNaN) {
    std::vector<Vertex2D> v = {At(0, 12), At(30, 12)};
    gradient->ModifyMesh(v);
    for (const Vertex2D& vertex : v) {
        EXPECT_FALSE(std::isnan(vertex.color.g));
        EXPECT_FLOAT_EQ(vertex.color.g, 0);
        EXPECT_FLOAT_EQ(vertex.color.r, 1);
    }
    // An empty mesh has no lowest or highest vertex, so it must come back untouched.
    std::vector<Vertex2D> none;
    gradient->ModifyMesh(none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
