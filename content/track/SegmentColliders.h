#pragma once

#include "engine/core/MathTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

/// A box collider on the object on a named layer.
void AddBox(engine::GameObject& object, const engine::Vector3& center, const engine::Vector3& size,
            const char* layer, bool trigger = false);
/// The layer index of a game layer, registering it on first use.
int GameLayer(const char* name);

}  // namespace content
