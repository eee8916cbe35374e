#include "engine/render/StaticBatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace engine {

void StaticBatcher::Add(MeshRenderer* renderer) {
    if (keyOf_.contains(renderer))
        return;
    const Key key{renderer->transform().parent(), renderer->sharedMaterial.get(),
                  renderer->gameObject().layer()};
    auto [it, fresh] = batches_.try_emplace(key);
    if (fresh)
        order_.push_back(key);
    Batch& batch = it->second;
    batch.members.push_back(renderer);
    batch.material = renderer->sharedMaterial;
    batch.dirty = true;
    keyOf_.emplace(renderer, key);
}

void StaticBatcher::Remove(MeshRenderer* renderer) {
    auto found = keyOf_.find(renderer);
    if (found == keyOf_.end())
        return;
    auto it = batches_.find(found->second);
    keyOf_.erase(found);
    if (it == batches_.end())
        return;
    auto& members = it->second.members;
    members.erase(std::remove(members.begin(), members.end(), renderer), members.end());
    if (!members.empty()) {
        it->second.dirty = true;
        return;
    }
    order_.erase(std::find(order_.begin(), order_.end(), it->first));
    batches_.erase(it);
}

void StaticBatcher::Rebuild(const Key& key, Batch& batch) {
    const Transform* parent = std::get<0>(key);
    const Matrix4 toParent = parent ? parent->worldToLocalMatrix() : Matrix4(1.0f);
    std::vector<MeshPart> parts;
    parts.reserve(batch.members.size());
    for (MeshRenderer* r : batch.members) {
        if (r->mesh)
            parts.push_back({r->mesh.get(), toParent * r->transform().localToWorldMatrix(), {}});
    }
    batch.mesh = Meshes::Merge(parts);
    batch.mesh.MarkChanged();
    batch.dirty = false;
}

void StaticBatcher::Collect(const CameraView& view, RenderQueue& queue) {
    for (const Key& key : order_) {
        Batch& batch = batches_.at(key);
        const int layer = std::get<2>(key);
        if (!batch.material || !view.Sees(layer))
            continue;
        if (batch.dirty)
            Rebuild(key, batch);
        const Transform* parent = std::get<0>(key);
        queue.Add(view, batch.mesh, *batch.material,
                  parent ? parent->localToWorldMatrix() : Matrix4(1.0f));
    }
}

}  // namespace engine
