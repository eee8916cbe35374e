#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

/// One contact point of a pair, with A the collider created first.
struct RawContact {
    Vector3 pointOnA{0};
    Vector3 pointOnB{0};
    Vector3 normalTowardA{0, 1, 0};
    float separation = 0;
};

/// A pair of colliders by their world ids, lower first.
struct PairKey {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    auto operator<=>(const PairKey&) const = default;
};

/// Turns the touching pairs of each step into enter and exit callbacks.
///
/// Balance: the components that heard a pair's enter, and only they, hear its exit — even when
/// their own object was deactivated meanwhile (a pooled coin) — unless they were destroyed.
/// Exits of pairs ended by a collider leaving the world wait for the next step, however long
/// that is (a pause holds them), and carry the other side as it was when it left.
class ContactTracker {
public:
    /// Who hears about one collider of a pair: its object and its body's object.
    struct Side {
        Ref<Collider> collider;
        Ref<GameObject> object;
        Ref<Rigidbody> body;
        Ref<GameObject> bodyObject;
    };
    struct Touch {
        bool trigger = false;
        bool seen = false;     // touching in the step being collected
        bool entered = false;  // its enter went out
        bool gone = false;     // ended by a collider leaving the world
        Side a;
        Side b;
        std::vector<RawContact> contacts;
        std::vector<Ref<Component>> heardA;  // components of side A that heard the enter
        std::vector<Ref<Component>> heardB;
        std::string nameA;  // names and layers as the pair ended
        std::string nameB;
        int layerA = 0;
        int layerB = 0;
    };

    /// Starts collecting one step's touching pairs.
    void BeginStep();
    /// The pair's entry for this step; `fresh` is set when its sides still need filling in.
    Touch& Touching(PairKey key, bool trigger, bool& fresh);
    /// Diffs this step's touching pairs against the last step's and dispatches the callbacks.
    void EndStep();
    /// The collider with this id left the world: its pairs end now, their exits go out with the
    /// next EndStep. Returns the bodies it was touching, which lost a support.
    std::vector<Ref<Rigidbody>> Forget(std::uint64_t id);
    std::size_t touchingCount() const { return touching_.size(); }

private:
    using TouchPtr = std::unique_ptr<Touch>;
    static void NoteEnd(Touch& touch);
    void Dispatch(Touch& touch, bool enter);
    void Enter(const Side& self, const Side& other, const Touch& touch, bool selfIsA,
               std::vector<Ref<Component>>& heard);
    void Exit(const Side& other, const std::string& name, int layer, bool trigger,
              const std::vector<Ref<Component>>& heard);
    void Describe(const Side& other);

    std::map<PairKey, TouchPtr> touching_;
    std::vector<TouchPtr> pendingExits_;  // left the world since the last step
    std::vector<TouchPtr> flipped_;       // turned trigger or solid this step
    // Reused from step to step so that dispatch allocates nothing in steady state.
    std::vector<TouchPtr> early_;
    std::vector<TouchPtr> ended_;
    std::vector<Touch*> enters_;
    std::vector<Ref<Component>> candidates_;
    Collision collision_;
};

}  // namespace engine::detail
