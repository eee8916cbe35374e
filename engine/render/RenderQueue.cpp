#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

Vector3 CameraView::BendAhead() const {
    // The ground's heading is the camera's flattened; looking straight down, its up's.
    Vector3 ahead(forward.x, 0, forward.z);
    if (glm::dot(ahead, ahead) < 1e-6f)
        ahead = Vector3(up.x, 0, up.z);
    return glm::dot(ahead, ahead) < 1e-6f ? Vector3(0, 0, 1) : glm::normalize(ahead);
}

Vector3 CameraView::BendRight() const {
    return glm::cross(Vector3(0, 1, 0), BendAhead());
}

void CameraView::PrepareCulling(const Vector4& worldBend) {
    bend = worldBend;
    const Matrix4 m = projection * view;
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    for (int i = 0; i < 3; ++i) {
        planes[i * 2] = row(3) + row(i);
        planes[i * 2 + 1] = row(3) - row(i);
    }
    culling = true;
}

bool CameraView::MayShow(const MeshBounds& bounds, const Matrix4& model) const {
    if (!culling)
        return true;
    // The world box of the placed mesh box.
    const Vector3 localCenter = bounds.center(), localHalf = bounds.size() * 0.5f;
    Vector3 center = Vector3(model * Vector4(localCenter, 1));
    Vector3 half(0);
    for (int c = 0; c < 3; ++c)
        half += glm::abs(Vector3(model[c])) * localHalf[c];
    Vector3 lo = center - half, hi = center + half;
    if (!std::isfinite(lo.x + lo.y + lo.z + hi.x + hi.y + hi.z))
        return true;  // a broken placement is drawn as it always was
    // Every point moves by the bend at its distance ahead; the distances in the box span
    // [nearAhead, farAhead] and the shift grows with distance, so the two ends bound it.
    if (bend.x != 0 || bend.y != 0) {
        const Vector3 ahead = BendAhead(), right = BendRight();
        const float mid = glm::dot(center - position, ahead);
        const float spread = glm::dot(half, glm::abs(ahead));
        // The least and most a point moves, from the near end to the far end of the box.
        auto span = [&](float strength, float bias) {
            auto shift = [&](float distance) {
                const float d = std::max(0.0f, distance - bias);
                return strength * d * d * 0.001f;
            };
            const float a = shift(mid - spread), b = shift(mid + spread);
            return std::pair(std::min(a, b), std::max(a, b));
        };
        const auto [sideLo, sideHi] = span(bend.x, bend.z);
        for (int c = 0; c < 3; ++c) {
            lo[c] += std::min(sideLo * right[c], sideHi * right[c]);
            hi[c] += std::max(sideLo * right[c], sideHi * right[c]);
        }
        const auto [dropLo, dropHi] = span(bend.y, bend.w);
        lo.y -= dropHi;
        hi.y -= dropLo;
    }
    for (const Vector4& plane : planes) {
        const Vector3 n(plane);
        const Vector3 farthest(n.x >= 0 ? hi.x : lo.x, n.y >= 0 ? hi.y : lo.y,
                               n.z >= 0 ? hi.z : lo.z);
        if (glm::dot(n, farthest) + plane.w < 0)
            return false;
    }
    return true;
}

std::size_t DrawCall::triangleCount() const {
    if (!ranges)
        return mesh ? mesh->triangleCount() : 0;
    std::size_t indices = 0;
    for (std::uint32_t i = 0; i < rangeCount; ++i)
        indices += ranges[i].count;
    return indices / 3;
}

void RenderQueue::Add(const CameraView& view, const Mesh& mesh, const Material& material,
                      const Matrix4& model, const std::vector<IndexRange>* ranges) {
    if (mesh.indices.empty() || !view.MayShow(mesh.bounds(), model))
        return;
    const Vector3 center = Vector3(model * Vector4(mesh.bounds().center(), 1));
    float distance = glm::dot(center - view.position, view.forward);
    if (std::isnan(distance))
        distance = 0;  // a broken placement must not break the ordering the sort relies on
    DrawCall call{&mesh, &material, model, distance, 0, 0, sequence_++, light_};
    if (ranges) {
        if (ranges->empty())
            return;  // nothing of it faces the camera
        call.ranges = ranges->data();
        call.rangeCount = static_cast<std::uint32_t>(ranges->size());
    }
    if (material.shader().blend != BlendMode::Opaque) {
        blended_.push_back(call);
        return;
    }
    // Materials rank by first appearance, not address, so every run draws in the same order
    // (equal depths then resolve the same way and pictures repeat exactly).
    call.materialRank = material.queueMark_.Note(stamp_, ranks_, distance);
    call.meshRank = mesh.queueMark_.Note(stamp_, meshRanks_, distance);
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
