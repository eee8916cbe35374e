#pragma once

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;

/// The physics simulation of one scene (get it with scene.Service<PhysicsWorld>()).
///
/// Each fixed step, after every FixedUpdate: static colliders take their transforms' poses,
/// bodies whose transforms were written are teleported, the world advances by exactly one step,
/// bodies write their poses back, and contact and trigger enters and exits are dispatched, to
/// every enabled component of each collider's object and of its body's object.
///
/// Who reports: a contact needs a dynamic body on one side; a trigger overlap needs a body of any
/// kind on one side; two colliders without bodies never report, and neither do colliders of the
/// same body. Layers the collision matrix keeps apart neither touch nor report. The colliders of
/// one body are meant to share a layer: the body is pushed if any of them may collide, though
/// only the allowed colliders report.
///
/// A pair touches while one of its contact points lies at negative distance or within 1 mm of
/// touching (a body resting exactly on a surface). Callbacks for one step come in this order:
/// exits of colliders that left the world since the last step, then enters, then exits of pairs
/// that stopped touching. Pairs are ordered by the creation order of their colliders, so runs
/// repeat exactly.
///
/// Enters and exits balance: every component that heard a pair's enter hears its exit once,
/// unless it is destroyed first, and no other component does. That holds when its own object is
/// deactivated while touching (a pooled coin gets its exit although inactive, and a second enter
/// only after it) and when the other side is destroyed (the exit describes it: name and layer
/// as it left, references reading null). Exits of colliders that left the world are held until
/// the next fixed step, so during a pause (time scale 0, no fixed step) they wait until it ends,
/// and still come before the enters of that step.
class PhysicsWorld : public SceneService {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;

    /// Brings every collider and body to where its transform is now, without stepping.
    void SyncTransforms();

    Vector3 gravity() const;
    void SetGravity(const Vector3& g);
    /// Blend factor of the current frame between the last fixed step and the next, 0..1.
    float InterpolationAlpha() const;

    /// The queries of Physics, on this world.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit* hit, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                         std::uint32_t layerMask, QueryTriggerInteraction triggers);

    /// Colliders and bodies taking part now (tests and tools read these).
    std::size_t colliderCount() const;
    std::size_t bodyCount() const;

    struct Impl;

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);
    void Reconfigure(Rigidbody* body);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
