// Stumbles, the chaser's catch, crashes, the save-me offer and the hoverboard taking a hit.
#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {
namespace {

// One row of what a crash needs: the clip and its type for CallAniNew, the hero status to set, and
// the wait before the save-me box. ColliderWithBarrier reads the row instead of branching on each
// kind.
struct CrashKind {
    // Pointer to a member, so the row can be built without a hero; ColliderWithBarrier resolves it
    // with this->*kind.clip.
    HeroController::Clip HeroController::*clip;
    TypeAniRun type;
    StatusHero status;
    // Seconds handed to Invoke for ShowBoxSaveMe.
    float delaySaveMe;
};

CrashKind CrashKindOf(TypeFalling typeDie) {
    switch (typeDie) {
        case TypeFalling::front:
            return {&HeroController::aniDieFront, TypeAniRun::dieFront, StatusHero::fallA, 1};
        case TypeFalling::back:
            return {&HeroController::aniDieBack, TypeAniRun::dieBack, StatusHero::fallA, 1};
        case TypeFalling::backScene:
            return {&HeroController::aniDieBackScene, TypeAniRun::dieBackScene, StatusHero::fallB,
                    2};
        // The chaser's catch lands here, as does a kind without its own case. fallC is also what
        // ColliderWithBarrier tests to bring the chaser close.
        default:
            return {&HeroController::aniDieCatch, TypeAniRun::dieCatch, StatusHero::fallC, 3};
    }
}

}  // namespace

// A stumble costs one step of distance to the chaser. From 2, the first leaves 1 and only slows
// the run; a second before UpdateFarEnemy has run leaves 0, which costs the board or, without one,
// ends in the catch.
void HeroController::ColliderObjectSlowSpeed() {
    if (Modules::statusGame != StatusGame::play || Modules::GuideActive())
        return;
    Modules::distanceEnemy -= 1;
    ++countStumbles;
    if (Modules::distanceEnemy <= 0) {
        if (Modules::useSkis) {
            ++countBoardHits;
            LoseBoard();
            // Back to the cap used by UpdateFarEnemy, so the next stumble counts as a first one
            // again.
            Modules::distanceEnemy = 2;
            statusHero = StatusHero::run;
        } else {
            ColliderWithBarrier(TypeFalling::policeCatch);
        }
    } else if (!Flying()) {
        // CreateEffectItemFly writes this same variable, so the slow-down is kept out of a flight.
        Modules::speedAddMoreUse = Modules::speedSlowCollider;
        // The end of the hero's move lifts the slow-down; without one under way the world would
        // stand still until the player next moved.
        CancelInvoke("RemoveSpeedSlow");
        // The older timer is already cancelled, so a second stumble waits the full
        // timeStumbleStill again.
        if (!moveUnderWay())
            Invoke("RemoveSpeedSlow", timeStumbleStill, [this] { RemoveSpeedSlow(); });
        // Each stumble schedules its own step back; earlier ones stay pending.
        Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy),
               [this] { UpdateFarEnemy(); });
    }
    Modules::PlayAudioClipFree(Modules::audioCollider, false);
}

bool HeroController::moveUnderWay() const {
    return mesStartMove || mesStartJump || mesStartBack || isDown ||
           mesAniRunNow == TypeAniRun::callSkis;
}

// Capped at 2, so several pending steps back cannot push the chaser further off: 1 becomes 2, and
// 2 stays 2.
void HeroController::UpdateFarEnemy() {
    Modules::distanceEnemy = std::min(Modules::distanceEnemy + 1, 2);
}

void HeroController::ColliderWithBarrier(TypeFalling typeDie) {
    if (Modules::statusGame == StatusGame::stop)
        return;
    // On the bonus road a hit ends the road instead of the run: no death clip, no change to over.
    if (Modules::useBonus) {
        SetDownBonusRoad(1);
        return;
    }
    mesStartJump = false;
    doneJumpHero = true;
    // Called directly and before CancelInvoke, which would drop the timed call set by LookAtGate
    // and leave the camera on the gate and the gate off its segment.
    SetBackObjectFollow();
    if (doneBackHero) {
        BackHero(1);
        doneMoveLeftRight = stopMoveLeftRight = true;
    }
    CancelInvoke();  // pending steps back of the chaser go with it

    // For example, backScene gives aniDieBackScene, fallB and a 2 second wait.
    const CrashKind kind = CrashKindOf(typeDie);
    engine::Log::Info("crash: kind ", static_cast<int>(typeDie), " at ", engine::Time::time(), " s");
    CallAniNew(this->*kind.clip, kind.type, false, 1, 0, -1);
    statusHero = kind.status;
    // The very short follow time set here lasts until ShowPanelCrack puts originTimeFollow back.
    if (typeDie == TypeFalling::backScene) {
        if (CameraController* camera = Camera())
            camera->timeFollow = 0.01f;
    } else if (kind.status == StatusHero::fallC) {
        // A catch can also come in while the distance is still 1 or 2, so it is set outright.
        Modules::distanceEnemy = 0;
        if (hooks.chaserNear)
            hooks.chaserNear();
    }
    // CancelInvoke also dropped a pending AudoHideChallenge, so the panel has to be hidden here.
    if (Modules::panelChallenge)
        Modules::panelChallenge->SetActive(false);
    Modules::statusGame = StatusGame::over;
    // Must stay after CancelInvoke, which would otherwise remove this call too.
    Invoke("ShowBoxSaveMe", kind.delaySaveMe, [this] { ShowBoxSaveMe(); });
}

// Runs from the gate's timer and from a crash. With no gate held, ReturnGate does nothing, so a
// call without one only resets the camera.
void HeroController::SetBackObjectFollow() {
    ResetCameraFollow();
    if (CameraController* camera = Camera())
        camera->SetObjectFollow(Modules::mainCharacter.get());
    ReturnGate();
}

void HeroController::ShowBoxSaveMe() {
    if (Modules::statusGame == StatusGame::stop)
        return;
    if (engine::GameObject* page = engine::GameObject::Find("MainCamera"))
        page->SendMessage("ButtonStopRecord");
    // An online run gets no save-me offer; the room is cancelled and the box stays shut.
    if (Modules::startViewOnline) {
        if (Modules::networkManager)
            Modules::networkManager->SendMessage("CancelRoom");
        return;
    }
    // The call arrives seconds after the crash, so the status is checked again before the offer
    // opens.
    if (Modules::statusGame != StatusGame::over || !Modules::mesSaveMeBox)
        return;
    engine::GameObject& box = *Modules::mesSaveMeBox;
    box.SetActive(true);
    if (auto* animator = box.GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
    box.SendMessage("StartShowMessage");
}

// Does nothing while the panel is already active, so the glass sound is not repeated.
void HeroController::ShowPanelCrack() {
    engine::GameObject* crack = Modules::panelCrackGlass.get();
    if (!crack || crack->activeSelf())
        return;
    crack->SetActive(true);
    Modules::PlayAudioClipFree(Modules::audioBrokenGlass, false);
    if (CameraController* camera = Camera())
        camera->timeFollow = camera->originTimeFollow;
}

void HeroController::RebornSkis() {
    if (Modules::parSkisCollider)
        Modules::parSkisCollider->Play();
    Modules::PlayAudioClipFree(Modules::audioParColSkis, false);
    Modules::ClearAroundReborn();
    ++countBoardHits;
    LoseBoard();
    Modules::distanceEnemy = 2;
    statusHero = StatusHero::run;
}

// Ends the board in one of two ways. With a hoverboard timer panel showing, only the panel is
// removed and the rest follows from its closing; otherwise the flag, model and clip are dealt with
// here. Callers count the hit themselves.
void HeroController::LoseBoard() {
    if (hooks.removeItemPanels && IsItemPanelShowing(TypeItems::hoverboard)) {
        hooks.removeItemPanels(TypeItems::hoverboard);  // its panel ends the board as it closes
        return;
    }
    // No timer panel to end it: the board goes at once.
    Modules::useSkis = false;
    if (Modules::mainCharacter)
        Modules::RemoveModelUseItem(Modules::mainCharacter->transform(), "Skis");
    skisNow.reset();
    SetAniAfterFall();
}

void HeroController::ResetItemUse() {
    static const std::array<const char*, 7> kWorn = {"Skis",   "ShoeLeft", "ShoeRight", "Magnet",
                                                     "Rocket", "Parasol",  "Cable"};
    if (Modules::mainCharacter) {
        for (const char* name : kWorn)
            Modules::RemoveModelUseItem(Modules::mainCharacter->transform(), name);
    }
    skisNow.reset();
    if (!Modules::useXPoint)
        return;
    // Takes back only the share the pickup added: 3 doubled to 6 with numberXpoint 3 returns to 3.
    Modules::xPointPlayer -= Modules::numberXpoint;
    if (Modules::textXPointPlay)
        Modules::textXPointPlay->SetText("x" + std::to_string(Modules::xPointPlayer));
}

}  // namespace game
