/*
 * Checks the table of layer names and the bounds that colliders report, then shows that zero,
 * negative and NaN sizes leave a simulation running. The fixture's constructor resets the names
 * before every test, so slot numbers can be predicted. Bounds are read straight after the setters;
 * stepping is needed just for the falling body.
 */
#include "PhysicsFixture.h"

namespace physics_test {

using LayerAndBoundsTest = PhysicsTest;

std::string Name(const char* stem, int i) {
    std::string name = stem;
    name += std::to_string(i);
    return name;
}

TEST_F(LayerAndBoundsTest, LayersAreNamedOnceAndMasksBuiltFromNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    const int hero = LayerMask::AddLayer("TKW-Hero");
    const int barrier = LayerMask::AddLayer("TKW-Barrier");
    EXPECT_GE(hero, 8);
    EXPECT_NE(hero, barrier);
    EXPECT_EQ(LayerMask::AddLayer("TKW-Hero"), hero);
    EXPECT_EQ(LayerMask::NameToLayer("TKW-Barrier"), barrier);
    EXPECT_EQ(LayerMask::LayerToName(hero), "TKW-Hero");
    // A mask holds one bit per layer, so Default at index 0 gives 1u. An unknown name adds no bit
    // here, while looking it up by itself gives -1.
    EXPECT_EQ(LayerMask::GetMask({"TKW-Hero", "Default"}), (1u << hero) | 1u);
    EXPECT_EQ(LayerMask::GetMask({"No-Such-Layer"}), 0u);
    EXPECT_EQ(LayerMask::NameToLayer("No-Such-Layer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::AddLayer(""), -1);
    EXPECT_FALSE(LayerMask::SetLayerName(3, "TKW-Hero")) << "a name belongs to one layer";
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Far"));
}

TEST_F(LayerAndBoundsTest, AddingLayersStopsWhenAllAreTaken) {
    int last = 0;
    // L0 to L23 take slots 8 to 31, as new names start at 8. A name left over from another test
    // would shift this count.
    for (int i = 0; i < 24; ++i)
        last = LayerMask::AddLayer(Name("L", i));
    EXPECT_EQ(last, 31);
    EXPECT_EQ(LayerMask::AddLayer("OneTooMany"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("L0"), 8);
}

TEST_F(LayerAndBoundsTest, BoundsContainTheirSurfaceAndNothingBeyond) {
    // The second vector is the full size, so the box spans x 0 to 2, y 0 to 4 and z 0 to 6.
    const Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    struct Case {
        Vector3 p;
        bool inside;
    };
    const Case cases[] = {
        {Vector3(1, 2, 3), true},      {Vector3(0, 0, 0), true},       {Vector3(2, 4, 6), true},
        {Vector3(2.01f, 2, 3), false}, {Vector3(1, -0.01f, 3), false}, {Vector3(1, 2, 6.5f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.Contains(c.p), c.inside) << c.p.x << "," << c.p.y << "," << c.p.z;
    }
}

TEST_F(LayerAndBoundsTest, ColliderBoundsApplyCentreScaleAndTurn) {
    GameObject* parent = scene.CreateGameObject("Parent");
    parent->transform().SetLocalScale(Vector3(2, 1, 1));
    BoxCollider* box = StaticBox("Box", Vector3(1, 0, 0), Vector3(1, 2, 3), parent);
    box->SetCenter(Vector3(0, 1, 0));
    Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-5f);  // the parent's scale doubles the local x
    EXPECT_NEAR(b.center.y, 1, 1e-5f);
    EXPECT_NEAR(b.size().x, 2, 1e-5f);
    EXPECT_NEAR(b.size().y, 2, 1e-5f);
    EXPECT_NEAR(b.size().z, 3, 1e-5f);
    // Scale applies along the box's own axes (2 x 2 x 3), then the turn lays its z along x.
    box->transform().SetLocalEulerAngles(Vector3(0, 90, 0));
    b = box->bounds();
    EXPECT_NEAR(b.size().x, 3, 1e-4f);
    EXPECT_NEAR(b.size().z, 2, 1e-4f);

    GameObject* pill = scene.CreateGameObject("Pill");
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetHeight(3);
    capsule->SetRadius(0.5f);
    // The height includes both round ends, so the pill is 3 tall and twice its radius, 1, wide.
    EXPECT_NEAR(capsule->bounds().size().y, 3, 1e-5f);
    EXPECT_NEAR(capsule->bounds().size().x, 1, 1e-5f);
}

TEST_F(LayerAndBoundsTest, DegenerateSizesBecomeTinyShapesInsteadOfBreakingTheWorld) {
    // The slab has no height and is mirrored in y. The body, half a unit from centre to base, must
    // still stop on it at y = -0.5 + 0.5 = 0.
    BoxCollider* flat = StaticBox("Flat", Vector3(0, -0.5f, 0), Vector3(10, 0, 10));
    flat->transform().SetLocalScale(Vector3(1, -1, 1));
    StaticBox("Nan", Vector3(5, 5, 5), Vector3(std::numeric_limits<float>::quiet_NaN()));
    Rigidbody* body = BodyBox("Box", Vector3(0, 1, 0));
    Steps(60);
    EXPECT_TRUE(std::isfinite(body->transform().position().y));
    EXPECT_NEAR(body->transform().position().y, 0.0f, 0.05f) << "lands on the flat box";
}

}  // namespace physics_test
