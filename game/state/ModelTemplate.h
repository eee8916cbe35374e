#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

/// On a hidden catalogue object (a hero or a board): the builder it was made with, so the
/// game can place fresh copies of it.
class ModelTemplate : public engine::Component {
public:
    engine::Prefab prefab;

    /// The builder of a catalogue object, or an empty one when it carries none.
    static engine::Prefab Of(const engine::GameObject* object);
};

}  // namespace game
