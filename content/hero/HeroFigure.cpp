#include "content/hero/HeroFigure.h"

#include <memory>
#include <string>

#include "content/hero/FigureKit.h"
#include "content/track/ItemModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "game/run/hero/MagnetController.h"
#include "game/state/ItemAddHero.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Hero "001": a runner in a teal hoodie, dark jeans, red trainers and a yellow cap.
const Color kSkin{0.93f, 0.73f, 0.58f};
const Color kHoodie{0.13f, 0.66f, 0.67f};
const Color kHoodieDark{0.09f, 0.48f, 0.5f};
const Color kJeans{0.2f, 0.25f, 0.42f};
const Color kShoe{0.9f, 0.2f, 0.18f};
const Color kSole{0.32f, 0.3f, 0.3f};
const Color kCap{0.98f, 0.8f, 0.15f};
const Color kPack{0.95f, 0.5f, 0.15f};
const FigurePalette kPalette{kSkin, kHoodie, kHoodieDark, kJeans, kShoe, kSole};

}  // namespace

// The blob shadow: a dark, soft-edged disc laid on the ground.
engine::Prefab HeroShadowPrefab() {
    return {"HeroShadow", [](GameObject& root) {
                auto material = engine::Material::Create("Transparent", Color(0, 0, 0, 0.35f));
                root.AddComponent<engine::MeshRenderer>(
                    std::make_shared<engine::Mesh>(
                        engine::Meshes::Cylinder(0.75f, 0.02f, 16, Color(1, 1, 1))),
                    material);
            }};
}

// The hoverboard attached under the feet when it is used.
engine::Prefab HeroBoardPrefab() {
    return {
        "Skis", [](GameObject& root) {
            auto material = engine::Material::Create("Lit", Color(1, 1, 1));
            const engine::Mesh deck =
                engine::Meshes::Box(Vector3(0.7f, 0.1f, 1.9f), Color(0.55f, 0.25f, 0.85f));
            const engine::Mesh stripe =
                engine::Meshes::Box(Vector3(0.2f, 0.11f, 1.7f), Color(0.98f, 0.85f, 0.2f));
            root.AddComponent<engine::MeshRenderer>(
                std::make_shared<engine::Mesh>(engine::Meshes::Merge(
                    {{&deck, engine::Matrix4(1.0f), {}}, {&stripe, engine::Matrix4(1.0f), {}}})),
                material);
            // The board sweeps up the coins it rides over, and sparks at its edges on a wall.
            root.AddComponent<game::MagnetController>()->typeMagnet = game::TypeMagnet::hoverboard;
            SkisEdgeSparks(root);
            // Under the feet of body "N01", standing on it in the menu and riding it in a run.
            root.AddComponent<game::ItemAddHero>()->setupItem.push_back(
                {"N01", "Body", Vector3(0, 0.06f, 0), Vector3(0, 0, 0), Vector3(1, 1, 1)});
        }};
}

// The jointed figure under "Body"; bone names are what worn models attach to.
void BuildHeroFigure(engine::Scene& scene, GameObject* root) {
    FigureKit kit(scene);
    const FigureBones bones = kit.Skeleton(root, kPalette);
    kit.Box(bones.spine, "Torso", Vector3(0.62f, 0.72f, 0.36f), kHoodie, Vector3(0, 0.4f, 0));
    kit.Box(bones.spine, "Pocket", Vector3(0.4f, 0.16f, 0.04f), kHoodieDark,
            Vector3(0, 0.2f, 0.19f));
    kit.Box(bones.spine, "Backpack", Vector3(0.46f, 0.5f, 0.2f), kPack, Vector3(0, 0.42f, -0.27f));
    kit.Box(bones.head, "Cap", Vector3(0.44f, 0.12f, 0.44f), kCap, Vector3(0, 0.43f, 0));
    kit.Box(bones.head, "Visor", Vector3(0.36f, 0.04f, 0.22f), kCap, Vector3(0, 0.39f, 0.3f));
}

}  // namespace content
