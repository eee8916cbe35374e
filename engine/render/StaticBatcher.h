#pragma once

#include <map>
#include <memory>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/FacingRanges.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class MeshRenderer;
class Material;
class Transform;

/// Merges static mesh renderers of one material and layer under one parent into one mesh,
/// drawn at the parent's placement; a batch is rebuilt when its members change. Batches know
/// their parent by handle: when the parent is destroyed the batch goes and its surviving
/// members (moved elsewhere meanwhile) are filed under their present parent. A batch's
/// triangles turned away from the camera are left out of its draw where the world bend does
/// not reach it (closed shapes never show their backs; open ones are culled by the shader
/// flag anyway).
class StaticBatcher {
public:
    void Add(MeshRenderer* renderer);
    void Remove(MeshRenderer* renderer);
    /// Rebuilds changed batches and queues one draw per batch the camera's mask lets through.
    /// `litLayers`: bit per layer the directional light reaches.
    void Collect(const CameraView& view, RenderQueue& queue, int litLayers = ~0);
    std::size_t batchCount() const { return batches_.size(); }

private:
    using Key = std::tuple<std::uint64_t, const Material*, int>;  // parent handle, material, layer
    struct Batch {
        Transform* parent = nullptr;  // only read while its handle still resolves
        std::vector<MeshRenderer*> members;
        std::shared_ptr<Material> material;
        Mesh mesh;
        FacingRanges facing;
        bool dirty = true;
    };
    static Key KeyOf(MeshRenderer* renderer);
    static bool ParentGone(const Key& key, const Batch& batch);
    static void Rebuild(Batch& batch);
    /// The parts of the batch's mesh to draw at that placement; null for all of it.
    static const std::vector<IndexRange>* Facing(Batch& batch, const CameraView& view,
                                                 const Matrix4& model);
    /// Drops the batches whose parent was destroyed and files their members anew.
    void DropOrphans();

    std::map<Key, Batch> batches_;
    std::vector<Key> order_;  // batches in the order they were made, for a repeatable draw order
    std::unordered_map<MeshRenderer*, Key> keyOf_;
};

}  // namespace engine
