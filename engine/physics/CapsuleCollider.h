#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one local axis: a cylinder with half-ball caps; height includes the caps.
class CapsuleCollider : public Collider {
public:
    enum class Axis { x = 0, y = 1, z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float r) {
        radius_ = r;
        NoteChange();
    }
    float height() const { return height_; }
    void SetHeight(float h) {
        height_ = h;
        NoteChange();
    }
    Axis direction() const { return axis_; }
    void SetDirection(Axis axis) {
        axis_ = axis;
        NoteChange();
    }
    Shape ScaledShape(const Vector3& lossyScale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2;
    Axis axis_ = Axis::y;
};

}  // namespace engine
