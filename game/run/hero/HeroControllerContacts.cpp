// The hero's contacts: what a touch is (landing, side hit, head-on, stumble), the bounce back
// into the lane left, and the wall ride on the hoverboard.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/hero/HeroContact.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/PlaySparksSkis.h"
#include "game/run/track/BarrierInformation.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

void HeroController::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject)
        return;
    engine::GameObject& touched = *collision.gameObject;
    const engine::ObjectHandle id = touched.handle();
    const StatusGame state = Modules::statusGame;
    if (state != StatusGame::play && state != StatusGame::flyScene) {
        checkEnterExitCol = id;
        return;
    }
    doneJumpHero = true;
    if (state != StatusGame::flyScene && handleJumpSkisWall == 0)
        mesAniRunNow = TypeAniRun::none;

    const auto* bi = touched.GetComponent<BarrierInformation>();
    HeroContact facts;
    if (!collision.contacts.empty() && myCollider) {
        // The touching point of the hero's own body: the reported point lies on the other
        // surface, and a fast landing sinks the body into the ground by a step's fall, which
        // would lift the point off the feet and read a landing as a side hit.
        const engine::ContactPoint& last = collision.contacts.back();
        const Vector3 world = last.point + last.normal * std::min(last.separation, 0.0f);
        facts.localPoint = myCollider->transform().InverseTransformPoint(world);
        facts.worldPointY = world.y;
    }
    facts.rolling = isDown;
    facts.obstaclePosition = touched.transform().position();
    facts.obstacleScaleY = touched.transform().localScale().y;
    facts.heroZ = transform().position().z;
    facts.laneLeftX = oldPointBefore.x;
    if (bi) {
        facts.hasRecord = true;
        facts.typeBarrier = bi->typeBarrier;
        facts.isWallLeft = bi->isWallLeft;
        facts.isWallRight = bi->isWallRight;
    }
    const HeroContactClass kind = ClassifyHeroContact(facts);
    typeCollider = kind.type;
    if (kind.standsOn)
        checkEnterExitCol = id;

    if (Flying())
        return;  // flights ignore contacts
    switch (typeCollider) {
        case TypeCollider::bottom:
            if (!checkFalling)
                return;
            if (state == StatusGame::flyScene) {
                LandBalloon(touched);
                return;
            }
            HandleOnTerrain();
            if (!isDown)
                SetReturnRunBasic(false);
            AutoControlLast();
            return;
        case TypeCollider::left:
        case TypeCollider::right:
            SideHit(touched, bi);
            return;
        case TypeCollider::front:
            if (Modules::useSkis) {
                RebornSkis();
            } else if (bi) {
                Modules::PlayAudioClipFree(Modules::audioColliderDie, false);
                ColliderWithBarrier(bi->typeFalling);
            }
            return;
        case TypeCollider::slower:
            ColliderObjectSlowSpeed();
            return;
        default:
            return;
    }
}

void HeroController::SideHit(const engine::GameObject& touched, const BarrierInformation* bi) {
    if (!doneBackHero) {
        // Thrown sideways into something while already bouncing back.
        if (Modules::useSkis)
            RebornSkis();
        else
            ColliderWithBarrier(TypeFalling::backScene);
        return;
    }
    if (handleJumpSkisWall != 0)
        return;
    backFromCol = touched.handle();
    if (bi && bi->supportSkis && Modules::useSkis) {
        StartWallRide(typeCollider == TypeCollider::left);
        return;
    }
    ColliderObjectSlowSpeed();
    GetCollWhenBack();
    if (doneBackHero) {
        BackHero(1);
        doneMoveLeftRight = stopMoveLeftRight = true;
    }
}

void HeroController::StartWallRide(bool left) {
    JumpHero();
    handleJumpSkisWall = left ? 1 : 2;
    const bool magnet = Modules::useMagnet;
    if (left) {
        CallAniNew(magnet ? aniLeftSkisWallMagnet : aniLeftSkisWall,
                   magnet ? TypeAniRun::wallLeftSkisMagnet : TypeAniRun::wallLeftSkis, false, 1, 0,
                   -1);
    } else {
        CallAniNew(magnet ? aniRightSkisWallMagnet : aniRightSkisWall,
                   magnet ? TypeAniRun::wallRightSkisMagnet : TypeAniRun::wallRightSkis, false, 1,
                   0, -1);
    }
    if (skisNow) {
        if (auto* sparks = skisNow->GetComponent<PlaySparksSkis>())
            sparks->PlayParticle(left);
    }
    doneMoveLeftRight = stopMoveLeftRight = true;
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

// Bounce-back.

void HeroController::GetCollWhenBack() {
    listCollCheck.clear();
    const int layer = engine::LayerMask::NameToLayer("TKW-Barrier");
    if (layer < 0)
        return;
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(transform().position(), 15, 1u << layer)) {
        // Not what the hero bounces off: a fast side move carries the body's centre into it
        // before the contact is seen, which would read as being thrown into it.
        if (c->gameObject().handle() != backFromCol)
            listCollCheck.emplace_back(c);
    }
}

void HeroController::BackHero(float timeMore) {
    RemoveForceHero(true);
    speedBack = numSpeedAct * speedMoveBack * timeMore;
    numberLaneNew = numberLaneOld;
    sightCheckBack = transform().position().x > oldPointBefore.x ? -1 : 1;
    doneBackHero = false;
    if (engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(false);
        body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    }
    mesStartMove = false;
    mesStartBack = true;
}

void HeroController::RunBackHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartBack = false;
        return;
    }
    if (!mesStartBack)
        return;
    const Vector3 p = transform().position();
    // Inside is judged at the body's centre: the feet of a hero on a roof lie on (or just
    // into) the top face of what it stands on.
    const Vector3 body = myCollider ? myCollider->transform().position() : p;
    // A hero already down cannot crash a second time (that would replay the fall and put off
    // the save-me offer).
    const bool canCrash = Modules::statusGame == StatusGame::play;
    for (const auto& collider : listCollCheck) {
        if (!canCrash)
            break;
        // A barrier cleared away meanwhile is no longer there to be thrown into.
        if (!collider || !collider->gameObject().activeInHierarchy() ||
            !collider->bounds().Contains(body))
            continue;
        if (Modules::useSkis) {
            RebornSkis();
        } else {
            ColliderWithBarrier(TypeFalling::backScene);
            mesStartBack = false;
        }
        break;
    }
    const Vector3 target(oldPointBefore.x, p.y, 0);
    PutHero(engine::Mathf::MoveTowards(p, target, speedBack * engine::Time::deltaTime()));
    if ((target.x - transform().position().x) * static_cast<float>(sightCheckBack) <= 0)
        SetDoneBackHero();
}

void HeroController::SetDoneBackHero() {
    RemoveSpeedSlow();
    handleJumpSkisWall = 0;
    mesStartBack = false;
    doneBackHero = true;
    if (Modules::statusGame == StatusGame::flyScene ||
        Modules::statusGame == StatusGame::bonusEffect || Flying())
        return;
    PutHero(Vector3(oldPointBefore.x, transform().position().y, 0));
    SetRigibodyNormal();
    if (Modules::statusGame == StatusGame::play && typeAniRun == TypeAniRun::runNormal) {
        // The hero looks back over its shoulder.
        if (engine::Random::Range(0, 2) == 1)
            CallAniNew(aniSideRight, TypeAniRun::seeSideRight, false, 1, 0, -1);
        else
            CallAniNew(aniSideLeft, TypeAniRun::seeSideLeft, false, 1, 0, -1);
    }
    AddForceHero(7);
}

engine::Ref<engine::GameObject> HeroController::SetModelUseItem(engine::Transform& tran,
                                                                const std::string& body,
                                                                const engine::Prefab& itemAdd,
                                                                const std::string& nameItem,
                                                                bool autoScale) {
    return Modules::SetModelUseItem(tran, body, itemAdd, nameItem, autoScale);
}

void HeroController::RemoveSpeedSlow() {
    if (Modules::speedAddMoreUse < 1)
        Modules::speedAddMoreUse = 1;
}

}  // namespace game
