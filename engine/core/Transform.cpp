/*
 * Keeps each node's local position, rotation and scale as the source of truth and derives world
 * values only when read. Setters store a local value and call MarkChanged, which flags the subtree
 * stale and tells watchers; readers call Refresh, which recomputes from the topmost stale ancestor
 * down. World setters convert into the parent's space and go through the local ones. A node is
 * clean only if its parent is, so a stale node never has a clean descendant, and MarkChanged
 * relies on that to stop early.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0)
        r += 360.0f;
    // Rounding can leave a tiny negative angle at 360 after the addition; it reads as 0 instead.
    if (r >= 360.0f - 1e-4f)
        r = 0;
    return r;
}

}  // namespace

Quaternion EulerDegrees(const Vector3& d) {
    const Vector3 r = glm::radians(d);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // ToEulerDegrees assumes this same order.
    return qy * qx * qz;
}

Vector3 ToEulerDegrees(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };  // glm is column-major
    // Rounding can push the element slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // gimbal lock: fold the roll into the yaw
        // With pitch near 90 or -90 only the combined yaw and roll can be recovered. For (90, 30,
        // 10) this gives yaw 20 and roll 0, which is the same rotation.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return Vector3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

std::uint64_t Transform::version() const {
    // MarkChanged raises the number only when a clean node turns stale, so without this a second
    // change after the call would go uncounted.
    Refresh();  // re-arms the watchers' next call
    return version_;
}

void Transform::AddWatcher(TransformWatcher* watcher) {
    // The link lives inside the watcher, so adding it twice could make the list loop, and one
    // watcher can sit in only one transform's list at a time.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) {
        if (w == watcher)
            return;
    }
    watcher->nextWatcher_ = watchers_;
    watchers_ = watcher;
}

void Transform::RemoveWatcher(TransformWatcher* watcher) {
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link == watcher) {
            *link = watcher->nextWatcher_;
            watcher->nextWatcher_ = nullptr;
            return;
        }
    }
}

void Transform::MarkChanged() {
    inverseStale_ = true;
    if (stale_)
        return;  // its subtree is stale already and its watchers were told
    stale_ = true;
    ++version_;
    for (TransformWatcher* w = watchers_; w;) {
        // Read before the callback, because a watcher that removes itself there has its link
        // cleared.
        TransformWatcher* next = w->nextWatcher_;
        w->OnTransformChanged(*this);
        w = next;
    }
    for (Transform* child : children_)
        child->MarkChanged();
}

void Transform::Refresh() const {
    if (!stale_)
        return;
    // Translation * rotation * scale, written out: the columns of the rotation scaled, then
    // the position.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    Matrix4 local(1.0f);
    for (int i = 0; i < 3; ++i)
        local[i] = Vector4(r[i] * localScale_[i], 0.0f);
    local[3] = Vector4(localPosition_, 1.0f);
    if (parent_) {
        // The parent must be current first; this recursion is also what keeps a clean node from
        // having a stale parent.
        parent_->Refresh();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied per axis, ignoring rotation between levels, so it is exact only while the
        // axes line up or the scales are uniform.
        lossyScale_ = parent_->lossyScale_ * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    stale_ = false;
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Normalizing here stops rounding drift from building up over repeated Rotate calls, since all
    // rotation setters end in this one.
    localRotation_ = glm::normalize(q);
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkChanged();
}
Vector3 Transform::localEulerAngles() const {
    return ToEulerDegrees(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(EulerDegrees(degrees));
}

Matrix4 Transform::localToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

Matrix4 Transform::worldToLocalMatrix() const {
    Refresh();
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorld_);
        inverseStale_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::position() const {
    Refresh();
    return Vector3(localToWorld_[3]);
}

void Transform::SetPosition(const Vector3& p) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::eulerAngles() const {
    return ToEulerDegrees(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(EulerDegrees(degrees));
}

Vector3 Transform::lossyScale() const {
    Refresh();
    return lossyScale_;
}

void Transform::Rotate(const Vector3& degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation_ * EulerDegrees(degrees));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // A target at the object's own position has no direction to normalize, so the rotation is
    // kept.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    // glm's quatLookAt faces -z; our forward is +z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Refresh();
    return Vector3(localToWorld_ * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

void Transform::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
    MarkChanged();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_)
        return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this)))
        return;  // would loop
    const bool wasActive = owner_->activeInHierarchy();
    // World values are captured before detaching, because afterwards they would be derived without
    // the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    MarkChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        Vector3 scale = worldScale;
        // A world scale of 6 under a parent scale of 3 becomes local 2. An axis where the parent's
        // scale is almost 0 keeps the world value, avoiding a division by zero.
        for (int i = 0; i < 3; ++i) {
            if (std::abs(parentScale[i]) > 1e-6f)
                scale[i] /= parentScale[i];
        }
        SetLocalScale(scale);
    }
    owner_->OnParentChanged(wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // A failed branch doesn't end the search: for "Arm/Hand", a first Arm without a Hand is
        // passed over and the next Arm is tried.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The range is that of the list without this node, so moving A to 1 in A, B, C gives B, A, C,
    // and an index past the end means last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this node itself, so a transform counts as its own child; SetParent walks the same
    // chain to refuse loops.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other)
            return true;
    }
    return false;
}

}  // namespace engine
