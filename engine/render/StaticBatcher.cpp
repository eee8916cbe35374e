/*
 * Groups mesh renderers by parent handle, material and layer, and draws a group as one merged mesh
 * in the parent's space. Add and Remove only change membership and mark the batch dirty; merging
 * waits for Collect, which drops orphans first, then rebuilds and queues. Three containers must
 * stay in step: batches_ holds the groups, order_ lists their keys, and keyOf_ remembers the key a
 * renderer was filed under.
 */
#include "engine/render/StaticBatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace engine {
namespace {

// The index fills the high half and the generation the low one, so index 2, generation 5 gives
// 0x200000005, and the same index with another generation is another key.
std::uint64_t Pack(ObjectHandle h) {
    return (static_cast<std::uint64_t>(h.index) << 32) | h.generation;
}

ObjectHandle Unpack(std::uint64_t packed) {
    return {static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed)};
}

}  // namespace

StaticBatcher::Key StaticBatcher::KeyOf(MeshRenderer* renderer) {
    const Transform* parent = renderer->transform().parent();
    // 0 stands for "no parent"; ParentGone relies on that.
    return {parent ? Pack(parent->handle()) : 0, renderer->sharedMaterial.get(),
            renderer->gameObject().layer()};
}

bool StaticBatcher::ParentGone(const Key& key, const Batch& batch) {
    const std::uint64_t parent = std::get<0>(key);
    // Only compares the stored pointer, never follows it, since the parent may be destroyed by
    // now.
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
    // Remove goes by this stored key rather than a fresh KeyOf, because the renderer's parent,
    // material or layer may have changed since it was filed.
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
    // The key is taken out of order_ first: it->first lives in the map entry that the next line
    // destroys.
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
            // Without this erase, Add below would take the renderer for one already filed and
            // return at once. Filing waits until the loop is over because Add may append to
            // order_, which would invalidate the iterator.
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
    // Vertices are stored relative to the parent, so a moving parent needs no rebuild: with the
    // parent at x = 10 and a member at x = 12, the mesh holds x = 2, and drawing it at the
    // parent's placement gives 12 again.
    const Matrix4 toParent = batch.parent ? batch.parent->worldToLocalMatrix() : Matrix4(1.0f);
    std::vector<MeshPart> parts;
    parts.reserve(batch.members.size());
    for (MeshRenderer* r : batch.members) {
        if (r->mesh)
            parts.push_back({r->mesh.get(), toParent * r->transform().localToWorldMatrix(), {}});
    }
    batch.mesh = Meshes::Merge(parts);
    batch.facing.Build(batch.mesh);
    batch.mesh.MarkChanged();
    batch.dirty = false;
}

const std::vector<IndexRange>* StaticBatcher::Facing(Batch& batch, const CameraView& view,
                                                     const Matrix4& model) {
    // Two-sided materials show backs too; without a prepared view the bend is not known; a
    // mirroring placement turns the fronts.
    if (!batch.material->shader().cullBack || !view.culling ||
        !(glm::determinant(glm::mat3(model)) > 0))
        return nullptr;
    const Vector4& bend = view.bend;
    if (bend.x != 0 || bend.y != 0) {
        // The bend turns faces beyond its bias: there a face's winding says nothing for sure.
        const MeshBounds& bounds = batch.mesh.bounds();
        const Vector3 center = Vector3(model * Vector4(bounds.center(), 1));
        // Half the size of the world-aligned box around the placed mesh: absolute matrix columns
        // weighted by the half sizes. A 2 × 4 × 2 box turned 90° about z gives (2, 1, 1).
        Vector3 half(0);
        for (int c = 0; c < 3; ++c)
            half += glm::abs(Vector3(model[c])) * (bounds.size()[c] * 0.5f);
        const Vector3 ahead = view.BendAhead();
        // The depth of the box's farthest corner along the view: a centre 30 ahead with a reach of
        // 5 gives 35, which stays within a bias of 40 but not one of 33.
        const float farthest = glm::dot(center - view.position, ahead) + glm::dot(half, glm::abs(ahead));
        if ((bend.x != 0 && farthest > bend.z) || (bend.y != 0 && farthest > bend.w))
            return nullptr;
    }
    // The facing data is built from the merged mesh, so the eye is moved into that mesh's space.
    // The determinant test above has already turned away placements that cannot be inverted.
    const Vector3 eye = Vector3(glm::inverse(model) * Vector4(view.position, 1));
    return &batch.facing.Facing(eye);
}

void StaticBatcher::Collect(const CameraView& view, RenderQueue& queue, int litLayers) {
    // Must come first: the loop follows batch.parent, which is valid only once batches with a
    // destroyed parent are gone.
    DropOrphans();
    for (const Key& key : order_) {
        Batch& batch = batches_.at(key);
        const int layer = std::get<2>(key);
        // Tested before the rebuild, so a batch this camera does not see stays dirty and costs
        // nothing until a camera that sees it collects.
        if (!batch.material || !view.Sees(layer))
            continue;
        if (batch.dirty)
            Rebuild(batch);
        queue.SetLight((litLayers >> layer) & 1 ? 1.0f : 0.0f);
        const Matrix4 model = batch.parent ? batch.parent->localToWorldMatrix() : Matrix4(1.0f);
        queue.Add(view, batch.mesh, *batch.material, model, Facing(batch, view, model));
    }
}

}  // namespace engine
