#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/state/GameTypes.h"

namespace game {

class ItemInformation;

/// Pulls revealed coins near the object it sits on (the coin magnet, sneakers, the board).
class MagnetController : public engine::Component {
public:
    float radiusMagnet = 10;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;
    TypeMagnet typeMagnet = TypeMagnet::magnet;
    float oldTime = 0;

    /// Starts pulling coinSet towards objectFollow.
    void SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow);

    void FixedUpdate() override;

private:
    bool Idle() const;
    void Consider(ItemInformation& coin);
};

}  // namespace game
