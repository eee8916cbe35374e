// A whole run, headless: the loading screen builds the segment pool, "MainGame" opens and the
// built-in player runs for 120 s of game time at 60 frames a second. Reports the CPU time per
// frame of game logic plus physics (median and 99th percentile) and the loading screen's own CPU
// work, which leaves out the waits it is designed to have.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/Modules.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    return values[index];
}

void BM_WholeRun(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "varnolt-bench-whole-run";
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Device::SetDataFolder(dir);
        engine::Prefs prefs(dir / "prefs.db");
        engine::Prefs::SetMain(&prefs);
        engine::Random::InitState(1);
        double loading = 0;
        std::vector<double> frames;
        {
            engine::Scene scene;
            scene.MakeCurrent();
            content::RegisterScenes(scene, content::SceneOptions{true});
            constexpr double kFrame = 1.0 / 60;
            // The loading screen until the main scene is up.
            for (int i = 0; i < 60 * 30 && scene.activeSceneName() != "MainGame"; ++i) {
                const double start = CpuSeconds();
                scene.Step(kFrame);
                loading += CpuSeconds() - start;
            }
            frames.reserve(60 * 120);
            for (int i = 0; i < 60 * 120; ++i) {
                const double start = CpuSeconds();
                scene.Step(kFrame);
                frames.push_back(CpuSeconds() - start);
            }
            game::Modules::poolTerrains = nullptr;
            game::Modules::mainCharacter = nullptr;
        }
        engine::Prefs::SetMain(nullptr);
        state.counters["frame_median_ms"] = Percentile(frames, 0.5) * 1e3;
        state.counters["frame_p99_ms"] = Percentile(frames, 0.99) * 1e3;
        state.counters["loading_cpu_ms"] = loading * 1e3;
        state.counters["score"] = game::Modules::scorePlayer;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_WholeRun)->Iterations(1)->Unit(benchmark::kMillisecond);
