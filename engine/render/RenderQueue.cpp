#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

void RenderQueue::Add(const CameraView& view, const Mesh& mesh, const Material& material,
                      const Matrix4& model) {
    if (mesh.indices.empty())
        return;
    const Vector3 center = Vector3(model * Vector4(mesh.bounds().center(), 1));
    DrawCall call{&mesh, &material, model, glm::dot(center - view.position, view.forward)};
    if (material.shader().blend == BlendMode::Opaque)
        opaque_.push_back(call);
    else
        blended_.push_back(call);
}

void RenderQueue::Sort() {
    // Materials rank by first appearance, not address, so every run draws in the same order
    // (equal depths then resolve the same way and pictures repeat exactly).
    std::unordered_map<const Material*, std::size_t> rank;
    for (const DrawCall& c : opaque_)
        rank.try_emplace(c.material, rank.size());
    std::stable_sort(opaque_.begin(), opaque_.end(), [&](const DrawCall& a, const DrawCall& b) {
        return rank[a.material] < rank[b.material];
    });
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const DrawCall& a, const DrawCall& b) { return a.distance > b.distance; });
}

void RenderQueue::Clear() {
    opaque_.clear();
    blended_.clear();
}

}  // namespace engine
