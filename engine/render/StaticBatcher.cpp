#include "engine/render/StaticBatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace engine {
namespace {

std::uint64_t Pack(ObjectHandle h) {
    return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

ObjectHandle Unpack(std::uint64_t packed) {
    return {static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed)};
}

}  // namespace

StaticBatcher::Key StaticBatcher::KeyOf(MeshRenderer* renderer) {
    const Transform* parent = renderer->transform().parent();
    return {parent ? Pack(parent->handle()) : 0, renderer->sharedMaterial.get(),
            renderer->gameObject().layer()};
}

bool StaticBatcher::ParentGone(const Key& key, const Batch& batch) {
    const std::uint64_t parent = std::get<0>(key);
    return parent != 0 && Object::Resolve(Unpack(parent)) != batch.parent;
}

void StaticBatcher::Add(MeshRenderer* renderer) {
    if (keyOf_.contains(renderer))
        return;
    const Key key = KeyOf(renderer);
    auto [it, fresh] = batches_.try_emplace(key);
    if (fresh)
        order_.push_back(key);
    Batch& batch = it->second;
    batch.parent = renderer->transform().parent();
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

void StaticBatcher::DropOrphans() {
    std::vector<MeshRenderer*> homeless;
    for (auto it = order_.begin(); it != order_.end();) {
        auto batch = batches_.find(*it);
        if (!ParentGone(*it, batch->second)) {
            ++it;
            continue;
        }
        for (MeshRenderer* r : batch->second.members) {
            keyOf_.erase(r);
            homeless.push_back(r);
        }
        batches_.erase(batch);
        it = order_.erase(it);
    }
    // Members still registered outlived their old parent (re-parented before it went).
    for (MeshRenderer* r : homeless)
        Add(r);
}

void StaticBatcher::Rebuild(Batch& batch) {
    const Matrix4 toParent = batch.parent ? batch.parent->worldToLocalMatrix() : Matrix4(1.0f);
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

void StaticBatcher::Collect(const CameraView& view, RenderQueue& queue, int litLayers) {
    DropOrphans();
    for (const Key& key : order_) {
        Batch& batch = batches_.at(key);
        const int layer = std::get<2>(key);
        if (!batch.material || !view.Sees(layer))
            continue;
        if (batch.dirty)
            Rebuild(batch);
        queue.SetLight((litLayers >> layer) & 1 ? 1.0f : 0.0f);
        queue.Add(view, batch.mesh, *batch.material,
                  batch.parent ? batch.parent->localToWorldMatrix() : Matrix4(1.0f));
    }
}

}  // namespace engine
