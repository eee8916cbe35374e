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
    // With back faces culled, the faces turned away from the eye's side of the mesh's plane
    // y = 0 would only be set up to be dropped. A mirroring placement turns faces over: it
    // draws the whole mesh.
    const Vector3 x(model[0]), y(model[1]), z(model[2]);
    const Vector3 across = glm::cross(z, x);  // along local +y, scaled by the determinant
    if (sharedMaterial->shader().cullBack && glm::dot(y, across) > 0)
        drawn = &drawn->SeenFrom(glm::dot(view.position - Vector3(model[3]), across) >= 0);
    queue.Add(view, *drawn, *sharedMaterial, model);
}

}  // namespace engine
