// The program's own loop in a window for 20 s (the game from its loading screen) at each frame
// cap a player can choose (30, 60, 120, 0 = unlimited; written to settings.json as the page
// does): how evenly the frames come. Needs a display (run it under xvfb-run); without one it
// says so and measures nothing.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/platform/App.h"

namespace {

constexpr double kSeconds = 20;

void BM_FramePacing(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "varnolt-bench-frame-pacing";
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "config");
        std::ofstream(dir / "config" / "settings.json")
            << "{\"schemaVersion\": 1, \"video.frameCap\": " << state.range(0) << "}\n";
        engine::AudioDevice::Select(engine::AudioBackendKind::null);
        engine::AppOptions options;
        options.seconds = kSeconds;
        options.dataDir = dir;
        engine::App app(options);
        if (!app.Init()) {
            state.SkipWithError("no window (run under xvfb-run)");
            return;
        }
        content::RegisterScenes(app.scene(), {});
        engine::SteadyClock clock;
        std::vector<double> starts;
        starts.reserve(static_cast<std::size_t>(kSeconds * 100));
        app.SetBeforeFrame([&](double) { starts.push_back(clock.Now()); });
        app.Run();
        std::vector<double> intervals;
        for (std::size_t i = 1; i < starts.size(); ++i)
            intervals.push_back((starts[i] - starts[i - 1]) * 1000);
        if (intervals.empty()) {
            state.SkipWithError("no frames ran");
            return;
        }
        const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) /
                            static_cast<double>(intervals.size());
        std::sort(intervals.begin(), intervals.end());
        const auto at = [&](double q) {
            return intervals[std::min(intervals.size() - 1,
                                      static_cast<std::size_t>(q * intervals.size()))];
        };
        state.counters["frames"] = static_cast<double>(starts.size());
        state.counters["mean_fps"] = 1000 / mean;
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = intervals.back();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FramePacing)->Arg(30)->Arg(60)->Arg(120)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
