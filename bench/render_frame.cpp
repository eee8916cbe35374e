// One 480 × 800 offscreen frame of 600 batched boxes, 300 coins and 100 particles, timed against
// a frame that only clears, in the same run; counts the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/OffscreenWindow.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/GLDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "examples/run_frame_scene.h"
#include "tests/support/CountingAllocator.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 800;

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

static void BM_RenderFrame(benchmark::State& state) {
    auto window = bench_support::OpenOffscreenWindow(kW, kH);
    if (!window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    GLDevice device;
    Scene clearOnly;
    examples::AddRunFrameCamera(clearOnly, true);
    Scene busy;
    examples::BuildRunFrameScene(busy);

    // Each frame steps the scene, draws it and waits for the GPU.
    auto frame = [&](Scene& scene) {
        const auto start = std::chrono::steady_clock::now();
        scene.Step(1.0 / 60);
        scene.Service<RenderWorld>().Render(device, kW, kH);
        glFinish();
        return Seconds(std::chrono::steady_clock::now() - start);
    };
    // Warm up: the driver builds its shader variants and the renderer its buffers.
    for (int i = 0; i < 10; ++i) {
        frame(clearOnly);
        frame(busy);
    }
    std::vector<double> clearTimes, busyTimes;
    clearTimes.reserve(100000);
    busyTimes.reserve(100000);
    int mostAllocations = 0;
    for (auto _ : state) {
        clearTimes.push_back(frame(clearOnly));
        allocations = 0;
        countAllocations = true;
        const double t = frame(busy);
        countAllocations = false;
        mostAllocations = std::max(mostAllocations, allocations.load());
        busyTimes.push_back(t);
        state.SetIterationTime(t);
    }
    const RenderStats& stats = busy.Service<RenderWorld>().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["frame_ms_median"] = Median(busyTimes) * 1e3;
    state.counters["clear_ms_median"] = Median(clearTimes) * 1e3;
    state.counters["allocations_per_frame_max"] = mostAllocations;
    state.counters["ratio_to_clear"] = Median(busyTimes) / std::max(Median(clearTimes), 1e-9);
    RenderSettings::Reset();
}
BENCHMARK(BM_RenderFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
