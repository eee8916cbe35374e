#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Hears that a transform it watches may have moved in the world: its own pose, scale or parent
/// changed, or a parent's did. It hears once per change until the transform's world values are
/// next read (any world getter or version()), so a watcher that reads them after each call keeps
/// hearing. The call comes inside the write: it must not write transforms itself.
class TransformWatcher {
public:
    /// The watched transform (or a parent of it) was written.
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

/// Position, rotation and scale of a scene object, relative to its parent; world values are
/// derived, cached, and worked out again only after a change to the transform or a parent.
class Transform : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    /// Local rotation as Euler angles in degrees (x, then y, then z applied in the order z, x, y).
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    /// World position.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// Product of the scales up the parent chain (ignores rotation shear).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    /// Moves by a vector in world space.
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    /// Rotates by Euler degrees about the local axes.
    void Rotate(const Vector3& degrees);
    /// Turns forward towards a world point.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    /// Direct child by name, or a path "a/b/c" of names; null if absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& other) const;

    /// Changes of this transform's world pose so far (its own writes, a parent's, re-parenting);
    /// caches that follow it compare it. Its own, so other transforms and scenes never move it.
    std::uint64_t version() const;
    /// Starts or stops telling a watcher of changes (a watcher is added once).
    void AddWatcher(TransformWatcher* watcher);
    void RemoveWatcher(TransformWatcher* watcher);

private:
    friend class Scene;
    void DetachFromParent();
    /// Marks the world values of this transform and its subtree out of date.
    void MarkChanged();
    /// Works the world values out again if they are out of date.
    void Refresh() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    TransformWatcher* watchers_ = nullptr;
    std::uint64_t version_ = 0;
    // World values; while stale, so are the whole subtree's.
    mutable bool stale_ = true;
    mutable bool inverseStale_ = true;
    mutable Matrix4 localToWorld_{1.0f};
    mutable Matrix4 worldToLocal_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 lossyScale_{1, 1, 1};
};

/// Euler degrees (applied z, then x, then y) to a rotation and back.
Quaternion EulerDegrees(const Vector3& degrees);
Vector3 ToEulerDegrees(const Quaternion& q);

}  // namespace engine
