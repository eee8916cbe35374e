/*
 * Checks what raycasts and sphere overlaps find, and that they see a collider's present state
 * without waiting for a physics step. The first tests place a few shapes at known coordinates and
 * compare hits with positions worked out by hand. The last test builds a fresh world of several
 * hundred colliders for each case, changes one of them, and asks both kinds of query at its new
 * and old places. Queries run before a change matter as much as those after it, because they give
 * the world an earlier state that could go stale.
 */
#include "PhysicsFixture.h"

namespace physics_test {

class QueryTest : public PhysicsTest {
protected:
    // Three boxes stacked on the ground: tops at y = 1, 2 and 3.
    void Stack() {
        // Boxes are placed by their centres, so a height of 1 at y = 0.5 spans 0 to 1, and the
        // next box starts exactly where this one ends.
        StaticBox("Bottom", Vector3(0, 0.5f, 0), Vector3(2, 1, 2));
        StaticBox("Middle", Vector3(0, 1.5f, 0), Vector3(2, 1, 2));
        top = StaticBox("Top", Vector3(0, 2.5f, 0), Vector3(2, 1, 2));
    }
    // Null until Stack() has run, so a test must call that before using it.
    BoxCollider* top = nullptr;
};

TEST_F(QueryTest, RaycastDownFromAboveAStackHitsTheTopSurface) {
    Stack();
    RaycastHit hit;
    // The ray is off the box's axis but still within its half width of 1. From y = 10 down to the
    // top face at 3 is a distance of 7.
    ASSERT_TRUE(Physics::Raycast(Vector3(0.3f, 10, 0.2f), Vector3(0, -1, 0), Physics::kInfinity,
                                 LayerMask::kEverything, &hit));
    EXPECT_EQ(hit.collider, top);
    EXPECT_EQ(hit.gameObject()->name, "Top");
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-5f);
    EXPECT_NEAR(hit.distance, 7.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
}

TEST_F(QueryTest, RaycastRespectsDistanceLayersTriggersAndUnlimitedReach) {
    Stack();
    const int terrain = LayerMask::AddLayer("TKW-Terrain");
    const int barrier = LayerMask::AddLayer("TKW-Barrier");
    // The other two boxes stay on the default layer, so a mask without the barrier bit passes
    // through this one and reaches Middle at y = 2.
    top->gameObject().SetLayer(barrier);
    // Spans y 5.5 to 6.5, above the stack, so it is the nearest hit for a downward ray whenever
    // triggers are included.
    BoxCollider* cloud = StaticBox("Cloud", Vector3(0, 6, 0), Vector3(2, 1, 2));
    cloud->SetIsTrigger(true);
    struct Case {
        const char* what;
        Vector3 origin;
        float maxDistance;
        std::uint32_t mask;
        QueryTriggerInteraction triggers;
        const char* expected;  // nullptr: no hit
        float expectedY;
    };
    const std::uint32_t all = LayerMask::kEverything;
    // From y = 10, a reach of 6.5 ends at 3.5, short of the top face at 3, while 7.01 ends at
    // 2.99, just past it. A ray starting at 2.9 is already inside Top, which is not reported, so
    // the first hit is Middle. The terrain layer exists but holds no object.
    const Case cases[] = {
        {"too short", Vector3(0, 10, 0), 6.5f, all, QueryTriggerInteraction::Ignore, nullptr, 0},
        {"just long enough", Vector3(0, 10, 0), 7.01f, all, QueryTriggerInteraction::Ignore, "Top",
         3},
        {"masked past the barrier", Vector3(0, 10, 0), Physics::kInfinity,
         ~LayerMask::GetMask({"TKW-Barrier"}), QueryTriggerInteraction::Ignore, "Middle", 2},
        {"only terrain", Vector3(0, 10, 0), Physics::kInfinity, LayerMask::Bit(terrain),
         QueryTriggerInteraction::Ignore, nullptr, 0},
        {"triggers asked for", Vector3(0, 10, 0), Physics::kInfinity, all,
         QueryTriggerInteraction::Collide, "Cloud", 6.5f},
        {"from far above", Vector3(0, 50000, 0), Physics::kInfinity, all,
         QueryTriggerInteraction::Ignore, "Top", 3},
        {"from inside the top box", Vector3(0, 2.9f, 0), Physics::kInfinity, all,
         QueryTriggerInteraction::Ignore, "Middle", 2},
        {"beside the stack", Vector3(5, 10, 0), Physics::kInfinity, all,
         QueryTriggerInteraction::Ignore, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // The direction has length 2 on purpose: the maximum distance counts in world units, not
        // in multiples of the direction. Otherwise the reach of 6.5 would become 13 and the "too
        // short" case would hit.
        const bool got =
            Physics::Raycast(c.origin, Vector3(0, -2, 0), c.maxDistance, c.mask, &hit, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr);
        if (!got)
            continue;
        EXPECT_EQ(hit.gameObject()->name, c.expected);
        // Floats near 50000 are about 0.004 apart, coarser than this tolerance, so the case from
        // far above also tests the precision of the hit point.
        EXPECT_NEAR(hit.point.y, c.expectedY, 1e-3f);
    }
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
    Stack();
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    // This ray runs level at half the height of Bottom, above the ground's top at y = 0 and below
    // Middle, so one name is expected.
    const auto hits = Physics::RaycastAll(Vector3(-5, 0.5f, 0), Vector3(1, 0, 0));
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(h.gameObject()->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bottom"}));
    const auto down = Physics::RaycastAll(Vector3(0, 10, 0), Vector3(0, -1, 0));
    // Only entries from outside count, so a stack of touching boxes shows just its top.
    ASSERT_FALSE(down.empty());
    EXPECT_EQ(down.front().gameObject()->name, "Top");
    // Comparing neighbours is enough to prove the whole list is sorted; equal distances are
    // allowed.
    for (std::size_t i = 1; i < down.size(); ++i) {
        EXPECT_LE(down[i - 1].distance, down[i].distance);
    }
}

TEST_F(QueryTest, RaycastHitsSpheresCapsulesAndTurnedBoxesWhereTheyAre) {
    GameObject* ball = scene.CreateGameObject("Ball");
    ball->transform().SetLocalPosition(Vector3(0, 0, 10));
    ball->AddComponent<SphereCollider>()->SetRadius(1.5f);
    GameObject* pill = scene.CreateGameObject("Pill");
    pill->transform().SetLocalPosition(Vector3(5, 0, 10));
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->SetDirection(CapsuleCollider::Axis::z);  // 4 long along z: ends at z = 8 and 12
    capsule->SetHeight(4);
    capsule->SetRadius(0.5f);
    BoxCollider* turned = StaticBox("Turned", Vector3(10, 0, 10), Vector3(2, 2, 2));
    turned->transform().SetLocalEulerAngles(Vector3(0, 45, 0));  // a corner points at the ray
    BoxCollider* scaled = StaticBox("Scaled", Vector3(15, 0, 10), Vector3(1));
    scaled->transform().SetLocalScale(Vector3(1, 1, 4));  // front face at z = 8
    scaled->SetCenter(Vector3(0, 0, 0.25f));              // moved 1 unit back after scaling
    struct Case {
        float x;
        const char* expected;
        float expectedZ;
    };
    // Each expected z is where the surface first meets the ray. The ball gives 10 - 1.5 = 8.5. The
    // turned box has half sides of 1, so its corner lies sqrt(2) in front of its centre. The
    // scaled box is 4 deep around z = 10 + 0.25 * 4 = 11, so its face is at 9.
    const Case cases[] = {
        {0, "Ball", 8.5f},
        {5, "Pill", 8.0f},
        {10, "Turned", 10 - std::sqrt(2.0f)},
        {15, "Scaled", 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Vector3(c.x, 0, 0), Vector3(0, 0, 1), Physics::kInfinity,
                                     LayerMask::kEverything, &hit));
        EXPECT_EQ(hit.gameObject()->name, c.expected);
        EXPECT_NEAR(hit.point.z, c.expectedZ, 1e-4f);
        // The rays start at z = 0 and run along z, so distance and hit coordinate are the same
        // number.
        EXPECT_NEAR(hit.distance, c.expectedZ, 1e-4f);
    }
}

TEST_F(QueryTest, QueriesFollowMovedAndDeactivatedCollidersWithoutAStep) {
    GameObject* track = scene.CreateGameObject("Track");
    BoxCollider* block = StaticBox("Block", Vector3(0, 0, 5), Vector3(1), track);
    // One step lets the world take in the block at z = 5 first; what follows changes it with no
    // further step.
    Steps(1);
    // The block is a child, so its world z becomes 5 - 3 = 2, which is where the rays below are
    // aimed.
    track->transform().SetLocalPosition(Vector3(0, 0, -3));  // the track streams past
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 5, 2), Vector3(0, -1, 0), Physics::kInfinity,
                                 LayerMask::kEverything, &hit));
    EXPECT_EQ(hit.collider, block);
    block->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 5, 2), Vector3(0, -1, 0)));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0, 0, 2), 1).empty());
    block->gameObject().SetActive(true);
    // Passing true keeps the world pose, so the block stays at z = 2 and the track's later move to
    // 100 must not carry it along.
    block->transform().SetParent(nullptr, true);
    track->transform().SetLocalPosition(Vector3(0, 0, 100));
    EXPECT_TRUE(Physics::Raycast(Vector3(0, 5, 2), Vector3(0, -1, 0)));
}

TEST_F(QueryTest, QueriesSeeNewSizesAndLayersAtOnce) {
    Stack();
    RaycastHit hit;
    // Asked before the resize so that the old top at y = 3 has been seen by a query; the next one
    // must not answer from it.
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), Physics::kInfinity,
                                 LayerMask::kEverything, &hit));
    top->SetSize(Vector3(2, 3, 2));  // now reaches up to y = 4
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), Physics::kInfinity,
                                 LayerMask::kEverything, &hit));
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-5f);
    // The enlarged box spans y 1 to 4 and covers Middle's upper face. Middle is found only because
    // the mask holds bit 0 and Top has just left that layer.
    top->gameObject().SetLayer(LayerMask::AddLayer("TKW-Night"));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), Physics::kInfinity,
                                 LayerMask::Bit(0), &hit));
    EXPECT_EQ(hit.gameObject()->name, "Middle");
}

TEST_F(QueryTest, BadRaysHitNothing) {
    Stack();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The stack lies under these rays, so a false result comes from the bad input and not from an
    // empty scene. NaN needs its own cases because it compares false with everything, so a plain
    // test for negative values lets it through.
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, nan, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(nan), Vector3(0, -1, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), -1));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), nan));
    // Bottom touches the origin, so an empty result here is due to the radius.
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0), -1).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0), nan).empty());
}

TEST_F(QueryTest, OverlapSphereFindsExactlyTheCollidersWithinTheRadius) {
    // Around a sphere of radius 2 at the origin, each shape just inside or just outside.
    StaticBox("BoxIn", Vector3(2.45f, 0, 0), Vector3(1));          // near face at 1.95
    StaticBox("BoxOut", Vector3(-2.55f, 0, 0), Vector3(1));        // near face at 2.05
    // The nearest edge is at x = y = 1.45, and 1.45 * sqrt(2) is about 2.05. Each axis alone is
    // within 2, so a test against the sphere's bounding box would wrongly accept it.
    StaticBox("CornerOut", Vector3(1.95f, 1.95f, 0), Vector3(1));  // corner at 2.05
    GameObject* ballIn = scene.CreateGameObject("BallIn");
    ballIn->transform().SetLocalPosition(Vector3(0, 2.45f, 0));
    ballIn->AddComponent<SphereCollider>();  // radius 0.5, nearest point at 1.95
    GameObject* ballOut = scene.CreateGameObject("BallOut");
    ballOut->transform().SetLocalPosition(Vector3(0, -2.55f, 0));
    ballOut->AddComponent<SphereCollider>();
    GameObject* pill = scene.CreateGameObject("PillIn");
    pill->transform().SetLocalPosition(Vector3(0, 0, 2.95f));
    pill->AddComponent<CapsuleCollider>()->SetDirection(CapsuleCollider::Axis::z);  // tip at 1.95
    BoxCollider* trigger = StaticBox("TriggerIn", Vector3(0, 0, -2.4f), Vector3(1));
    trigger->SetIsTrigger(true);
    // Spans 0 to 1 on every axis and so touches the sphere's centre; being inactive is what keeps
    // it out of the results.
    BoxCollider* hidden = StaticBox("HiddenIn", Vector3(0.5f, 0.5f, 0.5f), Vector3(1));
    hidden->gameObject().SetActive(false);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found)
            out.push_back(c->gameObject().name);
        return out;
    };
    // The lists are compared in order, and the expected order is that of creation. Without a
    // trigger argument the overlap includes triggers, so TriggerIn drops out only when they are
    // ignored.
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0), 2)),
              (std::vector<std::string>{"BoxIn", "BallIn", "PillIn", "TriggerIn"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vector3(0), 2, LayerMask::kEverything,
                                           QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"BoxIn", "BallIn", "PillIn"}));
    EXPECT_TRUE(Physics::OverlapSphere(Vector3(0), 2, LayerMask::Bit(5)).empty());
}

}  // namespace physics_test

namespace physics_test {

// Among many colliders, queries must find a changed one where it is now, whatever changed it,
// and never where it was.
struct ManyColliders {
    // Does its own resets because it is a plain struct and not a test fixture, which lets one test
    // build a new world per case.
    ManyColliders() {
        LayerMask::ResetNames();
        Physics::ResetLayerCollisions();
        // The Physics queries take no scene argument, so this one is made current before they are
        // used.
        scene.MakeCurrent();
        GameObject* track = scene.CreateGameObject("Track");
        // Lays 20 by 20 tiles 3 apart: i = 21 lands at x = 3, z = 3. Their tops are at y = -0.5,
        // well below the mover at y = 5.
        for (int i = 0; i < 400; ++i) {
            Box("Tile", Vector3((i % 20) * 3.0f, -1, (i / 20) * 3.0f), Vector3(2.5f, 1, 2.5f),
                track);
        }
        holder = scene.CreateGameObject("Holder");
        holder->transform().SetLocalPosition(Vector3(0, 5, 0));
        mover = Box("Mover", Vector3(0), Vector3(1), holder);
        // The step and the ray come last, so every case changes a collider that the world and its
        // queries already know.
        Steps(1);
        (void)Physics::Raycast(Vector3(0, 50, 0), Vector3(0, -1, 0));  // builds the tree
    }
    // The position is local to the parent: the mover is given zero and so sits at its holder's
    // place.
    BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size, GameObject* parent) {
        GameObject* o = scene.CreateGameObject(name, parent);
        o->transform().SetLocalPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(Time::fixedDeltaTime());
    }

    // Names what a ray straight down and a small sphere find at p, above the tiles.
    std::string FoundAt(const Vector3& p) {
        RaycastHit hit;
        // The ray starts 20 above p and stops 0.1 above it. That reaches the top of a unit box
        // centred on p, 0.5 above, but not the tiles underneath.
        const bool rayHit = Physics::Raycast(Vector3(p.x, p.y + 20, p.z), Vector3(0, -1, 0), 19.9f,
                                             LayerMask::kEverything, &hit);
        const auto near = Physics::OverlapSphere(p, 0.05f);
        const std::string byRay = rayHit ? hit.gameObject()->name : "-";
        const std::string bySphere = near.empty() ? "-" : near.front()->gameObject().name;
        // A disagreement returns both names, such as "Mover/-", so a failure shows which of the
        // two queries went wrong.
        return byRay == bySphere ? byRay : byRay + "/" + bySphere;
    }

    Scene scene;
    GameObject* holder = nullptr;
    BoxCollider* mover = nullptr;
};

TEST(ChangedAmongMany, QueriesFindAChangedColliderWhereItIsNow) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas can capture nothing and reach the world through
        // their argument.
        Vector3 (*change)(ManyColliders&);  // returns where the mover is now
    };
    const Case cases[] = {
        {"moved a little, many times",
         [](ManyColliders& t) {
             // Moves of 0.4 are shorter than the box is wide, so old and new places overlap.
             // Asking after each one catches small errors that add up over the 16 units.
             for (int i = 1; i <= 40; ++i) {
                 t.mover->transform().SetLocalPosition(Vector3(0.4f * i, 0, 0));
                 EXPECT_EQ(t.FoundAt(Vector3(0.4f * i, 5, 0)), "Mover") << i;
             }
             return Vector3(16, 5, 0);
         }},
        {"teleported far",
         [](ManyColliders& t) {
             t.mover->transform().SetLocalPosition(Vector3(40, 0, 30));
             return Vector3(40, 5, 30);
         }},
        {"its parent moved",
         [](ManyColliders& t) {
             t.holder->transform().SetLocalPosition(Vector3(7, 5, 9));
             return Vector3(7, 5, 9);
         }},
        {"re-parented keeping its local pose",
         [](ManyColliders& t) {
             GameObject* other = t.scene.CreateGameObject("Other");
             other->transform().SetLocalPosition(Vector3(20, 6, 20));
             // Passing false keeps the local position of zero, so the mover jumps to its new
             // parent's place.
             t.mover->transform().SetParent(&other->transform(), false);
             return Vector3(20, 6, 20);
         }},
        {"its centre moved",
         [](ManyColliders& t) {
             // The transform stays where it is; just the collider's shape shifts by 10.
             t.mover->SetCenter(Vector3(10, 0, 0));
             return Vector3(10, 5, 0);
         }},
        {"its parent scaled",
         [](ManyColliders& t) {
             // The query between the two changes makes the world take in the new centre, leaving
             // the parent's scale as the one change to notice. That scale turns the offset of 2
             // into 8.
             t.mover->SetCenter(Vector3(2, 0, 0));
             (void)t.FoundAt(Vector3(2, 5, 0));
             t.holder->transform().SetLocalScale(Vector3(4, 1, 1));
             return Vector3(8, 5, 0);
         }},
        {"carried by a falling body, then left where it stopped",
         [](ManyColliders& t) {
             t.holder->transform().SetLocalPosition(Vector3(30, 5, 30));
             // The body sits on the holder while the collider is on its child, so the simulation
             // moves the mover through its parent.
             auto* body = t.holder->AddComponent<Rigidbody>();
             t.Steps(100);  // falls onto the tiles, its box resting on their tops at y = -0.5
             const Vector3 at = t.mover->transform().position();
             EXPECT_NEAR(at.y, 0.0f, 0.05f);
             // With the body gone nothing drives the collider any more, yet queries must still
             // find it where the fall ended and not where it began.
             t.scene.Destroy(body);
             t.Steps(1);
             return at;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ManyColliders t;
        // Confirms the starting state, without which finding nothing there later would prove
        // nothing.
        ASSERT_EQ(t.FoundAt(Vector3(0, 5, 0)), "Mover");
        const Vector3 now = c.change(t);
        EXPECT_EQ(t.FoundAt(now), "Mover");
        // The old place is checked only if the mover went further than its own width of 1, since a
        // nearer one could still cover it.
        if (glm::length(now - Vector3(0, 5, 0)) > 1) {
            EXPECT_EQ(t.FoundAt(Vector3(0, 5, 0)), "-") << "found where it was";
        }
    }
}

}  // namespace physics_test
