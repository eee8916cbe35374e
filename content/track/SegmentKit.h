#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/track/SegmentColliders.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Meshes.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
}  // namespace engine

namespace content {

/// Collects boxes, wedges and cylinders into one mesh (one draw for a whole piece).
class MeshKit {
public:
    void Box(const engine::Vector3& center, const engine::Vector3& size,
             const engine::Color& color);
    /// A ramp rising towards +z.
    void Wedge(const engine::Vector3& center, const engine::Vector3& size,
               const engine::Color& color);
    /// An upright prism standing on center.
    void Cylinder(const engine::Vector3& base, float radius, float height, int sides,
                  const engine::Color& color);
    /// A coin standing up, facing the hero.
    void Coin(const engine::Vector3& center, const engine::Color& color);
    /// Any shape, placed by a full transform (turned or tilted parts).
    void Shape(engine::Mesh mesh, const engine::Matrix4& transform) {
        Add(std::move(mesh), transform);
    }
    bool empty() const { return meshes_.empty(); }
    std::shared_ptr<engine::Mesh> Build() const;

private:
    void Add(engine::Mesh mesh, const engine::Matrix4& transform);
    std::vector<std::unique_ptr<engine::Mesh>> meshes_;
    std::vector<engine::Matrix4> transforms_;
};

/// A child object at a local position.
engine::GameObject* AddChild(engine::GameObject& parent, const std::string& name,
                             const engine::Vector3& position);
/// Draws a mesh on the object; static renderers of one parent share a draw.
void AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                 std::shared_ptr<engine::Material> material, bool isStatic);
/// Colour a little lighter (amount > 0) or darker (< 0).
engine::Color Shade(const engine::Color& color, float amount);

}  // namespace content
