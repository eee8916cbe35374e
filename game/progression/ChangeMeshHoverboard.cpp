/*
 * Gives the parent's renderer the mesh and material of the chosen board whenever this component is
 * enabled. The first record whose id matches wins, and without a parent renderer the list is not
 * searched.
 */
#include "game/progression/ChangeMeshHoverboard.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/Modules.h"

namespace game {

void ChangeMeshHoverboard::OnEnable() {
    engine::Transform* parent = transform().parent();
    auto* renderer = parent ? parent->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer)
        return;
    for (const SetupMeshHoverboard& record : listHoverboard) {
        if (record.id != Modules::codeSkisUse)
            continue;
        renderer->mesh = record.mesh;
        renderer->sharedMaterial = record.material;
        return;
    }
}

}  // namespace game
