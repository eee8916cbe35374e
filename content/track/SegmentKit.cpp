/*
 * Gathers simple shapes with their transforms and merges them, so that a whole piece can be drawn
 * through one renderer. Parts are added first, then Build joins what is held into a new mesh.
 * AddChild and AddRenderer put the result into the scene.
 */
#include "content/track/SegmentKit.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;

// Both lists grow together, as Build pairs them by index.
void MeshKit::Add(engine::Mesh mesh, const Matrix4& transform) {
    meshes_.push_back(std::make_unique<engine::Mesh>(std::move(mesh)));
    transforms_.push_back(transform);
}

void MeshKit::Box(const Vector3& center, const Vector3& size, const Color& color) {
    Add(engine::Meshes::Box(size, color), glm::translate(Matrix4(1.0f), center));
}

void MeshKit::Wedge(const Vector3& center, const Vector3& size, const Color& color) {
    Add(engine::Meshes::Wedge(size, color), glm::translate(Matrix4(1.0f), center));
}

void MeshKit::Cylinder(const Vector3& base, float radius, float height, int sides,
                       const Color& color) {
    // The mesh is centred on its origin, so half the height is added to stand it on base.
    Add(engine::Meshes::Cylinder(radius, height, sides, color),
        glm::translate(Matrix4(1.0f), base + Vector3(0, height / 2, 0)));
}

void MeshKit::Coin(const Vector3& center, const Color& color) {
    const Matrix4 stand =
        glm::rotate(glm::translate(Matrix4(1.0f), center), glm::radians(90.0f), Vector3(1, 0, 0));
    Add(engine::Meshes::Cylinder(0.42f, 0.12f, 10, color), stand);
}

std::shared_ptr<engine::Mesh> MeshKit::Build() const {
    std::vector<engine::MeshPart> parts;
    parts.reserve(meshes_.size());
    // The parts borrow the meshes the kit owns; the kit is left unchanged and can be built again.
    for (std::size_t i = 0; i < meshes_.size(); ++i)
        parts.push_back({meshes_[i].get(), transforms_[i], {}});
    return std::make_shared<engine::Mesh>(engine::Meshes::Merge(parts));
}

engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name,
                             const Vector3& position) {
    engine::GameObject* child = parent.scene().CreateGameObject(name, &parent);
    child->transform().SetLocalPosition(position);
    // The layer is copied once; a later change to the parent's is not followed here.
    child->SetLayer(parent.layer());
    return child;
}

void AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material, bool isStatic) {
    auto* renderer =
        object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    renderer->SetStatic(isStatic);
}

Color Shade(const Color& color, float amount) {
    auto channel = [amount](float c) {
        // Lightening moves a channel towards 1, darkening scales it towards 0: 0.2 becomes 0.32 at
        // 0.15 and 0.13 at -0.35. Alpha is kept.
        return std::clamp(amount >= 0 ? c + (1 - c) * amount : c * (1 + amount), 0.0f, 1.0f);
    };
    return Color(channel(color.r), channel(color.g), channel(color.b), color.a);
}

}  // namespace content
