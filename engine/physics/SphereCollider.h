#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball around the collider's centre; the largest scale axis scales its radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        NoteChange();
    }
    Shape ScaledShape(const Vector3& lossyScale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
