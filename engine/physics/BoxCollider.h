#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box of a given size around the collider's centre.
class BoxCollider : public Collider {
public:
    /// Full size in local units (default 1 × 1 × 1).
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& s) {
        size_ = s;
        NoteChange();
    }
    Shape ScaledShape(const Vector3& lossyScale) const override;

private:
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
