#include <benchmark/benchmark.h>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    float speed = 1;
    void Update() override { angle += speed * 0.016f; }
    void FixedUpdate() override { speed = speed * 0.999f + 0.001f; }
};

}  // namespace

// One frame (with one fixed step) of 2,000 active objects, each with one light component.
static void BM_SceneFrame2000(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < 2000; ++i)
        scene.CreateGameObject("o")->AddComponent<Spinner>();
    scene.Step(0.02);
    for (auto _ : state) {
        scene.Step(0.02);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_SceneFrame2000)->Repetitions(5)->ReportAggregatesOnly(true);
