// The heroes page drawn offscreen at 480 × 800 with both lists built and every thumbnail
// animating: median and 99th-percentile frame (step + draw + GPU finish) and the longest
// single row build of the lists.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/OffscreenWindow.h"
#include "bench/GameSandbox.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/GLDevice.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"
#include "game/progression/PageConstructHero.h"
#include "game/ui/PageMainGame.h"

using namespace engine;

namespace {

// The window, Screen::SetSize and each Render call take the same size, so they have to change
// together.
constexpr int kW = 480, kH = 800;

// Takes the vector by value, so sorting leaves the caller's frame times untouched for the next
// call. The index is cut down to a whole number and held at the last element: with 250 times, q =
// 0.99 gives 247.5, hence index 247, the third longest. An empty vector gives 0.
double Quantile(std::vector<double> v, double q) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

}  // namespace

static void BM_HeroesPageFrame(benchmark::State& state) {
    auto window = bench_support::OpenOffscreenWindow(kW, kH);
    if (!window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    GLDevice device;
    bench_support::GameSandbox sandbox("varnolt-bench-heroes");
    Screen::SetSize(kW, kH);
    Scene scene;
    scene.MakeCurrent();
    scene.RegisterScene("MainGame",
                        [](Scene& s) { content::BuildMainGame(s, content::SceneOptions{}); });
    scene.LoadSceneAsync("MainGame");
    for (int i = 0; i < 3; ++i)
        scene.Step(1.0 / 60);  // the scene switches in, then starts
    // The lookup comes after the steps above, once the scene has switched in; with no camera, main
    // stays null and the bench ends with an error.
    GameObject* camera = scene.Find("MainCamera");
    auto* main = camera ? camera->GetComponent<game::PageMainGame>() : nullptr;
    if (!main) {
        state.SkipWithError("no main page");
        return;
    }
    main->ButtonHeroClick();
    // The page sits on a child of containHeroConstruct that has the same name as the scene's
    // camera.
    auto* page = game::Modules::GetChildObject(main->containHeroConstruct.get(), "MainCamera")
                     ->GetComponent<game::PageConstructHero>();
    // Advances the scene by a fixed 1/60 s however long the frame really takes. glFinish blocks
    // until the GPU is done; without it the time would cover little more than handing over the
    // commands.
    auto frame = [&] {
        const auto start = std::chrono::steady_clock::now();
        scene.Step(1.0 / 60);
        scene.Service<RenderWorld>().Render(device, kW, kH);
        glFinish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Both lists built (the board list stays built behind the heroes tab), then warm up.
    for (int i = 0; i < 20; ++i)
        frame();
    page->ButtonBuySkisClick(false);
    for (int i = 0; i < 20; ++i)
        frame();
    page->ButtonBuyHeroClick(false);
    for (int i = 0; i < 30; ++i)
        frame();
    std::vector<double> times;
    // Room for 100,000 frames up front, so the vector does not have to grow during the usual run.
    times.reserve(100000);
    for (auto _ : state) {
        const double t = frame();
        times.push_back(t);
        state.SetIterationTime(t);
    }
    const RenderStats& stats = scene.Service<RenderWorld>().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["frame_ms_median"] = Quantile(times, 0.5) * 1e3;
    state.counters["frame_ms_p99"] = Quantile(times, 0.99) * 1e3;
    // The page keeps this maximum itself, so it can come from a row built in the warm-up frames
    // and not only from the timed ones.
    state.counters["row_build_ms_max"] = page->longestRowBuild * 1e3;
    state.counters["rows"] = static_cast<double>(page->runLoadListHero + page->runLoadListSkis);
    // These settings are static and outlive the scene, so they are reset for whichever benchmark
    // runs next in the process.
    RenderSettings::Reset();
}
BENCHMARK(BM_HeroesPageFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
