#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

void RenderQueue::Add(const CameraView& view, const Mesh& mesh, const Material& material,
                      const Matrix4& model) {
    if (mesh.indices.empty())
        return;
    const Vector3 center = Vector3(model * Vector4(mesh.bounds().center(), 1));
    float distance = glm::dot(center - view.position, view.forward);
    if (std::isnan(distance))
        distance = 0;  // a broken placement must not break the ordering the sort relies on
    DrawCall call{&mesh, &material, model, distance, 0, 0, sequence_++};
    if (material.shader().blend != BlendMode::Opaque) {
        blended_.push_back(call);
        return;
    }
    // Materials rank by first appearance, not address, so every run draws in the same order
    // (equal depths then resolve the same way and pictures repeat exactly).
    Material::QueueMark& mark = material.queueMark_;
    if (mark.stamp != stamp_) {
        mark.stamp = stamp_;
        mark.rank = ranks_++;
        mark.nearest = distance;
    }
    mark.nearest = std::min(mark.nearest, distance);
    call.materialRank = mark.rank;
    Mesh::QueueMark& meshMark = mesh.queueMark_;
    if (meshMark.stamp != stamp_) {
        meshMark.stamp = stamp_;
        meshMark.rank = meshRanks_++;
        meshMark.nearest = distance;
    }
    meshMark.nearest = std::min(meshMark.nearest, distance);
    call.meshRank = meshMark.rank;
    opaque_.push_back(call);
}

void RenderQueue::Sort() {
    // Opaque draws go nearest group first and near to far inside a group, so hidden pixels
    // fail the depth test before they are shaded; grouping by material, then mesh, keeps the
    // state changes few and puts a mesh's draws side by side. Ranks by first appearance break
    // ties, so every run draws in the same order.
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawCall& a, const DrawCall& b) {
        if (a.materialRank != b.materialRank) {
            const float na = a.material->queueMark_.nearest, nb = b.material->queueMark_.nearest;
            return na != nb ? na < nb : a.materialRank < b.materialRank;
        }
        if (a.meshRank != b.meshRank) {
            const float na = a.mesh->queueMark_.nearest, nb = b.mesh->queueMark_.nearest;
            return na != nb ? na < nb : a.meshRank < b.meshRank;
        }
        return a.distance != b.distance ? a.distance < b.distance : a.sequence < b.sequence;
    });
    // The queue order breaks ties, so this gives what a stable sort would, without the scratch
    // buffer a stable sort allocates.
    std::sort(blended_.begin(), blended_.end(), [](const DrawCall& a, const DrawCall& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.sequence < b.sequence;
    });
}

void RenderQueue::Clear() {
    opaque_.clear();
    blended_.clear();
    stamp_ = NextStamp();
    ranks_ = 0;
    meshRanks_ = 0;
    sequence_ = 0;
}

std::uint64_t RenderQueue::NextStamp() {
    static std::uint64_t next = 0;  // the main thread renders; every filling gets its own
    return ++next;
}

}  // namespace engine
