// The balloon ride: up to its height, a new scene, the fall and the touch-down.
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

void HeroController::FlyBalloon() {
    checkFalling = false;
    ResetCameraFollow();
    speedFlying = numSpeedAct * speedBalloonFly;
    if (engine::Rigidbody* body = Body()) {
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    mesFlyBalloon = true;
    if (hooks.heightFog)
        hooks.heightFog(true);
    runTimeFlying = 0;
}

void HeroController::RunFlyBalloon() {
    if (!mesFlyBalloon)
        return;
    const Vector3 p = transform().position();
    PutHero(engine::Mathf::MoveTowards(p, Vector3(p.x, balloonHeight, 0),
                                       speedFlying * engine::Time::deltaTime()));
    if (balloonHeight - transform().position().y <= 0) {
        if (!isFlying) {
            isFlying = true;
            if (hooks.setNewScene)
                hooks.setNewScene(-1);
        }
        runTimeFlying += engine::Time::deltaTime();
        if (runTimeFlying >= timeFlying)
            SetFallBalloon();
    } else {
        LowerCameraPitch();
    }
}

void HeroController::SetFallBalloon() {
    RemoveSpeedSlow();
    isFlying = false;
    checkFalling = true;
    mesFlyBalloon = false;
    SetRigibodyNormal();
    if (CameraController* camera = Camera())
        camera->ResetDeltaPoint();
}

void HeroController::LandBalloon(engine::GameObject& touched) {
    if (mesAniRunNow != TypeAniRun::balloonDriver)
        return;
    HandleOnTerrain();
    CallAniNew(aniMoveDown, TypeAniRun::balloonDown, false, 1, 0, -1);
    if (myHotAirBalloon) {
        myHotAirBalloon->transform().SetParent(&touched.transform(), true);
        // The balloon carries its own end, not a call of the hero's: a crash, restart or stop
        // cancels those, and a balloon left on a pooled piece of track would come round for good.
        scene().Destroy(myHotAirBalloon.get(), 3);
    }
    if (hooks.heightFog)
        hooks.heightFog(false);
}

void HeroController::DestroyBalloon() {
    if (myHotAirBalloon)
        scene().Destroy(myHotAirBalloon.get());
}

}  // namespace game
