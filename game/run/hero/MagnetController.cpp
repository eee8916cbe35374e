/*
 * Looks for coins around its object and starts a pull on each one that qualifies. FixedUpdate
 * limits how often it scans and skips the scan while a stronger kind is active, Consider applies
 * the rule of its own kind, and SetupCoins adds the MoveToMagnet that does the moving and
 * counting.
 */
#include "game/run/hero/MagnetController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/MoveToMagnet.h"
#include "game/state/Modules.h"

namespace game {

namespace {

constexpr double kScanInterval = 0.1;

}  // namespace

// One kind pulls at a time: the coin magnet before the sneakers, the sneakers before the board.
bool MagnetController::Idle() const {
    switch (typeMagnet) {
        case TypeMagnet::sneaker:
            return Modules::useMagnet;
        case TypeMagnet::hoverboard:
            return Modules::useMagnet || Modules::usePower;
        default:
            return false;
    }
}

void MagnetController::FixedUpdate() {
    const double now = engine::Time::time();
    // The slack absorbs float rounding: 0.1 stored as a float is slightly more than 0.1, so at
    // time 0.2 the difference falls just short and the scan would slip by a step.
    if (now - oldTime < kScanInterval - 1e-6)
        return;
    oldTime = static_cast<float>(now);
    if (Idle())
        return;
    const engine::Vector3 centre = transform().position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radiusMagnet)) {
        auto* coin = collider->gameObject().GetComponent<ItemInformation>();
        // A coin with a MoveToMagnet is already on its way; skipping it prevents a second pull and
        // a double count.
        if (coin && coin->typeItem == TypeItems::coin && !coin->gameObject().GetComponent<MoveToMagnet>() &&
            coin->IsRevealed())
            Consider(*coin);
    }
}

void MagnetController::Consider(ItemInformation& coin) {
    if (typeMagnet == TypeMagnet::magnet) {
        SetupCoins(coin.gameObject(), gameObject());
        return;
    }
    // Sneakers and the board only sweep up what lies in the hero's lane, under and behind it.
    if (!Modules::mainCharacter)
        return;
    const engine::Vector3 hero = Modules::mainCharacter->transform().position();
    const engine::Vector3 at = coin.transform().position();
    // The lane test allows 0.5 either way: with the hero at x 5, a coin at 4.6 is taken and one at
    // 4.4 is not.
    if (std::abs(hero.x - at.x) <= 0.5f && hero.y > at.y && hero.z > at.z)
        SetupCoins(coin.gameObject(), *Modules::mainCharacter);
}

void MagnetController::SetupCoins(engine::GameObject& coinSet, engine::GameObject& objectFollow) {
    auto* pull = coinSet.AddComponent<MoveToMagnet>();
    // The target must be set before the pull's first FixedUpdate, which ends the pull when it
    // finds none.
    pull->myMagnet = &objectFollow;
    pull->speedMove = speedMove;
    pull->radiusEnd = radiusEnd;
}

}  // namespace game
