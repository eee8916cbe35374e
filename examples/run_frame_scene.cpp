/*
 * Builds a fixed, repeatable load for measuring a frame: a grid of static boxes, rows of coins
 * with a cheaper distant mesh, and a set of particles that does not change in number.
 * BuildRunFrameScene sets the global render settings, then adds its own sky-clearing camera
 * through AddRunFrameCamera. That function can also be called alone, to get the same viewpoint
 * with a plain colour clear.
 */
#include "examples/run_frame_scene.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace examples {

void AddRunFrameCamera(Scene& scene, bool clearOnly) {
    GameObject* o = scene.CreateGameObject("camera");
    o->transform().SetPosition(Vector3(0, 5, -7));
    o->transform().SetEulerAngles(Vector3(14, 0, 0));
    o->AddComponent<Camera>()->clearFlags = clearOnly ? CameraClear::SolidColor : CameraClear::Skybox;
}

void BuildRunFrameScene(Scene& scene) {
    RenderSettings::SetSkybox(Material::Create("Sky", Color(0.2f, 0.4f, 0.9f)));
    RenderSettings::SetFog(true);
    RenderSettings::SetFogEndDistance(150);
    AddRunFrameCamera(scene, false);
    scene.CreateGameObject("sun")->AddComponent<Light>();
    auto box = std::make_shared<Mesh>(Meshes::Box(Vector3(1.8f, 1, 1.8f), Color(0.6f, 0.6f, 0.7f)));
    auto grey = Material::Create("Lit", Color(1, 1, 1));
    GameObject* track = scene.CreateGameObject("track");
    for (int i = 0; i < 600; ++i) {
        GameObject* o = scene.CreateGameObject("box", track);
        // Six columns from x = -5 to 5 and 100 rows, 2 apart; i / 6 is a whole-number division on
        // purpose. Box 7 is column 1, row 1: x = -3, z = 2.
        o->transform().SetLocalPosition(Vector3((i % 6 - 2.5f) * 2, -0.5f, (i / 6) * 2.0f));
        o->AddComponent<MeshRenderer>(box, grey)->SetStatic(true);
    }
    auto coin = std::make_shared<Mesh>(Meshes::Cylinder(0.45f, 0.1f, 12, Color(1, 0.8f, 0.2f)));
    // Past 80 m a coin is a few pixels across: six sides look the same there.
    auto farCoin = std::make_shared<Mesh>(Meshes::Cylinder(0.45f, 0.1f, 6, Color(1, 0.8f, 0.2f)));
    auto gold = Material::Create("Lit", Color(1, 1, 1));
    for (int i = 0; i < 300; ++i) {
        GameObject* o = scene.CreateGameObject("coin");
        o->transform().SetPosition(Vector3((i % 3 - 1) * 2.5f, 0.8f, (i / 3) * 2.0f));
        o->transform().SetEulerAngles(Vector3(90, i * 7.0f, 0));
        auto* coinRenderer = o->AddComponent<MeshRenderer>(coin, gold);
        coinRenderer->farMesh = farCoin;
        coinRenderer->farDistance = 80;
    }
    Scene::BuildScope scope(scene);
    GameObject* fx = scene.CreateGameObject("fx");
    fx->transform().SetPosition(Vector3(0, 1, 10));
    auto* ps = fx->AddComponent<ParticleSystem>();
    // No steady emission: one burst fills the limit of 100 and the huge lifetime keeps them alive,
    // so the particle count stays the same for each frame.
    ps->emissionRate = 0;
    ps->maxParticles = 100;
    ps->startLifetime = 1e6f;
    ps->bursts = {{0, 100}};
    ps->randomSeed = 3;
}

}  // namespace examples
