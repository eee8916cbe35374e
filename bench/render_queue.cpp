// The CPU side of a frame through the null device: 2,000 moving renderers over 20 opaque
// materials and 200 blended ones, queued, grouped by material and sorted back to front.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"

using namespace engine;

// Builds the whole scene first and then times nothing but Render: the scene is never stepped, and
// the null device stands where a GPU would be.
static void BM_RenderQueueFrame(benchmark::State& state) {
    Scene scene;
    GameObject* cam = scene.CreateGameObject("camera");
    cam->transform().SetPosition(Vector3(0, 5, -10));
    cam->AddComponent<Camera>()->clearFlags = CameraClear::SolidColor;
    // One box shared by all 2,200 renderers, so they differ only in material and position.
    auto box = std::make_shared<Mesh>(Meshes::Box(Vector3(1), Color(1, 1, 1)));
    std::vector<std::shared_ptr<Material>> opaque, blended;
    for (int i = 0; i < 20; ++i)
        opaque.push_back(Material::Create("Lit", Color(0.05f * i, 0.5f, 0.5f)));
    for (int i = 0; i < 4; ++i)
        blended.push_back(Material::Create("Transparent", Color(1, 1, 1, 0.5f)));
    for (int i = 0; i < 2200; ++i) {
        GameObject* o = scene.CreateGameObject("thing");
        // 37 and 400 share no factor, so 400 objects in a row get 400 different depths in shuffled
        // order; i = 11 gives 407 % 400 = 7, so z = 3.5.
        o->transform().SetPosition(Vector3((i % 7) - 3.0f, 0, (i * 37) % 400 * 0.5f));
        // Neighbours get different materials: each opaque one serves 100 renderers, each blended
        // one 50.
        const auto& m = i < 2000 ? opaque[(i * 7) % opaque.size()] : blended[i % blended.size()];
        o->AddComponent<MeshRenderer>(box, m);
    }
    NullDevice device;
    auto& world = scene.Service<RenderWorld>();
    // One untimed frame takes the first-use work out of the measurement.
    world.Render(device, 480, 800);
    for (auto _ : state) {
        world.Render(device, 480, 800);
        benchmark::DoNotOptimize(world.stats().drawCalls);
    }
    state.counters["draw_calls"] = world.stats().drawCalls;
}
BENCHMARK(BM_RenderQueueFrame)->Unit(benchmark::kMicrosecond);
