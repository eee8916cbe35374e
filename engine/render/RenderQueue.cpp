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
    }
    call.materialRank = mark.rank;
    Mesh::QueueMark& meshMark = mesh.queueMark_;
    if (meshMark.stamp != stamp_) {
        meshMark.stamp = stamp_;
        meshMark.rank = meshRanks_++;
    }
    call.meshRank = meshMark.rank;
    opaque_.push_back(call);
}

void RenderQueue::Sort() {
    // Ranks are 0..ranks_-1: a counting sort groups them in one pass, keeping queue order
    // inside a group, into storage kept from the last frame.
    rankStart_.assign(ranks_ + 1, 0);
    for (const DrawCall& c : opaque_)
        ++rankStart_[c.materialRank + 1];
    for (std::uint32_t r = 1; r <= ranks_; ++r)
        rankStart_[r] += rankStart_[r - 1];
    sorted_.resize(opaque_.size());
    for (const DrawCall& c : opaque_)
        sorted_[rankStart_[c.materialRank]++] = c;
    opaque_.swap(sorted_);
    // Inside a material, one mesh's draws side by side; the queue order breaks ties.
    std::uint32_t begin = 0;
    for (std::uint32_t r = 0; r < ranks_; ++r) {
        const std::uint32_t end = rankStart_[r];
        std::sort(opaque_.begin() + begin, opaque_.begin() + end,
                  [](const DrawCall& a, const DrawCall& b) {
                      return a.meshRank != b.meshRank ? a.meshRank < b.meshRank
                                                      : a.sequence < b.sequence;
                  });
        begin = end;
    }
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
