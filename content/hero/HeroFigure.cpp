#include "content/hero/HeroFigure.h"

#include <memory>
#include <string>

#include "content/hero/FigureKit.h"
#include "content/hero/HeroLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace content {

using engine::Color;
using engine::GameObject;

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

// The jointed figure under "Body"; bone names are what worn models attach to.
void BuildHeroFigure(engine::Scene& scene, GameObject* root, const std::string& code) {
    const HeroLook& look = HeroLookOf(code);
    FigureKit kit(scene);
    const FigureBones bones = kit.Skeleton(root, look.palette);
    look.dress(kit, bones, *root);
    bones.body->transform().SetLocalScale(look.build);
}

}  // namespace content
