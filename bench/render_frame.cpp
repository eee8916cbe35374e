// One 480 × 800 offscreen frame of 600 batched boxes, 300 coins and 100 particles, timed against
// a frame that only clears, in the same run.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GLDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

namespace {

constexpr int kW = 480, kH = 800;

void AddCamera(Scene& scene, CameraClear clear) {
    GameObject* o = scene.CreateGameObject("camera");
    o->transform().SetPosition(Vector3(0, 5, -7));
    o->transform().SetEulerAngles(Vector3(14, 0, 0));
    o->AddComponent<Camera>()->clearFlags = clear;
}

void BuildBusyScene(Scene& scene) {
    RenderSettings::SetSkybox(Material::Create("Sky", Color(0.2f, 0.4f, 0.9f)));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogEndDistance(150);
    AddCamera(scene, CameraClear::Skybox);
    scene.CreateGameObject("sun")->AddComponent<Light>();
    auto box = std::make_shared<Mesh>(Meshes::Box(Vector3(1.8f, 1, 1.8f), Color(0.6f, 0.6f, 0.7f)));
    auto grey = Material::Create("Lit", Color(1, 1, 1));
    GameObject* track = scene.CreateGameObject("track");
    for (int i = 0; i < 600; ++i) {
        GameObject* o = scene.CreateGameObject("box", track);
        o->transform().SetLocalPosition(Vector3((i % 6 - 2.5f) * 2, -0.5f, (i / 6) * 2.0f));
        o->AddComponent<MeshRenderer>(box, grey)->SetStatic(true);
    }
    auto coin = std::make_shared<Mesh>(Meshes::Cylinder(0.45f, 0.1f, 12, Color(1, 0.8f, 0.2f)));
    auto gold = Material::Create("Lit", Color(1, 1, 1));
    for (int i = 0; i < 300; ++i) {
        GameObject* o = scene.CreateGameObject("coin");
        o->transform().SetPosition(Vector3((i % 3 - 1) * 2.5f, 0.8f, (i / 3) * 2.0f));
        o->transform().SetEulerAngles(Vector3(90, i * 7.0f, 0));
        o->AddComponent<MeshRenderer>(coin, gold);
    }
    Scene::BuildScope scope(scene);
    GameObject* fx = scene.CreateGameObject("fx");
    fx->transform().SetPosition(Vector3(0, 1, 10));
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->emissionRate = 0;
    ps->maxParticles = 100;
    ps->startLifetime = 1e6f;
    ps->bursts = {{0, 100}};
    ps->randomSeed = 3;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

static void BM_RenderFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowOptions options;
    options.width = kW;
    options.height = kH;
    options.hidden = true;
    options.vsync = false;
    auto window = Window::Open(options);
    if (!window) {
        state.SkipWithError("no offscreen OpenGL");
        return;
    }
    GLDevice device;
    Scene clearOnly;
    AddCamera(clearOnly, CameraClear::SolidColor);
    Scene busy;
    BuildBusyScene(busy);

    // Each frame steps the scene, draws it and waits for the GPU.
    auto frame = [&](Scene& scene) {
        const auto start = std::chrono::steady_clock::now();
        scene.Step(1.0 / 60);
        scene.Service<RenderWorld>().Render(device, kW, kH);
        glFinish();
        return Seconds(std::chrono::steady_clock::now() - start);
    };
    frame(clearOnly);
    frame(busy);
    std::vector<double> clearTimes, busyTimes;
    for (auto _ : state) {
        clearTimes.push_back(frame(clearOnly));
        const double t = frame(busy);
        busyTimes.push_back(t);
        state.SetIterationTime(t);
    }
    const RenderStats& stats = busy.Service<RenderWorld>().stats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["frame_ms_median"] = Median(busyTimes) * 1e3;
    state.counters["clear_ms_median"] = Median(clearTimes) * 1e3;
    state.counters["ratio_to_clear"] = Median(busyTimes) / std::max(Median(clearTimes), 1e-9);
    RenderSettings::Reset();
}
BENCHMARK(BM_RenderFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
