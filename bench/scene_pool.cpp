// Destroying subtrees and toggling pooled objects in a large scene.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 0.016f; }
};

// A segment-like tree: a root with four children, each with a light component.
GameObject* Segment(Scene& scene) {
    GameObject* root = scene.CreateGameObject("Segment");
    root->AddComponent<Spinner>();
    for (int i = 0; i < 4; ++i)
        scene.CreateGameObject("Part", root)->AddComponent<Spinner>();
    return root;
}

}  // namespace

// One frame in which 200 of 4,000 five-object trees (20,000 objects) are destroyed.
static void BM_Destroy200Roots(benchmark::State& state) {
    Scene scene;
    std::vector<GameObject*> roots;
    for (int i = 0; i < 4000; ++i)
        roots.push_back(Segment(scene));
    scene.Step(0.016);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Top the scene up again so every frame destroys 200 among 20,000.
        while (roots.size() < 4000)
            roots.push_back(Segment(scene));
        scene.Step(0.016);
        state.ResumeTiming();
        for (int i = 0; i < 200; ++i) {
            next = (next + 37) % roots.size();
            scene.Destroy(roots[next]);
            roots[next] = roots.back();
            roots.pop_back();
        }
        scene.Step(0.016);
    }
}
BENCHMARK(BM_Destroy200Roots)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with nothing destroyed: the difference is the cost of the destroys.
static void BM_Frame20000(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 4000; ++i)
        Segment(scene);
    scene.Step(0.016);
    for (auto _ : state)
        scene.Step(0.016);
}
BENCHMARK(BM_Frame20000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 3,000 SetActive toggles of pooled objects (a component and a clip player each) among 6,000,
// with some routines running in the scene.
static void BM_PoolToggle3000(benchmark::State& state) {
    Scene scene;
    auto clip = std::make_shared<AnimationClip>("Spin");
    clip->EulerAngles("").Key(0, Vector3(0)).Key(1, Vector3(0, 360, 0));
    std::vector<GameObject*> pool;
    for (int i = 0; i < 6000; ++i) {
        GameObject* o = scene.CreateGameObject("Coin");
        o->AddComponent<Spinner>();
        auto* player = o->AddComponent<Animation>();
        player->AddClip(clip)->wrapMode = WrapMode::loop;
        player->Play("Spin");
        pool.push_back(o);
    }
    struct Waiter : Component {
        Routine Wait() {
            for (;;)
                co_await NextFrame();
        }
    };
    for (int i = 0; i < 200; ++i) {
        auto* w = scene.CreateGameObject("Waiter")->AddComponent<Waiter>();
        w->StartCoroutine(w->Wait());
    }
    scene.Step(0.016);
    bool active = true;
    for (auto _ : state) {
        active = !active;
        for (int i = 0; i < 3000; ++i)
            pool[static_cast<std::size_t>(i) * 2]->SetActive(active);
    }
}
BENCHMARK(BM_PoolToggle3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
