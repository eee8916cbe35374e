#include <gtest/gtest.h>

#include "engine/core/Scene.h"

using namespace engine;

namespace {
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, WorldValuesComeFromTheParentChain) {
    Scene scene;
    GameObject* parent = scene.CreateGameObject("p");
    parent->transform().SetPosition(Vector3(1, 2, 3));
    parent->transform().SetEulerAngles(Vector3(0, 90, 0));
    parent->transform().SetLocalScale(Vector3(2));
    GameObject* child = scene.CreateGameObject("c", parent);
    child->transform().SetLocalPosition(Vector3(0, 0, 1));
    ExpectNear(child->transform().position(), Vector3(3, 2, 3));
    ExpectNear(child->transform().InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0));
    child->transform().SetPosition(Vector3(1, 2, 7));
    ExpectNear(child->transform().localPosition(), Vector3(-2, 0, 0));
}

TEST(Transform, SetParentKeepsWorldPoseOrLocalPose) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("a");
    a->transform().SetPosition(Vector3(0, 0, 10));
    GameObject* o = scene.CreateGameObject("o");
    o->transform().SetPosition(Vector3(1, 0, 0));
    o->transform().SetParent(&a->transform(), true);
    ExpectNear(o->transform().position(), Vector3(1, 0, 0));
    ExpectNear(o->transform().localPosition(), Vector3(1, 0, -10));
    o->transform().SetParent(nullptr, false);
    ExpectNear(o->transform().position(), Vector3(1, 0, -10));
    EXPECT_EQ(a->transform().childCount(), 0);
}

TEST(Transform, ReparentingUnderInactiveParentDeactivates) {
    Scene scene;
    GameObject* hidden = scene.CreateGameObject("hidden");
    hidden->SetActive(false);
    GameObject* o = scene.CreateGameObject("o");
    o->transform().SetParent(&hidden->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    o->transform().SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
}

TEST(Transform, FindByPathAndRefusesCycles) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b", a);
    GameObject* c = scene.CreateGameObject("c", b);
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
    EXPECT_EQ(a->transform().Find("c"), nullptr);
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(Transform, ChangeCountMovesOnEveryWriteAndNeverOnReads) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b");
    Transform& t = b->transform();
    const std::pair<const char*, void (*)(Transform&, Transform&)> writes[] = {
        {"position", [](Transform& x, Transform&) { x.SetLocalPosition(Vector3(1, 2, 3)); }},
        {"rotation", [](Transform& x, Transform&) { x.SetLocalEulerAngles(Vector3(0, 30, 0)); }},
        {"scale", [](Transform& x, Transform&) { x.SetLocalScale(Vector3(2)); }},
        {"world position", [](Transform& x, Transform&) { x.SetPosition(Vector3(4, 0, 0)); }},
        {"parent", [](Transform& x, Transform& p) { x.SetParent(&p, false); }},
        {"unparent", [](Transform& x, Transform&) { x.SetParent(nullptr, false); }},
    };
    for (const auto& [what, write] : writes) {
        const std::uint64_t before = Transform::changeCount();
        write(t, a->transform());
        EXPECT_GT(Transform::changeCount(), before) << what;
    }
    const std::uint64_t before = Transform::changeCount();
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.localToWorldMatrix();
    EXPECT_EQ(Transform::changeCount(), before);
}
