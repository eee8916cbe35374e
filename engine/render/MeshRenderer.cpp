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
    const Matrix4 model = transform().localToWorldMatrix();
    const Mesh* drawn = mesh.get();
    if (farMesh && farDistance > 0 &&
        glm::dot(Vector3(model[3]) - view.position, view.forward) > farDistance)
        drawn = farMesh.get();
    queue.Add(view, *drawn, *sharedMaterial, model);
}

}  // namespace engine
