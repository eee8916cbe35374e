#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// On a hero: the board it carries on its back shows while it rides none and has boards left.
class CheckUseSkis : public engine::Component {
public:
    /// The bone a ridden board ("Skis") is attached to.
    engine::Ref<engine::GameObject> boneControllSkis;
    /// The board shown on the hero when not riding.
    engine::Ref<engine::GameObject> meshShowSkis;

    void FixedUpdate() override;
};

}  // namespace game
