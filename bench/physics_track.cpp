#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Streams the track towards the hero, as the game does every fixed step.
class Stream : public Component {
public:
    void FixedUpdate() override {
        Vector3 p = transform().localPosition();
        p.z -= 0.3f;
        if (p.z < -300)
            p.z += 300;  // loops, like a recycled segment
        transform().SetLocalPosition(p);
    }
};

// 600 static boxes and 100 static triggers on a track root, one falling body.
void BuildTrack(Scene& scene) {
    GameObject* track = scene.CreateGameObject("Track");
    track->AddComponent<Stream>();
    for (int i = 0; i < 600; ++i) {
        GameObject* segment = scene.CreateGameObject("Box", track);
        const int lane = i % 3 - 1;
        segment->transform().SetLocalPosition(Vector3(lane * 2.5f, -0.5f, (i / 3) * 3.0f));
        segment->AddComponent<BoxCollider>()->SetSize(Vector3(2.4f, 1, 2.9f));
    }
    for (int i = 0; i < 100; ++i) {
        GameObject* coin = scene.CreateGameObject("Coin", track);
        coin->transform().SetLocalPosition(Vector3((i % 3 - 1) * 2.5f, 1, i * 6.0f));
        auto* sphere = coin->AddComponent<SphereCollider>();
        sphere->SetRadius(0.4f);
        sphere->SetIsTrigger(true);
    }
    GameObject* hero = scene.CreateGameObject("Hero");
    hero->transform().SetLocalPosition(Vector3(0, 3, 0));
    hero->AddComponent<BoxCollider>();
    auto* body = hero->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                         RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotation);
}

}  // namespace

// The track root moves every step: the cost of one frame with one fixed step.
static void BM_PhysicsTrackStep(benchmark::State& state) {
    Scene scene;
    BuildTrack(scene);
    scene.Step(Time::fixedDeltaTime());
    for (auto _ : state) {
        scene.Step(Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_PhysicsTrackStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The track moves, then a ground probe casts six rays down: the first ray pays for following
// the moved track, the others reuse it.
static void BM_PhysicsGroundProbeAfterMove(benchmark::State& state) {
    Scene scene;
    BuildTrack(scene);
    scene.Step(Time::fixedDeltaTime());
    Transform& track = scene.Find("Track")->transform();
    float z = 0;
    for (auto _ : state) {
        z = z < -200 ? 0 : z - 0.3f;
        track.SetLocalPosition(Vector3(0, 0, z));
        for (int i = 0; i < 6; ++i) {
            RaycastHit hit;
            benchmark::DoNotOptimize(Physics::Raycast(Vector3(0, 10 - i, 0), Vector3(0, -1, 0),
                                                      Physics::kInfinity, LayerMask::kEverything,
                                                      &hit));
        }
    }
}
BENCHMARK(BM_PhysicsGroundProbeAfterMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// 8,000 static boxes in a grid under a few parents, one moving obstacle among them and one body.
struct LargeTrack {
    Scene scene;
    Transform* obstacle = nullptr;

    LargeTrack() {
        for (int row = 0; row < 80; ++row) {
            GameObject* parent = scene.CreateGameObject("Row");
            parent->transform().SetLocalPosition(Vector3(0, 0, row * 3.0f));
            for (int i = 0; i < 100; ++i) {
                GameObject* o = scene.CreateGameObject("Tile", parent);
                o->transform().SetLocalPosition(Vector3((i - 50) * 2.5f, -0.5f, 0));
                o->AddComponent<BoxCollider>()->SetSize(Vector3(2.4f, 1, 2.9f));
            }
        }
        obstacle = &scene.Find("Tile")->transform();
        GameObject* hero = scene.CreateGameObject("Hero");
        hero->transform().SetLocalPosition(Vector3(0, 3, 0));
        hero->AddComponent<BoxCollider>();
        hero->AddComponent<Rigidbody>();
        scene.Step(Time::fixedDeltaTime());
    }
};

}  // namespace

// 20 rays, each after one transform write (the obstacle moves a little), among 8,000 colliders.
static void BM_PhysicsRaysAfterWrites8000(benchmark::State& state) {
    LargeTrack track;
    float x = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            x = x > 1 ? 0 : x + 0.01f;
            track.obstacle->SetLocalPosition(Vector3(-125 + x, -0.5f, 0));
            RaycastHit hit;
            benchmark::DoNotOptimize(Physics::Raycast(Vector3(i * 0.5f, 10, i * 3.0f),
                                                      Vector3(0, -1, 0), Physics::kInfinity,
                                                      LayerMask::kEverything, &hit));
        }
    }
}
BENCHMARK(BM_PhysicsRaysAfterWrites8000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Bringing the world up to date when none of 8,000 static colliders moved.
static void BM_PhysicsSyncStill8000(benchmark::State& state) {
    LargeTrack track;
    auto& world = track.scene.Service<PhysicsWorld>();
    for (auto _ : state)
        world.SyncTransforms();
}
BENCHMARK(BM_PhysicsSyncStill8000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame with one fixed step among 8,000 static colliders that stay where they are.
static void BM_PhysicsStepStill8000(benchmark::State& state) {
    LargeTrack track;
    for (auto _ : state)
        track.scene.Step(Time::fixedDeltaTime());
}
BENCHMARK(BM_PhysicsStepStill8000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The physics world's own part of one fixed step among 8,000 still static colliders: sync,
// simulation and contacts, without the scene's component calls.
static void BM_PhysicsWorldStepStill8000(benchmark::State& state) {
    LargeTrack track;
    auto& world = track.scene.Service<PhysicsWorld>();
    for (auto _ : state)
        world.FixedStep(Time::fixedDeltaTime());
}
BENCHMARK(BM_PhysicsWorldStepStill8000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

namespace {

// Counts the callbacks it hears.
class Counter : public Component {
public:
    int heard = 0;
    void OnTriggerEnter(const OtherCollider&) override { ++heard; }
    void OnTriggerExit(const OtherCollider&) override { ++heard; }
};

}  // namespace

// Twenty kinematic sweepers pass over a row of 200 trigger coins: each step brings enters and
// exits, each heard by a component on both sides.
static void BM_PhysicsTriggerChurn(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 200; ++i) {
        GameObject* coin = scene.CreateGameObject("Coin");
        coin->transform().SetLocalPosition(Vector3(i * 1.0f, 0, 0));
        auto* sphere = coin->AddComponent<SphereCollider>();
        sphere->SetRadius(0.3f);
        sphere->SetIsTrigger(true);
        coin->AddComponent<Counter>();
    }
    std::vector<Transform*> sweepers;
    for (int i = 0; i < 20; ++i) {
        GameObject* s = scene.CreateGameObject("Sweeper");
        s->transform().SetLocalPosition(Vector3(i * 10.0f, 0, 0));
        s->AddComponent<Rigidbody>()->SetIsKinematic(true);
        s->AddComponent<SphereCollider>()->SetRadius(0.2f);
        s->AddComponent<Counter>();
        sweepers.push_back(&s->transform());
    }
    auto& world = scene.Service<PhysicsWorld>();
    int step = 0;
    for (auto _ : state) {
        const float dx = (step++ / 40) % 2 ? -0.25f : 0.25f;
        for (Transform* s : sweepers)
            s->Translate(Vector3(dx, 0, 0));
        world.FixedStep(Time::fixedDeltaTime());
    }
}
BENCHMARK(BM_PhysicsTriggerChurn)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
