#pragma once

#include <memory>
#include <string>

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
class Material;
class Scene;
}  // namespace engine

namespace content {

/// Colours of a jointed figure's limbs.
struct FigurePalette {
    engine::Color skin;
    engine::Color sleeve;
    engine::Color forearm;
    engine::Color legs;
    engine::Color shoe;
    engine::Color sole;
};

/// The bones every jointed figure has, for the parts a figure adds of its own.
struct FigureBones {
    engine::GameObject* body;
    engine::GameObject* hips;
    engine::GameObject* spine;
    engine::GameObject* head;
};

/// Builds the jointed, vertex-coloured figures the hero and the chaser share: the bones "Body",
/// "Hips", "Spine", "Head", upper and lower arms and legs, hands and feet ("UpperArmL" …
/// "FootR"), so the same clips pose them all.
class FigureKit {
public:
    explicit FigureKit(engine::Scene& scene);

    engine::GameObject* Bone(const char* name, engine::GameObject* parent,
                             const engine::Vector3& at);
    engine::GameObject* Box(engine::GameObject* bone, const std::string& name,
                            const engine::Vector3& size, const engine::Color& color,
                            const engine::Vector3& at);
    /// A box turned by Euler degrees under the bone.
    void Box(engine::GameObject* bone, const std::string& name, const engine::Vector3& size,
             const engine::Color& color, const engine::Vector3& at, const engine::Vector3& turn);
    /// The bones under root with limbs, pelvis and face in the palette's colours.
    FigureBones Skeleton(engine::GameObject* root, const FigurePalette& palette);

private:
    void Limb(engine::GameObject* bone, const std::string& name, float length, float width,
              const engine::Color& color);
    void Arm(engine::GameObject* spine, bool left, const FigurePalette& palette);
    void Leg(engine::GameObject* hips, bool left, const FigurePalette& palette);

    engine::Scene& scene_;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace content
