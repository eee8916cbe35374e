#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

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
        Side a;
        Side b;
        std::vector<RawContact> contacts;
    };
    using Touches = std::map<PairKey, Touch>;

    /// Diffs this step's touching pairs against the last step's and dispatches the callbacks.
    void Update(Touches current);
    /// The collider with this id left the world: its pairs end now, their exits go out with the
    /// next Update. Returns the bodies it was touching, which lost a support.
    std::vector<Ref<Rigidbody>> Forget(std::uint64_t id);
    std::size_t touchingCount() const { return touching_.size(); }

private:
    static void Dispatch(const Touch& touch, bool enter);
    static void Deliver(const Side& self, const Side& other, const Touch& touch, bool selfIsA,
                        bool enter);

    Touches touching_;
    std::vector<Touch> pendingExits_;
};

}  // namespace engine::detail
