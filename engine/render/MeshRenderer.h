#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh with a material at its object's placement.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;
    /// Drawn instead of `mesh` when the object is more than `farDistance` ahead of the camera:
    /// a plainer model that looks the same at the few pixels it covers there. Null or a distance
    /// of 0 keeps `mesh` at every distance; static renderers always draw `mesh`.
    std::shared_ptr<Mesh> farMesh;
    float farDistance = 0;

    /// Static renderers of one material and layer under one parent are merged into one draw that
    /// follows the parent. They must keep their place under the parent; after moving one, or
    /// changing its mesh or material, call SetStatic(true) again to rebuild its batch.
    bool isStatic() const { return static_; }
    void SetStatic(bool value);

    void Collect(const CameraView& view, RenderQueue& queue) override;

private:
    bool static_ = false;
};

}  // namespace engine
