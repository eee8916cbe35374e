// The bonus road: the jump up under the cover, the raised road, and the drop back into the scene
// that was left; and the roof test that locks the head start.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/ShadowFixed.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

namespace {

// Swaps scenes for the bonus road while an animated cover hides the change. On the way up,
// BeginBonusRoad opens the cover, and BonusRoadApex holds the hero at height, hides it once the
// cover is shown and returns true when startBonusRoad has been set. On the way down,
// SetDownBonusRoad opens the cover again and CheckEffectBonusDone waits for it before dropping the
// hero into the normal scene. CheckCeintBlock stands apart: it looks upward to decide whether the
// hoverbike is allowed.
constexpr const char* kCoverShown = "BGEffectBonusRoadShow";

engine::Animator* CoverAnimator() {
    return Modules::panelBGEffectBonus ? Modules::panelBGEffectBonus->GetComponent<engine::Animator>()
                                       : nullptr;
}

void ShowCover() {
    if (!Modules::panelBGEffectBonus)
        return;
    Modules::panelBGEffectBonus->SetActive(true);
    if (engine::Animator* animator = CoverAnimator()) {
        // A close request not yet consumed could otherwise stay pending and shut the cover just
        // after it opens.
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
    }
}

void CloseCover() {
    if (engine::Animator* animator = CoverAnimator()) {
        animator->ResetTrigger("TriOpen");
        animator->SetTrigger("TriClose");
    } else if (Modules::panelBGEffectBonus) {
        Modules::panelBGEffectBonus->SetActive(false);
    }
}

// Without a cover there is nothing to wait for.
bool CoverShown() {
    engine::Animator* animator = CoverAnimator();
    // A missing panel gives a null animator, so the panel is dereferenced only when it exists. An
    // inactive cover counts as shown, because waiting for its animator could go on for ever.
    if (!animator || !Modules::panelBGEffectBonus->activeInHierarchy())
        return true;
    return animator->IsInState(0, kCoverShown);
}

// Switches the children and not the hero itself, so this controller keeps running. Switching on
// also wakes a child that was off before.
void SetChildrenActive(engine::GameObject& hero, bool active) {
    for (engine::Transform* child : hero.transform().children())
        child->gameObject().SetActive(active);
}

}  // namespace

void HeroController::BeginBonusRoad() {
    Modules::startBonusRoad = false;
    ShowCover();
}

bool HeroController::BonusRoadApex() {
    if (Modules::startBonusRoad) {
        Modules::statusGame = StatusGame::play;
        Modules::startBonusRoad = false;
        hideMeshBonus = false;
        mesStartMove = mesStartBack = false;
        doneMoveLeftRight = doneBackHero = true;
        if (auto* shadow = gameObject().GetComponent<ShadowFixed>())
            shadow->SetActiveShadow(true);
        SetChildrenActive(gameObject(), true);
        SetAniFalling();
        ResetCameraFollow();
        return true;
    }
    if (!hideMeshBonus && CoverShown())
        HideUnderCover();
    // Read after HideUnderCover, which may just have centred the hero; an x taken earlier would
    // put it back in its old lane.
    const Vector3 p = transform().position();
    PutHero(Vector3(p.x, jumpBonusHeight, 0));
    return false;
}

void HeroController::HideUnderCover() {
    hideMeshBonus = true;
    if (auto* shadow = gameObject().GetComponent<ShadowFixed>())
        shadow->SetActiveShadow(false);
    SetChildrenActive(gameObject(), false);
    numberLaneOld = numberLaneNew = 0;
    const Vector3 centre(0, transform().position().y, 0);
    PutHero(centre);
    // The bounce-back steers towards oldPointBefore.x, so this point has to move to the centre
    // together with the hero.
    oldPointBefore = centre;
    if (hooks.chaserHideMesh)
        hooks.chaserHideMesh();
    if (hooks.setBonusScene)
        hooks.setBonusScene();
    if (CameraController* camera = Camera()) {
        camera->SetPointAngle(Vector3(0, 19.5f, -5.5f), Vector3(25, 0, 0), Modules::timeShowChest,
                              1);
        Modules::PlayAudioClipLoop(Modules::audioRoadBonus, camera->transform());
    }
    CloseCover();
}

void HeroController::SetDownBonusRoad(int typeAni) {
    // A second call during the effect could start another round of checks and replace the chosen
    // clip.
    if (Modules::statusGame == StatusGame::bonusEffect)
        return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    if (typeAni == 0)
        SetAniFalling();
    else if (typeAni == 1)
        CallAniNew(aniDieBack, TypeAniRun::dieBack, false, 1, 0, -1);
    else
        CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
    ShowCover();
    Invoke("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
}

// Books itself again every 0.1 s until the cover is shown, then makes the whole change in one
// call. The status returns to play only after hero, chaser and scene are set.
void HeroController::CheckEffectBonusDone() {
    if (!CoverShown()) {
        Invoke("CheckEffectBonusDone", 0.1f, [this] { CheckEffectBonusDone(); });
        return;
    }
    RemoveSpeedSlow();
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    numberLaneOld = numberLaneNew = 0;
    const Vector3 drop(0, jumpCableHeight, 0);
    PutHero(drop);
    oldPointBefore = drop;
    mesStartMove = mesStartJump = mesStartBack = false;
    doneMoveLeftRight = doneBackHero = true;
    doneJumpHero = false;
    // OnCollisionEnter takes a bottom contact for a landing only while this is set; without it the
    // touch-down after the drop would be ignored.
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(7);
    if (Modules::distanceEnemy <= 1) {
        if (hooks.chaserShowMesh)
            hooks.chaserShowMesh();
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy),
               [this] { UpdateFarEnemy(); });
    }
    ResetCameraFollow();
    if (hooks.setNewScene)
        hooks.setNewScene(-1);
    Modules::runAffterDownBonus = true;
    if (CameraController* camera = Camera())
        Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera->transform());
    CloseCover();
    Modules::statusGame = StatusGame::play;
    overBonusRoad = false;
}

// Nothing overhead allows the hoverbike, and a hit on a layer other than Default locks it. A hit
// on the Default layer leaves the setting as it was.
void HeroController::CheckCeintBlock() {
    if (Modules::statusGame != StatusGame::play || Modules::GuideActive() || Modules::useBonus)
        return;
    const Vector3 from =
        pointCheckRay ? pointCheckRay->transform().position() : transform().position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, Vector3(0, 1, 0), engine::Physics::kInfinity, WorldMask(),
                                  &hit)) {
        Modules::SetAllowHoverbike(true);
        return;
    }
    const engine::GameObject* above = hit.gameObject();
    if (above && above->layer() != engine::LayerMask::NameToLayer("Default"))
        Modules::SetAllowHoverbike(false);
}

}  // namespace game
