/*
 * Reads a catalogue object's builder back; a null object gives an empty Prefab too.
 */
#include "game/state/ModelTemplate.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Prefab ModelTemplate::Of(const engine::GameObject* object) {
    const ModelTemplate* source = object ? object->GetComponent<ModelTemplate>() : nullptr;
    return source ? source->prefab : engine::Prefab{};
}

}  // namespace game
