/*
 * Checks positions, parenting, lookup by path and change tracking of transforms in small scenes.
 * World values are cached and worked out from the parent chain, so much of the code makes a change
 * somewhere up the chain and then compares the cached answer with one computed afresh. Two ways of
 * noticing a change are covered: a version number that grows with each write, and watchers that
 * are called once and then stay quiet until the transform is read again.
 */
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
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved by
    // (1, 2, 3), which gives (3, 2, 3).
    ExpectNear(child->transform().position(), Vector3(3, 2, 3));
    ExpectNear(child->transform().InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0));
    child->transform().SetPosition(Vector3(1, 2, 7));
    // The way back runs in reverse: the world offset (0, 0, 4) turns to (-4, 0, 0) and is halved
    // by the parent's scale.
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
    // With false the local position (1, 0, -10) is kept, so it becomes the world position once
    // there is no parent.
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
    // Only the state in the hierarchy changes; the object's own active flag is untouched, which is
    // why it comes back when unparented.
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
    // Each part of a path names a direct child, so the grandchild c is not found from a by its
    // name alone.
    EXPECT_EQ(a->transform().Find("c"), nullptr);
    a->transform().SetParent(&c->transform());
    // a would become its own ancestor, so the call leaves it a root.
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(Transform, VersionMovesOnEveryWriteToItOrAParentAndNeverOnReads) {
    Scene scene;
    GameObject* a = scene.CreateGameObject("a");
    GameObject* b = scene.CreateGameObject("b");
    GameObject* child = scene.CreateGameObject("child", b);
    GameObject* bystander = scene.CreateGameObject("bystander");
    Transform& t = b->transform();
    // The order matters: "parent" puts b under a, which "parent moves" needs for a write on a to
    // reach b, and "unparent" needs a parent to leave. In each entry x is b's transform and p is
    // a's.
    const std::pair<const char*, void (*)(Transform&, Transform&)> writes[] = {
        {"position", [](Transform& x, Transform&) { x.SetLocalPosition(Vector3(1, 2, 3)); }},
        {"rotation", [](Transform& x, Transform&) { x.SetLocalEulerAngles(Vector3(0, 30, 0)); }},
        {"scale", [](Transform& x, Transform&) { x.SetLocalScale(Vector3(2)); }},
        {"world position", [](Transform& x, Transform&) { x.SetPosition(Vector3(4, 0, 0)); }},
        {"parent", [](Transform& x, Transform& p) { x.SetParent(&p, false); }},
        {"parent moves", [](Transform&, Transform& p) { p.SetLocalPosition(Vector3(0, 5, 0)); }},
        {"unparent", [](Transform& x, Transform&) { x.SetParent(nullptr, false); }},
    };
    for (const auto& [what, write] : writes) {
        const std::uint64_t before = t.version();
        const std::uint64_t childBefore = child->transform().version();
        const std::uint64_t bystanderBefore = bystander->transform().version();
        write(t, a->transform());
        EXPECT_GT(t.version(), before) << what;
        EXPECT_GT(child->transform().version(), childBefore) << what;
        EXPECT_EQ(bystander->transform().version(), bystanderBefore) << what;
    }
    const std::uint64_t before = t.version();
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.localToWorldMatrix();
    EXPECT_EQ(t.version(), before);
}

namespace {

// World position worked out from the local values up the chain, without any cache.
Vector3 ChainPosition(const Transform& t) {
    Vector3 p(0);
    // Starting from zero, the first round gives the local position and each further one moves the
    // point into the next parent's space. A leaf at (0, 0, 2) under a middle at (1, 0, 0) and a
    // root at (0, 3, 0) goes through (0, 0, 2) and (1, 0, 2) to (1, 3, 2).
    for (const Transform* x = &t; x; x = x->parent())
        p = x->localPosition() + x->localRotation() * (x->localScale() * p);
    return p;
}

struct Heard : TransformWatcher {
    std::vector<Transform*> calls;
    // The argument is the transform being watched, even when the write was made on its parent.
    void OnTransformChanged(Transform& t) override { calls.push_back(&t); }
};

}  // namespace

TEST(Transform, CachedWorldValuesFollowEveryChangeUpTheChain) {
    struct Case {
        const char* what;
        void (*change)(Transform& root, Transform& middle, Transform& other);
    };
    const Case cases[] = {
        {"root moves",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalPosition({0, 3, 0});
         }},
        {"root turns",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalEulerAngles({0, 90, 0});
         }},
        {"middle scales",
         [](Transform&, Transform& m, Transform&) {
             // The leaf's offset lies along z, so stretching x leaves its position at (1, 0, 2),
             // yet the watcher must still hear of the change.
             m.SetLocalScale({2, 1, 1});
         }},
        {"middle re-parented keeping local",
         [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); }},
        {"middle unparented", [](Transform&, Transform& m, Transform&) { m.SetParent(nullptr); }},
        {"other moved after re-parenting",
         [](Transform&, Transform& m, Transform& o) {
             m.SetParent(&o, false);
             (void)m.position();
             // Reading middle has just refreshed it while the leaf below is still out of date, so
             // this move has to mark middle again. The leaf should end at (-4, 0, 2).
             o.SetLocalPosition({-5, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Transform& root = scene.CreateGameObject("root")->transform();
        Transform& middle = scene.CreateGameObject("middle", &root.gameObject())->transform();
        Transform& leaf = scene.CreateGameObject("leaf", &middle.gameObject())->transform();
        Transform& other = scene.CreateGameObject("other")->transform();
        other.SetLocalPosition({10, 0, 0});
        middle.SetLocalPosition({1, 0, 0});
        leaf.SetLocalPosition({0, 0, 2});
        (void)leaf.position();  // fills every cache on the chain
        // The read above matters: without filled caches, the change would have nothing to make
        // stale and the comparison would prove little.
        Heard heard;
        leaf.AddWatcher(&heard);
        c.change(root, middle, other);
        const Vector3 expected = ChainPosition(leaf);
        EXPECT_NEAR(glm::length(leaf.position() - expected), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(leaf.TransformPoint(Vector3(0)) - expected), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::length(leaf.InverseTransformPoint(expected)), 0.0f, 1e-4f);
        EXPECT_FALSE(heard.calls.empty());
        // The transform keeps a pointer to heard, which is destroyed before the scene, so it has
        // to be taken off first.
        leaf.RemoveWatcher(&heard);
    }
}

TEST(Transform, WatcherHearsOncePerChangeUntilItReadsAgain) {
    Scene scene;
    Transform& parent = scene.CreateGameObject("parent")->transform();
    Transform& t = scene.CreateGameObject("t", &parent.gameObject())->transform();
    Heard heard;
    t.AddWatcher(&heard);
    t.AddWatcher(&heard);  // once only
    (void)t.position();
    parent.SetLocalPosition({1, 0, 0});
    t.SetLocalPosition({0, 1, 0});  // not read in between: no second call
    EXPECT_EQ(heard.calls, std::vector<Transform*>{&t});
    (void)t.version();
    // Asking for the version counts as a read too, so this write is reported again.
    t.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(heard.calls.size(), 2u);
    t.RemoveWatcher(&heard);
    (void)t.position();
    t.SetLocalPosition({0, 3, 0});
    EXPECT_EQ(heard.calls.size(), 2u);
}
