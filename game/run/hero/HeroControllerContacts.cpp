// The hero's contacts: landing and stepping off ledges, plus the operations of the contact and
// power-up code that the movement calls. Those are declared here with empty bodies until the
// contact, power-up and item code fills them.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

void HeroController::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject)
        return;
    const engine::ObjectHandle id = collision.gameObject->handle();
    const StatusGame state = Modules::statusGame;
    if (state != StatusGame::play && state != StatusGame::flyScene) {
        checkEnterExitCol = id;
        return;
    }
    doneJumpHero = true;
    if (state != StatusGame::flyScene && handleJumpSkisWall == 0)
        mesAniRunNow = TypeAniRun::none;
    typeCollider = TypeCollider::front;
    if (!collision.contacts.empty() && myCollider) {
        const engine::Vector3 local =
            myCollider->transform().InverseTransformPoint(collision.contacts.back().point);
        if (local.y < (isDown ? -0.1f : -0.4f))
            typeCollider = TypeCollider::bottom;
    }
    if (typeCollider != TypeCollider::bottom)
        return;  // side and head-on hits belong to the crash handling
    checkEnterExitCol = id;
    if (Flying() || !checkFalling)
        return;
    if (state == StatusGame::flyScene) {
        LandBalloon(*collision.gameObject);
        return;
    }
    HandleOnTerrain();
    if (!isDown)
        SetReturnRunBasic(false);
    AutoControlLast();
}

void HeroController::OnCollisionExit(const engine::Collision& collision) {
    if (Modules::statusGame != StatusGame::play || !collision.gameObject ||
        collision.gameObject->handle() != checkEnterExitCol)
        return;
    if (mesStartMove || mesStartJump || mesStartBack)
        return;
    SetRigibodyNormal();
    AddForceHero(7);
    if (!isDown && !CheckNearGround(5.5f)) {
        checkFalling = true;
        SetAniFalling();
        ResetCameraFollow();
    }
}

// Placeholders of the contact, power-up and item code.

void HeroController::RunBackHero() {}
void HeroController::BackHero(float) {}
void HeroController::GetCollWhenBack() {}
void HeroController::ShowPanelCrack() {}
void HeroController::UpdateFarEnemy() {}
void HeroController::CheckCeintBlock() {}
void HeroController::SetDownBonusRoad(int) {}
engine::Ref<engine::GameObject> HeroController::SetModelUseItem(engine::Transform& tran,
                                                                const std::string& body,
                                                                const engine::Prefab& itemAdd,
                                                                const std::string& nameItem,
                                                                bool autoScale) {
    return Modules::SetModelUseItem(tran, body, itemAdd, nameItem, autoScale);
}
void HeroController::RemoveJumperItem(bool) {
    Modules::useJumper = false;
}
void HeroController::RemoveRocketItem(bool) {
    Modules::useRocket = false;
}
void HeroController::RemoveCableItem(bool) {
    Modules::useCable = false;
}
void HeroController::ResetItemUse() {}

void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1)
        Modules::speedAddMoreUse = 1;
}

}  // namespace game
