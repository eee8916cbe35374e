#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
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

}  // namespace

// 600 static boxes and 100 static triggers on a track root that moves every step, one falling
// body: the cost of one frame with one fixed step.
static void BM_PhysicsTrackStep(benchmark::State& state) {
    Scene scene;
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
    scene.Step(Time::fixedDeltaTime());
    for (auto _ : state) {
        scene.Step(Time::fixedDeltaTime());
    }
    benchmark::DoNotOptimize(hero->transform().position());
}
BENCHMARK(BM_PhysicsTrackStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
