#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace game {

/// A turntable about the object's own z axis, switched on and off by the list rows.
class RotateZModels : public engine::Component {
public:
    float speedRotate = 100;  // degrees per second
    bool startStatus = false;
    engine::Vector3 originAngle{0};

    void StartRotate() { startStatus = true; }
    /// Stops and puts the object back at originAngle.
    void StopRotate();
    void FixedUpdate() override;
};

}  // namespace game
