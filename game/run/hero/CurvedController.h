#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class CurvedWorld;
}

namespace game {

/// Keeps the world's bend drifting: each of the four bend numbers wanders between its bounds at
/// a random rate proportional to the run speed, turning only at a bound.
class CurvedController : public engine::Component {
public:
    engine::Ref<engine::CurvedWorld> myCurved;
    float maxXBend = 0, minXBend = 0, maxXBias = 0, minXBias = 0;
    float maxYBend = 0, minYBend = 0, maxYBias = 0, minYBias = 0;
    engine::Vector2 speedXBend{-0.01f, 0.01f}, speedYBend{-0.01f, 0.01f};
    engine::Vector2 speedXBias{-0.01f, 0.01f}, speedYBias{-0.01f, 0.01f};
    bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
    float valueXBend = 0, valueYBend = 0, valueXBias = 0, valueYBias = 0;

    void Start() override;
    void FixedUpdate() override;

private:
    /// One step of one parameter; returns its new value.
    static float Drift(float current, float minValue, float maxValue, engine::Vector2 speed,
                       bool& running, float& value);
};

}  // namespace game
