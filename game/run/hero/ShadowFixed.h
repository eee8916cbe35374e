#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace game {

/// The hero's blob shadow: a flat shape laid on the ground found straight below a probe point.
class ShadowFixed : public engine::Component {
public:
    engine::Prefab fakeShadow;
    engine::Ref<engine::GameObject> pointRaycast;
    /// Layers that count as ground.
    std::uint32_t colliderAllow = 0xffffffffu;
    engine::Ref<engine::GameObject> shadowShow;
    engine::RaycastHit hit;

    /// Destroys the shadow instance.
    void RemoveShadow();
    /// Shows or hides the shadow instance.
    void SetActiveShadow(bool value);

    void LateUpdate() override;
};

}  // namespace game
