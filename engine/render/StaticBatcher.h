#pragma once

#include <map>
#include <memory>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class MeshRenderer;
class Material;
class Transform;

/// Merges static mesh renderers of one material and layer under one parent into one mesh,
/// drawn at the parent's placement; a batch is rebuilt when its members change. Batches know
/// their parent by handle: when the parent is destroyed the batch goes and its surviving
/// members (moved elsewhere meanwhile) are filed under their present parent.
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
        bool dirty = true;
    };
    static Key KeyOf(MeshRenderer* renderer);
    static bool ParentGone(const Key& key, const Batch& batch);
    static void Rebuild(Batch& batch);
    /// Drops the batches whose parent was destroyed and files their members anew.
    void DropOrphans();

    std::map<Key, Batch> batches_;
    std::vector<Key> order_;  // batches in the order they were made, for a repeatable draw order
    std::unordered_map<MeshRenderer*, Key> keyOf_;
};

}  // namespace engine
