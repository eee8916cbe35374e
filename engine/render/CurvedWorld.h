#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The world-bend controller: four numbers the world materials' vertex shader reads. Geometry
/// farther ahead of the camera than a bias moves sideways (horizontal bend, + is right) and
/// down (vertical bend, + falls away) by bend × 0.001 × (distance − bias)². All four 0 bends
/// nothing; a disabled controller bends nothing either.
class CurvedWorld : public Component {
public:
    float horizontalBend() const { return values_.x; }
    float verticalBend() const { return values_.y; }
    float horizontalBias() const { return values_.z; }
    float verticalBias() const { return values_.w; }
    void SetHorizontalBend(float v);
    void SetVerticalBend(float v);
    void SetHorizontalBias(float v);
    void SetVerticalBias(float v);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    Vector4 values_{0};
};

}  // namespace engine
