/*
 * Checks that a Rigidbody and its colliders keep acting as one body when their make-up changes
 * while the scene runs: a child collider is squashed, a body is added to a resting box and removed
 * again, and a trigger child surrounds the solid one. Results are read from the heights at which
 * objects come to rest and from the full list of ContactLog lines, so that a superfluous exit or
 * enter fails the comparison.
 */
#include "PhysicsFixture.h"

namespace physics_test {

class BodyShapeTest : public PhysicsTest {
protected:
    // A hero-like object: the body on the root, its box collider on a child at local y 0.5.
    GameObject* Hero(const Vector3& at) {
        GameObject* hero = scene.CreateGameObject("Hero");
        hero->transform().SetLocalPosition(at);
        auto* body = hero->AddComponent<Rigidbody>();
        // Leaves only movement along y, so the resting height is not disturbed by drifting or
        // tipping.
        body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                             RigidbodyConstraints::FreezePositionZ |
                             RigidbodyConstraints::FreezeRotation);
        hero->AddComponent<ContactLog>();
        GameObject* collider = scene.CreateGameObject("MyCollider", hero);
        // Puts the bottom of the unit box at the hero's origin, so a hero standing on ground at
        // height 0 has y = 0.
        collider->transform().SetLocalPosition(Vector3(0, 0.5f, 0));
        collider->AddComponent<BoxCollider>();
        return hero;
    }
};

TEST_F(BodyShapeTest, SquashingTheBodyColliderKeepsItsGroundContact) {
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    GameObject* hero = Hero(Vector3(0, 0, 0));
    Transform& collider = *hero->transform().Find("MyCollider");
    Steps(10);
    // A roll: half as tall, centre half as high, so the bottom stays on the ground.
    collider.SetLocalScale(Vector3(1, 0.5f, 1));
    collider.SetLocalPosition(Vector3(0, 0.25f, 0));
    Steps(10);
    // Still the one enter: changing the collider's shape must not end the contact and start it
    // anew.
    EXPECT_EQ(hero->GetComponent<ContactLog>()->Lines(),
              (std::vector<std::string>{"enter Ground"}));
    // Queries see the squashed shape at once: its top is at 0.5.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), Physics::kInfinity,
                                 LayerMask::kEverything, &hit));
    EXPECT_EQ(hit.gameObject()->name, "MyCollider");
    EXPECT_NEAR(hit.point.y, 0.5f, 0.01f);
    collider.SetLocalScale(Vector3(1));
    collider.SetLocalPosition(Vector3(0, 0.5f, 0));
    Steps(10);
    EXPECT_EQ(hero->GetComponent<ContactLog>()->Lines(),
              (std::vector<std::string>{"enter Ground"}));
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.03f);
}

TEST_F(BodyShapeTest, ABodyAddedLaterTakesOverTheObjectsColliders) {
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    BoxCollider* box = StaticBox("Box", Vector3(0, 3, 0), Vector3(1));
    Steps(5);
    EXPECT_EQ(box->transform().position().y, 3.0f) << "a collider alone is static";
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    auto* body = box->gameObject().AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    // The box drops 2.5 units and rests with its centre half its height above the ground.
    Steps(100);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    // Without its body the box stays where it came to rest.
    scene.Destroy(body);
    Steps(20);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
    // Destroying the component must also take the body out of the physics world, while the object
    // itself lives on.
    EXPECT_EQ(scene.Service<PhysicsWorld>().bodyCount(), 0u);
}

TEST_F(BodyShapeTest, ATriggerChildMovesWithTheBodyAndNeverHoldsItUp) {
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    // Starts high enough that the trigger sphere touches nothing at first, so its enters are
    // logged during the fall.
    GameObject* hero = Hero(Vector3(0, 3, 0));
    GameObject* pickup = scene.CreateGameObject("Pickup", hero);
    auto* reach = pickup->AddComponent<SphereCollider>();
    reach->SetRadius(1.5f);  // reaches well below the body box
    reach->SetIsTrigger(true);
    BoxCollider* coin = StaticBox("Coin", Vector3(0, 0.5f, 1.6f), Vector3(0.5f));
    coin->SetIsTrigger(true);
    Steps(100);
    // Were the sphere solid, its radius would hold the hero up at 1.5.
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.03f);
    // The order follows the fall. The sphere meets the ground with the hero at 1.5. The coin's
    // nearest edge is at z 1.35 and y 0.75, which the sphere reaches at about 1.4. The box lands
    // last, at 0.
    EXPECT_EQ(
        hero->GetComponent<ContactLog>()->Lines(),
        (std::vector<std::string>{"trigger-enter Ground", "trigger-enter Coin", "enter Ground"}));
    EXPECT_NEAR(reach->WorldCenter().y, 0.0f, 0.03f);
}

}  // namespace physics_test
