#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// A coin being pulled to a magnet; removes itself when the pull ends.
class MoveToMagnet : public engine::Component {
public:
    engine::Ref<engine::GameObject> myMagnet;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    engine::Ref<engine::GameObject> oldParent;

    /// Ends the pull: the coin goes back to its segment, hidden.
    void DestroyMe();

    void Start() override;
    void FixedUpdate() override;

private:
    void SetCollider(bool enabled);
    bool done_ = false;
};

}  // namespace game
