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
