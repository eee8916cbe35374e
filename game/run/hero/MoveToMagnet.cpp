/*
 * Carries one coin to its magnet and then puts it back for reuse. Start frees the coin from its
 * segment and turns its colliders off, FixedUpdate moves it closer step by step, and DestroyMe
 * undoes what Start did. Only a coin that arrives is counted; a pull cut short ends without effect
 * or count.
 */
#include "game/run/hero/MoveToMagnet.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/state/Modules.h"

namespace game {

namespace {

// A pull belongs to the run it started in: it ends when the run ends or is left for the menu,
// so a coin pulled at Home never counts into the next run.
bool RunGoesOn() {
    switch (Modules::statusGame) {
        case StatusGame::over:
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::stop:
            return false;
        default:
            return true;
    }
}

}  // namespace

void MoveToMagnet::SetCollider(bool enabled) {
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>())
        collider->SetEnabled(enabled);
}

void MoveToMagnet::Start() {
    if (engine::Transform* parent = transform().parent())
        oldParent = &parent->gameObject();
    // Detached, the coin no longer moves with its segment while it flies to the magnet.
    transform().SetParent(nullptr, true);
    SetCollider(false);
}

void MoveToMagnet::FixedUpdate() {
    if (done_)
        return;
    if (!myMagnet || !RunGoesOn()) {
        DestroyMe();
        return;
    }
    engine::Transform& tran = transform();
    const engine::Vector3 target = myMagnet->transform().position();
    // speedMove is a distance per fixed step, not per second: at 0.1, a still target 5 units away
    // takes about 49 steps.
    if (glm::distance(tran.position(), target) > radiusEnd) {
        tran.LookAt(target);
        tran.SetPosition(tran.position() + tran.forward() * speedMove);
        return;
    }
    if (Modules::poolOthers) {
        if (auto* pool = Modules::poolOthers->GetComponent<HighItemsController>())
            pool->PlayEffectEatCoins(tran.position());
    }
    CountCoinPlayer();
    DestroyMe();
}

void MoveToMagnet::DestroyMe() {
    if (done_)
        return;
    // Set first so that a repeated call or a later FixedUpdate cannot end the pull, or count the
    // coin, twice.
    done_ = true;
    transform().SetParent(oldParent ? &oldParent->transform() : nullptr, true);
    SetCollider(true);
    if (auto* item = gameObject().GetComponent<ItemInformation>())
        item->ResetItem();
    gameObject().SetActive(false);
    // Only this component is destroyed. The coin object lives on, and without the component it can
    // be revealed and pulled again.
    scene().Destroy(this);
}

}  // namespace game
