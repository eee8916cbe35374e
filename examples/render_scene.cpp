// The renderer's example scene: a page of code that shows the API.
#include "examples/render_scene.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderSettings.h"

using namespace engine;

namespace examples {
namespace {

// The sky's horizon and the fog both take this colour, so geometry that fades out in the distance
// ends in the same tone as the sky behind it. Change it here and the two stay matched.
const Color kFog{0.74f, 0.82f, 0.9f, 1};

// Turns the sky and spins the coins.
class Spinner : public Component {
public:
    // Update uses this without a null check, so it must be set before the first frame.
    // BuildRenderScene fills it right after adding the component.
    std::shared_ptr<Material> sky;
    // Plain pointers that own nothing: a coin that is destroyed has to be taken out of this list
    // first, or Update writes through a dangling pointer.
    std::vector<Transform*> coins;
    void Update() override {
        // Angles are computed from the absolute time, not added up frame by frame, so the pose at
        // a given time does not depend on the frame rate.
        const float t = static_cast<float>(Time::time());
        sky->SetFloat("_Rotation", t * 3.0f);
        // Standing coins (axis along z) turning about the vertical.
        for (std::size_t i = 0; i < coins.size(); ++i) {
            // The 90 stands the disc on edge. 120 degrees a second is one turn every 3 s, and each
            // coin runs 25 degrees ahead of the one before it: at t = 1, coin 0 is at 120 and coin
            // 2 at 170.
            coins[i]->SetEulerAngles(Vector3(90, t * 120 + static_cast<float>(i) * 25, 0));
        }
    }
};

// The position is local to the parent. Mesh and material are shared pointers, so many objects can
// draw the same pair. Pass isStatic as true only for things that stay put.
GameObject* AddMesh(Scene& scene, GameObject* parent, const std::shared_ptr<Mesh>& mesh,
                    const std::shared_ptr<Material>& material, const Vector3& position,
                    bool isStatic) {
    GameObject* o = scene.CreateGameObject("mesh", parent);
    o->transform().SetLocalPosition(position);
    auto* r = o->AddComponent<MeshRenderer>(mesh, material);
    r->SetStatic(isStatic);
    return o;
}

}  // namespace

void BuildRenderScene(Scene& scene, bool bend) {
    // Look of the whole scene: sky dome, fog that melts into the horizon, soft ambient light.
    auto sky = Material::Create("Sky", Color(0.22f, 0.45f, 0.85f));
    sky->SetColor("_HorizonColor", kFog);
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(kFog);
    RenderSettings::SetFogStartDistance(25);
    RenderSettings::SetFogEndDistance(130);
    RenderSettings::SetAmbientLight(Color(0.45f, 0.48f, 0.55f));

    GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    // Five units up and tilted down by 14 degrees, the centre of the view meets the road about 5 /
    // tan(14°) = 20 units ahead, near z = 13.
    cameraObject->transform().SetPosition(Vector3(0, 5, -7));
    cameraObject->transform().SetEulerAngles(Vector3(14, 0, 0));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    // The last row of the track lies at z = 295, about 302 units from the camera, so the far plane
    // does not cut it off; the fog ends long before that, at 130.
    camera->farClipPlane = 400;

    GameObject* sun = scene.CreateGameObject("Sun");
    sun->transform().SetEulerAngles(Vector3(50, -35, 0));
    sun->AddComponent<Light>()->intensity = 0.75f;

    // The four bend numbers; the game drifts them, here they stand still.
    auto* curved = scene.CreateGameObject("CurvedWorld")->AddComponent<CurvedWorld>();
    if (bend) {
        curved->SetHorizontalBend(1.6f);
        curved->SetVerticalBend(1.0f);
        curved->SetHorizontalBias(12);
        curved->SetVerticalBias(12);
    }

    // The track: one parent, static children of one material each, so each colour is one draw.
    GameObject* track = scene.CreateGameObject("Track");
    auto road = Material::Create("Lit", Color(0.42f, 0.42f, 0.46f));
    auto rail = Material::Create("Lit", Color(0.95f, 0.85f, 0.3f));
    // White, so that the vertex colours of the houses, lamps, ramp and ball show unchanged and all
    // of them can share one material.
    auto building = Material::Create("Lit", Color(1, 1, 1));
    // Slightly smaller than the grid of 2.5 by 5, which leaves seams of 0.1 between lanes and 0.2
    // between rows. The centre at y = -0.2 puts the top face at y = 0.
    auto tile = std::make_shared<Mesh>(Meshes::Box(Vector3(2.4f, 0.4f, 4.8f), Color(1, 1, 1)));
    auto sleeper = std::make_shared<Mesh>(Meshes::Box(Vector3(0.15f, 0.5f, 4.8f), Color(1, 1, 1)));
    const Color palette[] = {
        {0.9f, 0.55f, 0.45f}, {0.55f, 0.75f, 0.9f}, {0.95f, 0.85f, 0.6f}, {0.6f, 0.85f, 0.6f}};
    for (int i = 0; i < 60; ++i) {
        const float z = static_cast<float>(i) * 5;
        for (int lane = -1; lane <= 1; ++lane) {
            AddMesh(scene, track, tile, road, Vector3(lane * 2.5f, -0.2f, z), true);
        }
        for (float x : {-3.8f, -1.25f, 1.25f, 3.8f})
            AddMesh(scene, track, sleeper, rail, Vector3(x, 0.05f, z), true);
        // Houses on both sides: a box with a wedge roof, vertex-coloured.
        for (int side : {-1, 1}) {
            // A repeatable mix of heights from 3.0 to 9.4. The + 11 keeps the remainder from going
            // negative on the left side. Row 0 gives 8 % 5 = 3, so 7.8 on the left, and 14 % 5 =
            // 4, so 9.4 on the right.
            const float h = 3.0f + static_cast<float>((i * 7 + side * 3 + 11) % 5) * 1.6f;
            // The right side is shifted by two palette entries, so facing houses never match: row
            // 0 has entry 0 on the left and entry 2 on the right.
            const Color c = palette[(i + (side > 0 ? 2 : 0)) % 4];
            const Mesh body = Meshes::Box(Vector3(4, h, 4), c);
            const Mesh roof = Meshes::Wedge(Vector3(4, 1.2f, 4), Color(0.75f, 0.3f, 0.25f));
            // Both parts go in by address and must live until Merge returns. The body is centred
            // on its origin, so the roof's centre goes up by h / 2 plus half its own height of
            // 1.2. The lift runs along the turning axis, so the rotation does not disturb it.
            auto house = std::make_shared<Mesh>(Meshes::Merge(
                {{&body, Matrix4(1.0f), {}},
                 {&roof,
                  glm::translate(
                      glm::rotate(Matrix4(1.0f), glm::radians(side * 90.0f), Vector3(0, 1, 0)),
                      Vector3(0, h * 0.5f + 0.6f, 0)),
                  {}}}));
            // The base sits at y = -0.4, level with the underside of the tiles, whatever the
            // height.
            AddMesh(scene, track, house, building, Vector3(side * 8.0f, h * 0.5f - 0.4f, z), true);
        }
    }
    // Lamp posts turned from a profile, a ramp and a ball.
    auto lamp = std::make_shared<Mesh>(
        Meshes::Lathe({{0.25f, 0}, {0.12f, 0.3f}, {0.1f, 3.5f}, {0.35f, 3.7f}, {0, 4.1f}}, 8,
                      Color(0.3f, 0.3f, 0.35f)));
    for (int i = 0; i < 15; ++i)
        AddMesh(scene, track, lamp, building, Vector3(5.3f, 0, i * 20.0f + 8), true);
    AddMesh(
        scene, nullptr,
        std::make_shared<Mesh>(Meshes::Wedge(Vector3(2.2f, 1.2f, 4), Color(0.35f, 0.6f, 0.95f))),
        building, Vector3(-2.5f, 0.6f, 14), false);
    AddMesh(scene, nullptr,
            std::make_shared<Mesh>(Meshes::Sphere(0.8f, 6, 10, Color(0.9f, 0.3f, 0.5f))), building,
            Vector3(2.5f, 0.8f, 20), false);

    // Coins: vertex-coloured gold discs.
    auto* spinner = scene.CreateGameObject("Spinner")->AddComponent<Spinner>();
    spinner->sky = sky;
    auto coinMesh =
        std::make_shared<Mesh>(Meshes::Cylinder(0.45f, 0.1f, 12, Color(1, 0.82f, 0.2f)));
    auto coinMaterial = Material::Create("Lit", Color(1, 1, 1));
    for (int i = 0; i < 10; ++i) {
        // The row runs up the middle lane from z = 6 to z = 28.5. The coins are not static because
        // Spinner turns them on every update.
        GameObject* coin = AddMesh(scene, nullptr, coinMesh, coinMaterial,
                                   Vector3(0, 0.8f, 6.0f + i * 2.5f), false);
        spinner->coins.push_back(&coin->transform());
    }

    // A fountain of glowing sparks, emitted upwards (+z of the emitter turned to point up).
    GameObject* sparks = scene.CreateGameObject("Sparks");
    sparks->transform().SetPosition(Vector3(-2.5f, 1.3f, 16));
    sparks->transform().SetEulerAngles(Vector3(-90, 0, 0));
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // The system gets its own copy of the material before the shader is changed, so anything else
    // that holds the original keeps its look.
    ps->sharedMaterial = std::make_shared<Material>(*ps->sharedMaterial);
    ps->sharedMaterial->SetShader(*Shader::Find("Particles/Additive"));
    ps->startColor = Color(1, 0.6f, 0.2f, 1);
    ps->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 0.3f, 0.1f, 0)}};
    ps->startSpeed = 4;
    ps->startSize = 0.5f;
    ps->startLifetime = 1.2f;
    ps->gravityModifier = 0.4f;
    // With a life of 1.2 s this settles at about 60 * 1.2 = 72 live sparks; the burst of 30 at
    // time 0 fills the fountain at the start.
    ps->emissionRate = 60;
    ps->bursts = {{0, 30}};
    ps->coneAngle = 20;
    ps->randomSeed = 7;
}

}  // namespace examples
