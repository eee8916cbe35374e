#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh_, std::shared_ptr<Material> material)
    : mesh(std::move(mesh_)) {
    sharedMaterial = std::move(material);
}

void MeshRenderer::SetStatic(bool value) {
    static_ = value;
    Reregister();
}

void MeshRenderer::Collect(const CameraView& view, RenderQueue& queue) {
    if (!mesh || !sharedMaterial)
        return;
    queue.Add(view, *mesh, *sharedMaterial, transform().localToWorldMatrix());
}

}  // namespace engine
