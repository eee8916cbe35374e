#pragma once

#include "engine/core/Component.h"

namespace game {

/// Hides its object when an animation event calls DisableObjects.
class DisableMe : public engine::Component {
public:
    void DisableObjects();
    void Awake() override;
};

}  // namespace game
