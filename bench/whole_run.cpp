// The whole game, headless: 120 s of an autoplay run, and the loading screen's own work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "GameSandbox.h"
#include "content/track/SegmentTemplates.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/Game.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/CreatePoolTerrains.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRunFrames = 120 * 60;

// Processor time used by the whole process, every thread included. Time spent asleep or waiting
// for a core is not counted, so a busy machine distorts a sample less than it would with a wall
// clock.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sorts the caller's samples in place, so their time order is lost. It needs at least one sample:
// with none, size() - 1 wraps round and back() has nothing to return.
void ReportFrames(benchmark::State& state, std::vector<double>& frames) {
    std::sort(frames.begin(), frames.end());
    // Picks the sample at rank q without interpolating. With 7200 frames, 0.5 gives index 3600 and
    // 0.99 gives 7128; the min keeps a q of 1 on the last element.
    const auto at = [&frames](double q) {
        return frames[std::min(frames.size() - 1,
                               static_cast<std::size_t>(q * static_cast<double>(frames.size())))];
    };
    state.counters["median_us"] = at(0.5) * 1e6;
    state.counters["p99_us"] = at(0.99) * 1e6;
    state.counters["max_us"] = frames.back() * 1e6;
}

}  // namespace

// 120 s of autoplay at 60 frames a second: game logic plus physics, per frame.
static void BM_WholeRunAutoplay(benchmark::State& state) {
    std::vector<double> frames;
    frames.reserve(kRunFrames);
    // These counters are static and outlive a run, so the report subtracts what they held before
    // it.
    const int flightsBefore = game::HeroController::countFlights;
    const int itemsBefore = game::HeroController::countItems;
    for (auto _ : state) {
        // Declared before the scene, so it is destroyed after it and the scene's teardown still
        // runs inside the sandbox.
        bench_support::GameSandbox sandbox("varnolt-bench-whole-run");
        engine::Random::InitState(42);
        engine::Scene scene;
        bench_support::LoadAutoplayGame(scene, kFrame);
        for (int i = 0; i < kRunFrames; ++i) {
            const double start = CpuSeconds();
            scene.Step(kFrame);
            frames.push_back(CpuSeconds() - start);
        }
    }
    ReportFrames(state, frames);
    // The power-ups the run met: flights with their trail, magnets, timer panels.
    state.counters["items"] = game::HeroController::countItems - itemsBefore;
    state.counters["flights"] = game::HeroController::countFlights - flightsBefore;
}
BENCHMARK(BM_WholeRunAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond);

// The loading screen's work beyond its designed waits: building the pool, one instance per
// physics step, timed per step.
static void BM_LoadingPoolSteps(benchmark::State& state) {
    std::vector<double> steps;
    for (auto _ : state) {
        bench_support::GameSandbox sandbox("varnolt-bench-whole-run");
        engine::Scene scene;
        scene.MakeCurrent();
        auto* pool =
            scene.CreateGameObject("PoolTerrains")->AddComponent<game::CreatePoolTerrains>();
        content::EquipPool(*pool);
        pool->CallStart();
        while (!pool->IsComplete()) {
            const double start = CpuSeconds();
            // Stepped directly instead of through scene.Step, so a sample holds the pool's own
            // work only.
            pool->FixedUpdate();
            steps.push_back(CpuSeconds() - start);
        }
    }
    double total = 0;
    for (double s : steps)
        total += s;
    // The total is the average for one load, while the percentiles rank the steps of all three
    // loads together.
    state.counters["total_ms"] = total * 1e3 / static_cast<double>(state.iterations());
    ReportFrames(state, steps);
}
BENCHMARK(BM_LoadingPoolSteps)->Iterations(3)->Unit(benchmark::kMillisecond);
