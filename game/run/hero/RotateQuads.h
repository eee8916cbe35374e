#pragma once

#include "engine/core/Component.h"

namespace game {

/// Turns its object about its own z axis, always.
class RotateQuads : public engine::Component {
public:
    float speedRotate = 100;  // degrees per second

    void FixedUpdate() override;
};

}  // namespace game
