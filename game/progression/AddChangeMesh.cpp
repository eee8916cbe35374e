/*
 * On start, spawns the assigned prefab beneath this component's object; an unset prefab spawns
 * nothing.
 */
#include "game/progression/AddChangeMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void AddChangeMesh::Start() {
    if (objectCheck)
        scene().Instantiate(objectCheck, &gameObject());
}

}  // namespace game
