/*
 * Moves the hero between three lanes, up and down, while swipes, gravity and flights compete for
 * its position. Each Update first deals with finished clips, then advances the lane move, the
 * rise, the bounce-back and the balloon ride, and last checks whether the hero has left the world.
 * A left, right or up swipe only starts a motion by raising a start flag and clearing its done
 * flag; the matching Run method then steps the position until the motion ends. A swipe that comes
 * too early waits in addMoreMove, which holds a single move, until AutoControlLast replays it.
 */
#include "game/run/hero/HeroController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/ShadowFixed.h"
#include "game/run/track/BarrierInformation.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

using engine::Vector3;

namespace {

// Treats the enum as an ordered range with both ends included, so its callers depend on the order
// in which TypeAniRun is declared.
bool Between(TypeAniRun value, TypeAniRun first, TypeAniRun last) {
    return static_cast<int>(value) >= static_cast<int>(first) &&
           static_cast<int>(value) <= static_cast<int>(last);
}

}  // namespace

// An unknown layer name gives a negative index, which cannot become a bit, so the mask then keeps
// all layers.
std::uint32_t HeroController::WorldMask() {
    const int hero = engine::LayerMask::NameToLayer("TKW-Hero");
    return hero < 0 ? engine::LayerMask::kEverything
                    : engine::LayerMask::kEverything & ~engine::LayerMask::Bit(hero);
}

void HeroController::Awake() {
    if (!aniHero)
        aniHero = gameObject().GetComponent<engine::Animation>();
}

// The size is captured once: enabling the hero again during a roll must not take the squashed
// collider for the original.
void HeroController::OnEnable() {
    if (originCaptured || !myCollider)
        return;
    const engine::Transform& col = myCollider->transform();
    originScaleX = col.localScale().x;
    originScaleY = col.localScale().y;
    originPointY = col.localPosition().y;
    originCaptured = true;
}

engine::Rigidbody* HeroController::Body() const {
    return gameObject().GetComponent<engine::Rigidbody>();
}

CameraController* HeroController::Camera() const {
    // A failed search is not remembered, so the next call looks again.
    if (!camera_) {
        engine::GameObject* object = engine::GameObject::Find("MainCamera");
        camera_ = object ? object->GetComponent<CameraController>() : nullptr;
    }
    return camera_.get();
}

void HeroController::ResetCameraFollow() {
    if (CameraController* camera = Camera())
        camera->ResetTimeFollow();
}

void HeroController::LowerCameraPitch() {
    CameraController* camera = Camera();
    if (!camera)
        return;
    engine::Transform& t = camera->transform();
    Vector3 angles = t.eulerAngles();
    // An angle of 350 means -10, which max lifts to 0 at once. Left at 350, it would count down
    // through almost a whole turn.
    if (angles.x > 180)
        angles.x -= 360;
    angles.x = std::max(0.0f, angles.x - 70 * engine::Time::deltaTime());
    t.SetEulerAngles(angles);
}

bool HeroController::Flying() const {
    return Modules::useJumper || Modules::useRocket || Modules::useCable;
}

void HeroController::PutHero(const Vector3& position) {
    transform().SetPosition(position);
}

void HeroController::Update() {
    if (onlyShowMenu > 0 || Modules::statusGame == StatusGame::stop)
        return;
    // Goes first because it may turn flyScene into play, and the moves below read that status in
    // the same frame.
    ReturnRunBasic();
    RunMoveHero();
    RunJumpHero();
    RunBackHero();
    RunFlyBalloon();
    // JumpHero puts the body to sleep, and a sleeping body is left out of the simulation until it
    // is woken.
    if (engine::Rigidbody* body = Body(); body && body->IsSleeping())
        body->WakeUp();
    if (Modules::statusGame != StatusGame::play)
        return;
    const Vector3 p = transform().position();
    // Comes before the general limits, so a drop below -5 on a bonus road calls SetDownBonusRoad
    // and does not end the run.
    if (Modules::useBonus && p.y < -5) {
        SetDownBonusRoad(0);
        return;
    }
    // With the default lane width of 5 an edge swipe aims at x 10, which still passes; the hero
    // has left the track only beyond that.
    if (p.y < -50 || p.x > 10 || p.x < -10)
        LeaveWorld();
}

void HeroController::LeaveWorld() {
    Modules::startViewOnline = false;
    if (Modules::networkManager)
        Modules::networkManager->SendMessage("ResetRoom");
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
}

// Lanes.

void HeroController::MoveLeft(bool checkMoreMove) {
    MoveSide(true, checkMoreMove);
}

void HeroController::MoveRight(bool checkMoreMove) {
    MoveSide(false, checkMoreMove);
}

bool HeroController::MoveSide(bool left, bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play)
        return false;
    // A swipe during a lane change or a bounce-back is refused, but with checkMoreMove it is
    // buffered as 1 for left or 2 for right, replacing an earlier one.
    if (!doneBackHero || !doneMoveLeftRight) {
        if (checkMoreMove)
            addMoreMove = left ? 1 : 2;
        return false;
    }
    // Past the outer lane the hero steers into the side of the track and bounces back, except
    // where that would spoil the guide or a flight.
    const bool atEdge = left ? numberLaneOld < 0 : numberLaneOld > 0;
    if (atEdge && (Modules::GuideActive() || Modules::useBonus || Flying()))
        return false;
    if (left)
        GuideStep(0, AllLanguages::playSwipeRight, 180.0f);
    else
        GuideStep(1, AllLanguages::playSwipeUp, 270.0f);
    Modules::PlayAudioClipFree(Modules::audioSwipeMove, false);
    MoveHero(left);
    // A rise or a fall keeps its own clip while the lane changes. Flights do play the side clip,
    // although doneJumpHero is false during their rise. The result is true either way, since the
    // move has begun.
    if ((!doneJumpHero && !Flying()) || checkFalling)
        return true;
    PlaySideClip(left);
    return true;
}

void HeroController::MoveHero(bool moveLeft) {
    // During a wall ride, 1 refuses a move to the left and 2 a move to the right. A refusal still
    // sets the target lane back to the last settled one.
    if (handleJumpSkisWall != 0) {
        numberLaneNew = numberLaneOld;
        if ((moveLeft && handleJumpSkisWall == 1) || (!moveLeft && handleJumpSkisWall == 2))
            return;
    }
    // Ends a roll without a push or a fall check; SetDoneMoveLeftRight does both once the lane is
    // reached.
    ResetDown(false, false);
    speedMove = numSpeedAct * speedMoveLeftRight;
    ResetCameraFollow();
    oldPointBefore = Vector3(numberLaneOld * moveLeftRight, transform().position().y, 0);
    doneMoveLeftRight = false;
    numberLaneNew = numberLaneOld + (moveLeft ? -1 : 1);
    sightCheckMove = numberLaneNew < numberLaneOld ? -1 : 1;
    stopMoveLeftRight = false;
    mesStartMove = true;
    addMoreMove = 0;
}

void HeroController::RunMoveHero() {
    if (Modules::statusGame == StatusGame::flyScene ||
        Modules::statusGame == StatusGame::bonusEffect)
        mesStartMove = false;
    if (stopMoveLeftRight || !mesStartMove)
        return;
    const Vector3 p = transform().position();
    // Keeping the present y leaves the height to jumps and gravity, while z 0 pulls back any drift
    // along the track.
    const Vector3 target(numberLaneNew * moveLeftRight, p.y, 0);
    PutHero(engine::Mathf::MoveTowards(p, target, speedMove * engine::Time::deltaTime()));
    // The product is positive until the target is reached. Moving left to -5 from -3 gives -2
    // times -1, which is 2, so the move goes on; at or past the target it is zero or less.
    if ((target.x - transform().position().x) * static_cast<float>(sightCheckMove) <= 0)
        SetDoneMoveLeftRight();
}

void HeroController::SetDoneMoveLeftRight() {
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    mesStartMove = false;
    doneMoveLeftRight = true;
    const Vector3 settled(numberLaneNew * moveLeftRight, transform().position().y, 0);
    PutHero(settled);
    // Must come before AutoControlLast: a replayed swipe counts from numberLaneOld and would
    // otherwise start from the lane just left.
    numberLaneOld = numberLaneNew;
    oldPointBefore = settled;
    SetFallingAfterAction(true, true);
    AutoControlLast();
}

void HeroController::AutoControlLast() {
    if (Modules::statusGame != StatusGame::play)
        return;
    // The buffer is not cleared here. The move that starts clears it, so a replay that is refused
    // again stays buffered for the next call.
    switch (addMoreMove) {
        case 1:
            // A buffered swipe past the outer lane is skipped, while a direct one may start the
            // bounce at the edge.
            if (numberLaneOld != -1)
                MoveLeft(true);
            break;
        case 2:
            if (numberLaneOld != 1)
                MoveRight(true);
            break;
        case 3:
            MoveUp(true);
            break;
        case 4:
            MoveDown(true);
            break;
        default:
            break;
    }
}

void HeroController::SetLaneFollowItem(float pointItems) {
    const int r = engine::Mathf::RoundHalfEven(pointItems);
    // Only a rounded x beyond 1 on either side picks an outer lane: 1.4 rounds to 1 and stays in
    // the centre, 5 gives lane 1.
    const int lane = r < -1 ? -1 : (r > 1 ? 1 : 0);
    numberLaneOld = numberLaneNew = lane;
    const Vector3 p(lane * moveLeftRight, transform().position().y, 0);
    PutHero(p);
    oldPointBefore = p;
}

// Jumps.

bool HeroController::CheckAniAllowJump() const {
    if (Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower))
        return false;
    return !Flying();
}

bool HeroController::CheckAniAllowDown() const {
    return !Flying();
}

bool HeroController::CheckAniAllowSkis() const {
    return !(Modules::useSkis || Modules::useRocket || Modules::useJumper || Modules::useCable);
}

bool HeroController::CheckAniRunBasic() const {
    return Between(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper);
}

bool HeroController::CheckAniAllowReturnRun() const {
    return !Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper);
}

void HeroController::MoveUp(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play)
        return;
    // Landing alone does not allow the next jump, because mesAniRunNow must also have left the
    // jump clips. Until then the swipe is buffered as 3.
    if (!doneBackHero || !doneJumpHero || !CheckAniAllowJump()) {
        if (checkMoreMove)
            addMoreMove = 3;
        return;
    }
    GuideStep(2, AllLanguages::playSwipeDown, 90.0f);
    Modules::PlayAudioClipFree(Modules::audioSwipeUp, false);
    JumpHero();
    PlayJumpClip();
    statusHero = StatusHero::jump;
}

void HeroController::JumpHero() {
    RemoveForceHero(true);
    ResetDown(false, false);
    checkFalling = false;
    const float y = transform().position().y;
    // While another motion is under way, the earlier settled point is kept.
    if (doneMoveLeftRight && doneJumpHero && doneBackHero)
        oldPointBefore = Vector3(numberLaneOld * moveLeftRight, y, 0);
    engine::Rigidbody* body = Body();
    if (body)
        body->SetIsKinematic(false);
    speedJump = numSpeedAct * speedJumpNormal;
    countTimeFallNormal = 0;
    timeLerpJump = 1;
    // Plain and power jumps add to the present height, so from y 2 the default peak is 7. The
    // bonus and flight heights below are absolute.
    maxHeightJump = y + jumpNormalHeight;
    // Forces and contacts do not push a kinematic body, so the long rises follow the position
    // steps alone.
    const auto kinematic = [body] {
        if (body)
            body->SetIsKinematic(true);
    };
    // The first match wins: the jump to the bonus road comes before any flight, and a flight
    // before the power jump. With no match the plain jump values set above remain.
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad) {
        speedJump = numSpeedAct * speedJumpBonus;
        kinematic();
        maxHeightJump = jumpBonusHeight;
        timeLerpJump = 0.02f;
    } else if (Modules::useJumper) {
        speedJump = numSpeedAct * speedJumpJumper;
        kinematic();
        countTimeFallJumper = 0;
        maxHeightJump = jumpJumperHeight;
        timeLerpJump = 0.03f;
        Modules::PlayAudioClipFree(Modules::audioTrapoline, false);
    } else if (Modules::useRocket) {
        speedJump = numSpeedAct * speedJumpRocket;
        kinematic();
        timeLerpJump = 0.02f;
        maxHeightJump = jumpRocketHeight;
        Modules::PlayAudioClipFree(Modules::audioRocket, false);
    } else if (Modules::useCable) {
        speedJump = numSpeedAct * speedJumpCable;
        kinematic();
        timeLerpJump = 0.02f;
        maxHeightJump = jumpCableHeight;
        Modules::PlayAudioClipFree(Modules::audioCable, false);
    } else if (Modules::usePower) {
        engine::RaycastHit hit;
        const Vector3 from =
            pointCheckRay ? pointCheckRay->transform().position() : transform().position();
        // Under a low ceiling a power jump keeps the plain height and speed. From y 0 with the
        // default height of 7, a hit at 10.6 or lower counts as low.
        const bool ceiling =
            engine::Physics::Raycast(from, Vector3(0, 1, 0), engine::Physics::kInfinity,
                                     WorldMask(), &hit) &&
            hit.point.y <= y + jumpPowerHeight + 3.6f;
        if (!ceiling) {
            speedJump = numSpeedAct * speedJumpPower;
            maxHeightJump = y + jumpPowerHeight;
        }
        countTimeFallPower = 0;
    }
    doneJumpHero = false;
    if (body) {
        // Gravity and interpolation would work against the position steps of RunJumpHero.
        // SetRigibodyNormal turns both on again when the rise ends.
        body->SetUseGravity(false);
        body->SetInterpolation(engine::RigidbodyInterpolation::None);
    }
    timeBeginJump = 1;
    addMoreMove = 0;
    mesStartJump = true;
    // In a flight the follow time grows with height, and RunJumpHero keeps updating it: 0.03 at y
    // 10 gives 0.3.
    if (CameraController* camera = Camera())
        camera->timeFollow = Flying() ? timeLerpJump * y : timeLerpJump;
}

void HeroController::RunJumpHero() {
    if (Modules::statusGame == StatusGame::flyScene) {
        mesStartJump = false;
        return;
    }
    if (!mesStartJump)
        return;
    // Per frame on purpose: the rise slows with the number of frames drawn.
    timeBeginJump = std::min(timeBeginJump + 0.01f, 1.5f);
    const Vector3 p = transform().position();
    const Vector3 target(p.x, maxHeightJump, 0);
    // The divisor starts at 1 and reaches its cap of 1.5 after about 50 frames, which leaves two
    // thirds of the speed.
    PutHero(engine::Mathf::MoveTowards(p, target,
                                       speedJump / timeBeginJump * engine::Time::deltaTime()));
    const float y = transform().position().y;
    if (target.y - y <= 0) {
        SetFallJumpHero();
        return;
    }
    const bool flightRising = (Modules::useJumper && y < jumpJumperHeight) ||
                              (Modules::useRocket && y < jumpRocketHeight) ||
                              (Modules::useCable && y < jumpCableHeight);
    if (flightRising) {
        if (CameraController* camera = Camera())
            camera->timeFollow = timeLerpJump * y;
        LowerCameraPitch();
    }
}

// Runs again each frame at the peak. Past the wall-ride branch, the early returns leave
// mesStartJump set, and that is what keeps the hero hanging there.
void HeroController::SetFallJumpHero() {
    if (handleJumpSkisWall != 0) {
        handleJumpSkisWall = 0;
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(0.5f);
            // A wall ride ends in a bounce-back and not in a fall. Setting stopMoveLeftRight keeps
            // RunMoveHero from pulling towards the new lane at the same time.
            doneMoveLeftRight = stopMoveLeftRight = true;
        }
        return;
    }
    RemoveSpeedSlow();
    // These two flights have no time limit here: they last as long as their timer panel is shown.
    if (IsItemPanelShowing(TypeItems::jetpack) || IsItemPanelShowing(TypeItems::hoverbike))
        return;
    if (Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad && !BonusRoadApex())
        return;  // waiting under the cover at the top of the jump
    const float dt = engine::Time::deltaTime();
    // The waits add up. By default the jumper hangs for 2 s and then the common 0.2 s, a power
    // jump for 0.3 s and then 0.2 s.
    if (Modules::useJumper) {
        if (countTimeFallJumper < timeFallJumper) {
            countTimeFallJumper += dt;
            return;
        }
    } else if (Modules::usePower && countTimeFallPower < timeFallPower) {
        countTimeFallPower += dt;
        return;
    }
    if (countTimeFallNormal < timeFallNormal) {
        countTimeFallNormal += dt;
        return;
    }
    mesStartJump = false;
    checkFalling = true;
    // Must come before the push, because a kinematic body ignores added forces.
    SetRigibodyNormal();
    oldPointBefore = Vector3(numberLaneOld * moveLeftRight, transform().position().y, 0);
    AddForceHero(7);
    if (Modules::useJumper) {
        RemoveJumperItem(true);
        ResetCameraFollow();
    } else if (Modules::useRocket) {
        RemoveRocketItem(true);
        ResetCameraFollow();
    } else if (Modules::useCable) {
        RemoveCableItem(true);
        ResetCameraFollow();
    }
}

// Rolls and falls.

void HeroController::MoveDown(bool checkMoreMove) {
    if (Modules::statusGame != StatusGame::play)
        return;
    // Unlike MoveUp, this does not wait for doneJumpHero, so a roll may start during a rise. A
    // bounce-back, a roll or a flight still refuses it, and the swipe is then buffered as 4.
    if (!doneBackHero || isDown || !CheckAniAllowDown()) {
        if (checkMoreMove)
            addMoreMove = 4;
        return;
    }
    GuideStep(3, AllLanguages::playUseHoverboard, std::nullopt);
    Modules::PlayAudioClipFree(Modules::audioSwipeDown, false);
    SetRigibodyNormal();
    AddForceHero(20);
    PlayDownClip();
    SetColliderSquash(true);
    isDown = true;
    // Cuts the rise short. If doneJumpHero stayed false, SetFallingAfterAction would refuse to act
    // when the roll ends.
    mesStartJump = false;
    doneJumpHero = true;
    addMoreMove = 0;
    if (handleJumpSkisWall != 0) {
        GetCollWhenBack();
        if (doneBackHero) {
            BackHero(1);
            doneMoveLeftRight = stopMoveLeftRight = true;
        }
    }
}

void HeroController::SetColliderSquash(bool squashed) {
    if (!myCollider)
        return;
    engine::Transform& col = myCollider->transform();
    Vector3 scale = col.localScale();
    Vector3 pos = col.localPosition();
    // Height and centre are halved together to keep the feet in place: a height of 1 around y 0.5
    // becomes 0.5 around 0.25, with the bottom still at 0. Working from the captured values means
    // repeated calls do not shrink it further.
    scale.y = squashed ? originScaleY * 0.5f : originScaleY;
    pos.y = squashed ? originPointY * 0.5f : originPointY;
    col.SetLocalScale(scale);
    col.SetLocalPosition(pos);
}

bool HeroController::ResetDown(bool addFore, bool checkDown) {
    if (!isDown)
        return false;
    handleJumpSkisWall = 0;
    RemoveSpeedSlow();
    // Has to be cleared before SetFallingAfterAction, which starts no fall while isDown is set.
    isDown = false;
    SetColliderSquash(false);
    return SetFallingAfterAction(addFore, checkDown);
}

bool HeroController::SetFallingAfterAction(bool addFore, bool checkDown) {
    // In these states the hero is moved by position or by a scene, so gravity must not be handed
    // back yet.
    if (Modules::statusGame == StatusGame::flyScene ||
        Modules::statusGame == StatusGame::bonusEffect || Flying() || !doneJumpHero)
        return false;
    SetRigibodyNormal();
    if (addFore)
        AddForceHero(7);
    // Ground within 5.5 below the ray point counts as a small step, and the present clip goes on.
    // Only a deeper drop starts the falling clip.
    if (checkDown && !CheckNearGround(5.5f) && !isDown) {
        checkFalling = true;
        SetAniFalling();
        return true;
    }
    return false;
}

bool HeroController::CheckNearGround(float heightCheck) {
    const Vector3 from =
        pointCheckRay ? pointCheckRay->transform().position() : transform().position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from, Vector3(0, -1, 0), engine::Physics::kInfinity, WorldMask(),
                                  &hit))
        return true;
    // On a bonus-road ramp the trap state decides and the distance is ignored: a true state counts
    // as no ground.
    if (engine::GameObject* object = hit.gameObject(); object && hooks.statusTrapOf) {
        if (const std::optional<bool> trap = hooks.statusTrapOf(*object))
            return !*trap;
    }
    return std::abs(hit.point.y - from.y) <= heightCheck;
}

float HeroController::GetGroundNear() {
    const float top =
        pointCheckRay ? pointCheckRay->transform().position().y : transform().position().y;
    const int terrain = engine::LayerMask::NameToLayer("TKW-Terrain");
    Vector3 from(0, top, 0);
    // Each hit that is not walkable restarts the ray 0.1 below it, so a hit at height 3 leads to a
    // cast from 2.9. Six casts bound the search, and 0 is returned when they run out.
    for (int cast = 0; cast < 6; ++cast) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(from, Vector3(0, -1, 0), engine::Physics::kInfinity,
                                      WorldMask(), &hit))
            return 0;
        engine::GameObject* object = hit.gameObject();
        const auto* info = object ? object->GetComponent<BarrierInformation>() : nullptr;
        // Terrain counts as ground only without a barrier record. An object with a record has to
        // be marked neverDestroy.
        if (object && !info && terrain >= 0 && object->layer() == terrain)
            return hit.point.y;
        if (info && info->neverDestroy)
            return hit.point.y;
        from = Vector3(0, hit.point.y - 0.1f, 0);
    }
    return 0;
}

// Ends the rise and the fall but leaves isDown alone, so a roll goes on through the landing until
// its clip is over.
void HeroController::HandleOnTerrain() {
    oldPointBefore = Vector3(numberLaneOld * moveLeftRight, transform().position().y, 0);
    mesStartJump = false;
    doneJumpHero = true;
    checkFalling = false;
    ResetCameraFollow();
    statusHero = StatusHero::run;
}

// Back to running.

void HeroController::ReturnRunBasic() {
    const bool playing = ClipPlaying();
    // The balloon ride advances by its clips: the end of the take-off clip starts the driver clip
    // and the flight, and the end of the touch-down clip returns the hero to running and the game
    // to play.
    if (Modules::statusGame == StatusGame::flyScene && !playing) {
        if (mesAniRunNow == TypeAniRun::balloonDown) {
            SetReturnRunBasic(true);
            Modules::statusGame = StatusGame::play;
        } else if (mesAniRunNow == TypeAniRun::balloonUp) {
            CallAniNew(aniDriver, TypeAniRun::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
            FlyBalloon();
        }
    }
    if (Modules::statusGame == StatusGame::over && statusHero == StatusHero::fallB && !playing)
        ShowPanelCrack();
    // Catches finished one-shot clips such as a roll. Clips from jumpNormal to fallJumper are
    // turned away in SetReturnRunBasic, so they do not lead to running from here.
    if (Modules::statusGame == StatusGame::play && !CheckAniRunBasic() && !playing)
        SetReturnRunBasic(true);
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    // Ending the roll may start a fall, and the run clip must not replace the falling one.
    if (ResetDown(true, true))
        return;
    if (overBonusRoad)
        return;
    if (autoReturn && !CheckAniAllowReturnRun())
        return;
    // After the board call the run clip starts only in a board family, and a buffered swipe is not
    // replayed.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        if (typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet)
            PlayRunClip();
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip();
    if ((typeAniRun == TypeAniRun::runSkis || typeAniRun == TypeAniRun::runSkisMagnet) && skisHide)
        skisHide->SetActive(true);
    statusHero = StatusHero::run;
    AutoControlLast();
}

void HeroController::SetAniAfterFall() {
    // The pair is tested first, since a test for either item alone would also match when both are
    // in use.
    if (Modules::useSkis && Modules::useMagnet)
        typeAniRun = TypeAniRun::runSkisMagnet;
    else if (Modules::useSkis)
        typeAniRun = TypeAniRun::runSkis;
    else if (Modules::useMagnet)
        typeAniRun = TypeAniRun::runMagnet;
    else
        typeAniRun = TypeAniRun::runNormal;
}

// Hoverboard.

void HeroController::UseSkis() {
    if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() ||
        Modules::totalSkis < 1)
        return;
    if (Modules::GuideActive() && Modules::stepGuide == 4) {
        Modules::stepGuide = 5;
        // With no head start in stock the guide ends here, is saved as finished and goes away
        // after a second. Otherwise it moves on to the hoverbike step.
        if (Modules::totalHeadStart < 1) {
            GuideStep(5, AllLanguages::playBeginMove, std::nullopt);
            Modules::gameGuide = "NO";
            Modules::SaveGameGuide();
            Invoke("RemoveGuide", 1, [this] { RemoveGuide(); });
        } else {
            Modules::SetAllowHoverbike(true);
            GuideStep(5, AllLanguages::playUseHoverbike, std::nullopt);
            if (Modules::panelGameGuide) {
                if (engine::GameObject* icon =
                        Modules::GetChildObject(Modules::panelGameGuide.get(), "IconItemBuy")) {
                    // The reset switched its picture off; showing the object alone leaves it blank.
                    icon->SetActive(true);
                    if (auto* image = icon->GetComponent<engine::Image>())
                        image->SetEnabled(true);
                }
            }
        }
    }
    // An active guide allows the board only at step 5. The block above has just moved 4 to 5, so
    // that very tap goes through.
    if (Modules::GuideActive() && Modules::stepGuide != 5)
        return;
    Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
    Modules::SetPanelShowItem(TypeItems::hoverboard,
                     Modules::listIconItem.empty() ? nullptr : &Modules::listIconItem.front());
    Modules::useSkis = true;
    Modules::totalSkis -= 1;
    Modules::SaveSkis();
    ++countBoards;
    skisNow = SetModelUseItem(transform(), codeBody, mySkis, "Skis", true);
    // Both are read before the family changes, because the clip choice below depends on how the
    // hero ran without the board.
    const bool wasNormal = typeAniRun == TypeAniRun::runNormal;
    const bool wasMagnet = typeAniRun == TypeAniRun::runMagnet;
    if (wasNormal)
        typeAniRun = TypeAniRun::runSkis;
    else if (wasMagnet)
        typeAniRun = TypeAniRun::runSkisMagnet;
    // While the call clip plays, the board's run clip waits: SetReturnRunBasic starts it when
    // callSkis has ended.
    if (aniCallSkis) {
        CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1, 0, -1);
    } else {
        RemoveSpeedSlow();
        if (wasNormal)
            CallAniNew(aniRunSkis, TypeAniRun::runSkis, false, 1, 0, -1);
        else if (wasMagnet)
            CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, false, 1, 0, -1);
    }
    ResetDown(false, false);
}

// Restart, menus and the stop of an online race.

void HeroController::ReStart() {
    if (onlyShowMenu > 0)
        return;
    ResetCameraFollow();
    mesStartMove = mesStartJump = mesStartBack = false;
    // Set before ResetDown, which gives gravity back after a roll only if doneJumpHero is true.
    doneMoveLeftRight = doneJumpHero = doneBackHero = true;
    ResetDown(false, false);
    numberLaneNew = numberLaneOld = 0;
    handleJumpSkisWall = 0;
    addMoreMove = 0;
    const Vector3 start(0, transform().position().y, 0);
    PutHero(start);
    oldPointBefore = start;
    overBonusRoad = false;
    checkFalling = false;
    AddForceHero(7);
    typeAniRun = TypeAniRun::runNormal;
    statusHero = StatusHero::run;
    PlayRunClip();
    // Drops the timers of the previous run first, or a second restart would leave two
    // CheckCeintBlock repeats going.
    CancelInvoke();
    Invoke("UpdateFarEnemy", static_cast<float>(Modules::timeFarEnemy),
           [this] { UpdateFarEnemy(); });
    InvokeRepeating("CheckCeintBlock", 0.5f, 0.5f, [this] { CheckCeintBlock(); });
}

void HeroController::SetupShowMenu(int indexValue) {
    // Any value above 0 also makes Update and ReStart return at once. A later 0 does not bring
    // back the parts destroyed below.
    onlyShowMenu = indexValue;
    if (indexValue >= 1) {
        if (engine::Rigidbody* body = Body())
            scene().Destroy(body);
        if (myCollider)
            scene().Destroy(myCollider.get());
    }
    if (indexValue >= 2) {
        if (auto* shadow = gameObject().GetComponent<ShadowFixed>())
            scene().Destroy(shadow);
    }
}

float HeroController::CallAniMenu(const Clip& clip, float speedAni, bool loopAni) {
    // Speed 0 is refused because the duration is divided by it: a clip of 2 s at speed 0.5 lasts 4
    // s.
    engine::AnimationState* state = aniHero && speedAni != 0 ? aniHero->StateOf(clip) : nullptr;
    if (!state)
        return 0;
    state->speed = speedAni;
    state->wrapMode = loopAni ? engine::WrapMode::loop : engine::WrapMode::once;
    aniHero->Play(clip->name());
    return state->length() / speedAni;
}

void HeroController::SetStopGame() {
    // With gravity back on, a hero stopped in mid-air can still come down, although Update no
    // longer moves it.
    SetRigibodyNormal();
    CallAniNew(aniIdleMenu, TypeAniRun::idleMenu, true, 1, 0, 1);
    statusHero = StatusHero::fallB;
    Modules::statusGame = StatusGame::stop;
    if (engine::GameObject* page = engine::GameObject::Find("MainCamera"))
        page->SendMessage("ButtonStopRecord");
    // The timers from ReStart run apart from Update, so the stop status alone would not end them.
    CancelInvoke();
}

// Body helpers.

void HeroController::AddForceHero(float value) {
    // The old velocity is cleared first, so pushes replace each other and do not add up. A value
    // of 20 at speedGame 1 and the default numSpeedAct of 2 gives 40 units per second downwards.
    RemoveForceHero(false);
    engine::Rigidbody* body = Body();
    if (!body)
        return;
    body->AddForce(Vector3(0, -value * Modules::speedGame * numSpeedAct, 0),
                   engine::ForceMode::VelocityChange);
    body->WakeUp();
}

void HeroController::RemoveForceHero(bool sleep) {
    engine::Rigidbody* body = Body();
    if (!body)
        return;
    body->SetVelocity(Vector3(0));
    body->SetAngularVelocity(Vector3(0));
    if (sleep)
        body->Sleep();
}

// Reverses the body settings JumpHero makes for a rise; a hero without a body is left as it is.
void HeroController::SetRigibodyNormal() {
    engine::Rigidbody* body = Body();
    if (!body)
        return;
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
}

}  // namespace game
