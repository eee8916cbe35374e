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
    // With back faces culled, the faces turned away from the eye's octant of the mesh would
    // only be set up to be dropped. The eye's local coordinates are those below times the
    // determinant; a mirroring placement turns faces over and draws the whole mesh.
    const Vector3 x(model[0]), y(model[1]), z(model[2]), eye = view.position - Vector3(model[3]);
    const Vector3 acrossX = glm::cross(y, z);
    if (sharedMaterial->shader().cullBack && glm::dot(x, acrossX) > 0) {
        const Vector3 local(glm::dot(acrossX, eye), glm::dot(glm::cross(z, x), eye),
                            glm::dot(glm::cross(x, y), eye));
        drawn = &drawn->SeenFrom(Mesh::Octant(local));
    }
    queue.Add(view, *drawn, *sharedMaterial, model);
}

}  // namespace engine
