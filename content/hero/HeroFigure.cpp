#include "content/hero/HeroFigure.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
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
const Color kEye{0.1f, 0.1f, 0.12f};
const Color kPack{0.95f, 0.5f, 0.15f};

class Builder {
public:
    explicit Builder(engine::Scene& scene)
        : scene_(scene), material_(engine::Material::Create("Lit", Color(1, 1, 1))) {}

    GameObject* Bone(const char* name, GameObject* parent, const Vector3& at) {
        GameObject* bone = scene_.CreateGameObject(name, parent);
        bone->transform().SetLocalPosition(at);
        return bone;
    }

    void Box(GameObject* bone, const std::string& name, const Vector3& size, const Color& color,
             const Vector3& at) {
        GameObject* part = scene_.CreateGameObject(name, bone);
        part->transform().SetLocalPosition(at);
        part->AddComponent<engine::MeshRenderer>(
            std::make_shared<engine::Mesh>(engine::Meshes::Box(size, color)), material_);
    }

    void Limb(GameObject* bone, const std::string& name, float length, float width,
              const Color& color) {
        Box(bone, name, Vector3(width, length, width), color, Vector3(0, -length * 0.5f, 0));
    }

    void Arm(GameObject* spine, bool left) {
        const std::string s = left ? "L" : "R";
        const float x = left ? -0.41f : 0.41f;
        GameObject* upper = Bone(("UpperArm" + s).c_str(), spine, Vector3(x, 0.66f, 0));
        Limb(upper, "Sleeve" + s, 0.46f, 0.18f, kHoodie);
        GameObject* lower = Bone(("LowerArm" + s).c_str(), upper, Vector3(0, -0.44f, 0));
        Limb(lower, "Forearm" + s, 0.4f, 0.15f, kHoodieDark);
        GameObject* hand = Bone(("Hand" + s).c_str(), lower, Vector3(0, -0.42f, 0));
        Box(hand, "Fist" + s, Vector3(0.15f, 0.17f, 0.15f), kSkin, Vector3(0, -0.05f, 0));
    }

    void Leg(GameObject* hips, bool left) {
        const std::string s = left ? "L" : "R";
        const float x = left ? -0.15f : 0.15f;
        GameObject* upper = Bone(("UpperLeg" + s).c_str(), hips, Vector3(x, -0.08f, 0));
        Limb(upper, "Thigh" + s, 0.6f, 0.23f, kJeans);
        GameObject* lower = Bone(("LowerLeg" + s).c_str(), upper, Vector3(0, -0.58f, 0));
        Limb(lower, "Shin" + s, 0.56f, 0.19f, kJeans);
        GameObject* foot = Bone(("Foot" + s).c_str(), lower, Vector3(0, -0.56f, 0));
        Box(foot, "Shoe" + s, Vector3(0.22f, 0.13f, 0.4f), kShoe, Vector3(0, -0.01f, 0.07f));
        Box(foot, "Sole" + s, Vector3(0.23f, 0.05f, 0.42f), kSole, Vector3(0, -0.08f, 0.07f));
    }

    // The jointed figure under "Body"; bone names are what worn models attach to.
    void Figure(GameObject* root) {
        GameObject* body = Bone("Body", root, Vector3(0));
        GameObject* hips = Bone("Hips", body, Vector3(0, 1.3f, 0));
        Box(hips, "Pelvis", Vector3(0.56f, 0.3f, 0.32f), kJeans, Vector3(0));
        GameObject* spine = Bone("Spine", hips, Vector3(0, 0.1f, 0));
        Box(spine, "Torso", Vector3(0.62f, 0.72f, 0.36f), kHoodie, Vector3(0, 0.4f, 0));
        Box(spine, "Pocket", Vector3(0.4f, 0.16f, 0.04f), kHoodieDark, Vector3(0, 0.2f, 0.19f));
        Box(spine, "Backpack", Vector3(0.46f, 0.5f, 0.2f), kPack, Vector3(0, 0.42f, -0.27f));
        GameObject* head = Bone("Head", spine, Vector3(0, 0.82f, 0));
        Box(head, "Face", Vector3(0.4f, 0.42f, 0.4f), kSkin, Vector3(0, 0.2f, 0));
        Box(head, "EyeL", Vector3(0.07f, 0.09f, 0.03f), kEye, Vector3(-0.09f, 0.24f, 0.2f));
        Box(head, "EyeR", Vector3(0.07f, 0.09f, 0.03f), kEye, Vector3(0.09f, 0.24f, 0.2f));
        Box(head, "Cap", Vector3(0.44f, 0.12f, 0.44f), kCap, Vector3(0, 0.43f, 0));
        Box(head, "Visor", Vector3(0.36f, 0.04f, 0.22f), kCap, Vector3(0, 0.39f, 0.3f));
        Arm(spine, true);
        Arm(spine, false);
        Leg(hips, true);
        Leg(hips, false);
    }

    std::shared_ptr<engine::Material> material() const { return material_; }

private:
    engine::Scene& scene_;
    std::shared_ptr<engine::Material> material_;
};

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
            // Under the feet of body "N01", standing on it in the menu and riding it in a run.
            root.AddComponent<game::ItemAddHero>()->setupItem.push_back(
                {"N01", "Body", Vector3(0, 0.06f, 0), Vector3(0, 0, 0), Vector3(1, 1, 1)});
        }};
}

void BuildHeroFigure(engine::Scene& scene, GameObject* root) {
    Builder(scene).Figure(root);
}

}  // namespace content
