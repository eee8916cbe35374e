#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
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
