/*
 * Builds two police objects from code: a jointed officer on the shared figure skeleton, and a car
 * of boxes and cylinders. Each is offered as a prefab, a name with a function that fills the root
 * object it is given. The officer gets an Animation that does not start by itself and a controller
 * holding its clips and its near and far distances. The car has no controller, because its
 * Animation starts the looping lamp blink on its own. That blink finds the lamps by path, so the
 * object names in BuildCar and BlinkClip have to agree.
 */
#include "content/chaser/ChaserBuilder.h"

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/chaser/ChaserClips.h"
#include "content/hero/FigureKit.h"
#include "content/track/TrackAssets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/run/track/EnemyController.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The officer: dark navy uniform, high-visibility vest, peaked cap with a gold badge.
const Color kSkin{0.86f, 0.66f, 0.52f};
const Color kUniform{0.1f, 0.13f, 0.26f};
const Color kUniformDark{0.07f, 0.09f, 0.19f};
const Color kTrousers{0.08f, 0.09f, 0.14f};
const Color kBoot{0.05f, 0.05f, 0.06f};
const Color kVest{0.78f, 0.95f, 0.12f};
const Color kStripe{0.85f, 0.87f, 0.9f};
const Color kBadge{0.95f, 0.75f, 0.2f};
const FigurePalette kOfficer{kSkin, kUniform, kUniformDark, kTrousers, kBoot, kBoot};

// Where the chaser stands in a run: near just behind the hero, low in the run shot; far behind
// the camera, out of sight.
constexpr float kPointZNear = -5.75f;
// The run shot's camera stands at z -11, so the near point is 5.25 units in front of the lens and
// this one 15 units behind it.
constexpr float kPointZFar = -26;

// Each box is parented to a bone and placed in that bone's space, so it follows the clips without
// curves of its own.
void BuildOfficer(GameObject& root) {
    FigureKit kit(root.scene());
    const FigureBones bones = kit.Skeleton(&root, kOfficer);
    // A little smaller than the hero, so the hero stays in view above the chaser's cap.
    bones.body->transform().SetLocalScale(Vector3(0.9f));
    GameObject* spine = bones.spine;
    kit.Box(spine, "Torso", Vector3(0.62f, 0.72f, 0.36f), kUniform, Vector3(0, 0.4f, 0));
    // Each layer is slightly wider and deeper than the one below, 0.62, 0.66, then 0.67 across, so
    // no two faces share a plane and flicker.
    kit.Box(spine, "Vest", Vector3(0.66f, 0.5f, 0.4f), kVest, Vector3(0, 0.42f, 0));
    kit.Box(spine, "VestStripe", Vector3(0.67f, 0.07f, 0.41f), kStripe, Vector3(0, 0.3f, 0));
    // Spans z 0.195 to 0.225 while the vest's front lies at 0.2, so the badge is sunk a little and
    // still shows.
    kit.Box(spine, "Badge", Vector3(0.1f, 0.1f, 0.03f), kBadge, Vector3(-0.16f, 0.58f, 0.21f));
    kit.Box(spine, "Belt", Vector3(0.64f, 0.09f, 0.38f), kBoot, Vector3(0, 0.04f, 0));
    GameObject* head = bones.head;
    kit.Box(head, "Cap", Vector3(0.46f, 0.14f, 0.46f), kUniformDark, Vector3(0, 0.45f, 0));
    kit.Box(head, "CapBand", Vector3(0.47f, 0.05f, 0.47f), kBoot, Vector3(0, 0.38f, 0));
    kit.Box(head, "CapPeak", Vector3(0.4f, 0.03f, 0.18f), kBoot, Vector3(0, 0.37f, 0.29f));
    kit.Box(head, "CapBadge", Vector3(0.1f, 0.08f, 0.02f), kBadge, Vector3(0, 0.45f, 0.24f));
}

// Red and blue take turns, a quarter of a second each.
engine::ClipRef BlinkClip() {
    auto clip = std::make_shared<engine::AnimationClip>("BarBlink");
    // Paths start at the object that carries the Animation, the car's root. The last key repeats
    // the first, so the loop has no jump at its seam.
    clip->Active("LightBar/LampRed").Key(0, 1.0f).Key(0.25f, 0.0f).Key(0.5f, 1.0f);
    clip->Active("LightBar/LampBlue").Key(0, 0.0f).Key(0.25f, 1.0f).Key(0.5f, 0.0f);
    clip->SetLength(0.5f);
    return clip;
}

void AddMesh(GameObject& object, const engine::Mesh& mesh,
             const std::shared_ptr<engine::Material>& material) {
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(mesh), material);
}

void BuildCar(GameObject& root) {
    engine::Scene& scene = root.scene();
    const Color white{0.93f, 0.94f, 0.96f}, navy{0.08f, 0.12f, 0.3f}, glass{0.15f, 0.2f, 0.28f};
    const Color tyre{0.06f, 0.06f, 0.07f}, grey{0.4f, 0.42f, 0.45f};
    // The parts list below keeps pointers to these meshes, so they have to stay alive until Merge
    // has run. That is why they are named locals and not temporaries.
    const engine::Mesh lower = engine::Meshes::Box(Vector3(2.1f, 0.8f, 4.6f), white);
    const engine::Mesh stripe = engine::Meshes::Box(Vector3(2.12f, 0.22f, 4.0f), navy);
    const engine::Mesh cabin = engine::Meshes::Box(Vector3(1.8f, 0.7f, 2.4f), glass);
    const engine::Mesh roof = engine::Meshes::Box(Vector3(1.82f, 0.08f, 2.2f), white);
    const engine::Mesh bumper = engine::Meshes::Box(Vector3(2.15f, 0.25f, 0.2f), grey);
    using engine::Matrix4;
    const auto at = [](float x, float y, float z) {
        return glm::translate(Matrix4(1.0f), Vector3(x, y, z));
    };
    std::vector<engine::MeshPart> parts = {
        {&lower, at(0, 0.75f, 0), {}},       {&stripe, at(0, 0.8f, 0), {}},
        {&cabin, at(0, 1.5f, -0.2f), {}},    {&roof, at(0, 1.88f, -0.2f), {}},
        {&bumper, at(0, 0.5f, 2.35f), {}},   {&bumper, at(0, 0.5f, -2.35f), {}},
    };
    const engine::Mesh wheel = engine::Meshes::Cylinder(0.38f, 0.3f, 14, tyre);
    // Lays the wheel's axis along x, the car's width. In at(...) * side the rotation applies first
    // and the move second; the other order would swing the wheel's position round the z axis as
    // well.
    const Matrix4 side = glm::rotate(Matrix4(1.0f), glm::radians(90.0f), Vector3(0, 0, 1));
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.45f, 1.45f})
            parts.push_back({&wheel, at(x, 0.38f, z) * side, {}});
    }
    // Everything that never changes becomes one mesh with one material. The lamps stay separate
    // objects, since the blink switches each on and off and each has its own glow material.
    GameObject* body = scene.CreateGameObject("CarBody", &root);
    AddMesh(*body, engine::Meshes::Merge(parts), WorldMaterial());

    GameObject* bar = scene.CreateGameObject("LightBar", &root);
    bar->transform().SetLocalPosition(Vector3(0, 2.02f, -0.2f));
    AddMesh(*bar, engine::Meshes::Box(Vector3(1.3f, 0.14f, 0.3f), grey), WorldMaterial());
    // Positions are relative to the bar, so a lamp's centre sits at 2.02 + 0.1 = 2.12 above the
    // car's origin. At x of 0.33 either way and 0.55 wide, the lamps leave a gap of 0.11 between
    // them.
    const auto lamp = [&](const char* name, float x, const Color& color) {
        GameObject* object = scene.CreateGameObject(name, bar);
        object->transform().SetLocalPosition(Vector3(x, 0.1f, 0));
        AddMesh(*object, engine::Meshes::Box(Vector3(0.55f, 0.16f, 0.32f), color),
                GlowMaterial(color));
    };
    lamp("LampRed", -0.33f, Color(1, 0.08f, 0.08f));
    lamp("LampBlue", 0.33f, Color(0.1f, 0.35f, 1));

    auto* blink = root.AddComponent<engine::Animation>();
    blink->AddClip(BlinkClip());
    blink->defaultClip = "BarBlink";
    // The state is looked up by the clip's name, so AddClip has to come first.
    blink->GetState("BarBlink")->wrapMode = engine::WrapMode::loop;
    blink->playAutomatically = true;
}

}  // namespace

engine::Prefab ChaserPrefab() {
    return {"Chaser", [](GameObject& root) {
                BuildOfficer(root);
                auto* animation = root.AddComponent<engine::Animation>();
                animation->playAutomatically = false;
                auto* chaser = root.AddComponent<game::EnemyController>();
                chaser->aniEnemy = animation;
                // The clips go into the controller's fields and not into the Animation, which is
                // left here without any.
                AssignChaserClips(*chaser);
                chaser->pointX = 0;
                chaser->pointZNear = kPointZNear;
                chaser->pointZFar = kPointZFar;
            }};
}

engine::Prefab PoliceCarPrefab() {
    return {"PoliceCar", BuildCar};
}

}  // namespace content
