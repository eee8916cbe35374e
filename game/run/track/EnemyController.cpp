/*
 * Makes a chaser repeat the hero's path and moves with a delay. FixedUpdate records the hero and
 * takes the oldest sample as the target; Update eases x and y towards it, while the near/far move
 * alone drives z. ReStart has to come first, as it finds the hero and measures the offset that the
 * replay subtracts. The mirrored state in mesRunAniNow selects the clip during play.
 */
#include "game/run/track/EnemyController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/run/hero/HeroController.h"
#include "game/state/ClipSpeed.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

bool EnemyController::Following() {
    if (engine::Time::timeScale() == 0)
        return false;
    switch (Modules::statusGame) {
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::pause:
            return false;
        default:
            return true;
    }
}

void EnemyController::ReStart(bool firstStart) {
    // Both queues are filled and emptied together, so they must also be cleared together to keep
    // positions and states paired.
    stepHero.clear();
    aniHero.clear();
    // A revived run can end again: its catch must play again too.
    overGame = false;
    // Must precede the offset below, which is measured from the new place.
    SetNearFarPoint(true);
    myHero = nullptr;
    if (Modules::mainCharacter)
        myHero = Modules::mainCharacter->GetComponent<HeroController>();
    // The replay keeps this offset: with the hero at x 3 and the chaser at x 1 it is 2, so a
    // recorded x of 5 gives a target of 3.
    if (myHero)
        detalPoint = myHero->transform().position() - transform().position();
    if (!firstStart)
        PlayRunClip();
}

void EnemyController::SetNearFarPoint(bool newPointX) {
    const Vector3 now = transform().position();
    const float heroY =
        Modules::mainCharacter ? Modules::mainCharacter->transform().position().y : now.y;
    const bool near = Modules::distanceEnemy < 2;
    const Vector3 place(newPointX ? pointX : now.x, heroY, near ? pointZNear : pointZFar);
    transform().SetPosition(place);
    // Without this, Update would ease the chaser back to its earlier target.
    pointNewEnemy = place;
    if (near)
        ShowMesh();
    else
        HideMesh();
}

void EnemyController::ShowMesh() {
    if (Modules::useBonus)
        return;
    for (engine::Transform* child : transform().children())
        child->gameObject().SetActive(true);
}

// Switches off the children and leaves the root active, so this component keeps following while
// unseen.
void EnemyController::HideMesh() {
    for (engine::Transform* child : transform().children())
        child->gameObject().SetActive(false);
}

void EnemyController::CallAniNew(const Clip& clip, StatusHero typeAni, bool loopAni,
                                 float speedMore, float speedAdd, float maxSpeed) {
    engine::AnimationState* state = aniEnemy ? aniEnemy->StateOf(clip) : nullptr;
    if (!state)
        return;
    // Set only once the clip is found; without one the mirrored state stays as it was.
    mesRunAniNow = typeAni;
    state->speed = ClipSpeed(numEditSpeed, speedMore, speedAdd, maxSpeed);
    state->SetTime(0);
    state->wrapMode = loopAni ? engine::WrapMode::loop : engine::WrapMode::once;
    aniEnemy->Play(clip->name());
}

// Requiring a positive speed also protects the division below: a 2 s clip at speed 0.5 returns 4.
float EnemyController::CallAniMenu(const Clip& clip, float speedAni) {
    engine::AnimationState* state = aniEnemy && speedAni > 0 ? aniEnemy->StateOf(clip) : nullptr;
    if (!state)
        return 0;
    state->speed = speedAni;
    state->SetTime(0);
    aniEnemy->Play(clip->name());
    return clip->length() / speedAni;
}

void EnemyController::PlayRunClip() {
    CallAniNew(aniRun, StatusHero::run, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void EnemyController::PlayAnimation() {
    switch (mesRunAniNow) {
        case StatusHero::run:
            PlayRunClip();
            break;
        case StatusHero::jump:
            CallAniNew(aniJump, StatusHero::jump, false, 1, 0, -1);
            break;
        case StatusHero::fall:
            CallAniNew(aniFall, StatusHero::fall, false, 1, 0, -1);
            break;
        default:
            break;
    }
}

bool EnemyController::ClipPlaying() const {
    return aniEnemy && aniEnemy->IsPlaying();
}

void EnemyController::ReturnRunBasic() {
    if (Modules::statusGame == StatusGame::over)
        return;
    // A fall clip plays once and is left finished; run and jump start again while their state
    // lasts.
    if (!ClipPlaying() && mesRunAniNow != StatusHero::fall)
        PlayAnimation();
}

void EnemyController::MoveNearFarFollow() {
    speedMove = static_cast<float>(speedMoveNearFar) * Modules::speedGame;
    if (oldDistanceEnemy == 2) {
        if (playAudio)
            Modules::PlayAudioClipFree(Modules::audioPoFar, false);
        pointFinalMove = pointZFar;
        sightCheckMove = -1;
    } else if (oldDistanceEnemy == 1) {
        if (playAudio)
            Modules::PlayAudioClipFree(Modules::audioPoNear, false);
        pointFinalMove = pointZNear;
        sightCheckMove = 1;
        // Shown before moving in, whereas the way out hides the body only on arrival.
        ShowMesh();
    }
    mesMoveNearFar = true;
}

void EnemyController::RunMoveNearFarFollow() {
    if (!mesMoveNearFar)
        return;
    Vector3 p = transform().position();
    const float step = speedMove * engine::Time::deltaTime();
    const float gap = pointFinalMove - p.z;
    // Snaps to the goal when the rest is within one step, so it can't swing around it: at speed 15
    // and 0.02 s the step is 0.3, and a gap of 0.2 closes exactly.
    p.z = std::abs(gap) <= step ? pointFinalMove : p.z + (gap > 0 ? step : -step);
    transform().SetPosition(p);
    // The sign makes the remaining way positive in either direction, so zero or less means
    // arrived.
    if ((pointFinalMove - p.z) * static_cast<float>(sightCheckMove) <= 0) {
        mesMoveNearFar = false;
        if (oldDistanceEnemy == 2)
            HideMesh();
    }
}

void EnemyController::OnEnable() {
    // The menu pose starts once, when the chaser first shows.
    if (idleStarted_)
        return;
    idleStarted_ = true;
    CallAniNew(aniIdleStart, StatusHero::idle, true, 1, 0, -1);
}

void EnemyController::FixedUpdate() {
    if (!Following() || !myHero)
        return;
    stepHero.push_back(myHero->transform().position());
    aniHero.push_back(myHero->statusHero);
    // With a delay of 10, the tenth step is the first to replay a sample; from then on each step
    // adds one and removes one.
    if (static_cast<int>(stepHero.size()) < timeDelayFollow)
        return;
    Vector3 p = stepHero.front() - detalPoint;
    if (Modules::statusGame == StatusGame::over)
        p.x = myHero->GetOldPoint().x;
    // Keeps the chaser's own z, which belongs to the near/far move.
    pointNewEnemy = Vector3(p.x, p.y, transform().position().z);
    mesRunAniNow = aniHero.front();
    stepHero.pop_front();
    aniHero.pop_front();
}

void EnemyController::Update() {
    if (!Following())
        return;
    const StatusGame status = Modules::statusGame;
    if ((status == StatusGame::over || status == StatusGame::stop) && !overGame && myHero) {
        switch (myHero->statusHero) {
            case StatusHero::fallC:
                CallAniNew(aniAttack, StatusHero::fallC, false, 1, 0, -1);
                break;
            case StatusHero::fallB:
            case StatusHero::fallA:
                CallAniNew(aniStan, myHero->statusHero, false, 1, 0, -1);
                break;
            default:
                break;
        }
        // Set even when no catch clip matched, so the choice is made once until ReStart clears it.
        overGame = true;
    }
    if (Modules::distanceEnemy != oldDistanceEnemy && Modules::distanceEnemy != 0) {
        // Stored first because MoveNearFarFollow reads the direction from it. A distance of 0
        // never gets here and starts no move.
        oldDistanceEnemy = Modules::distanceEnemy;
        MoveNearFarFollow();
    }
    RunMoveNearFarFollow();
    const Vector3 now = transform().position();
    const Vector3 target(pointNewEnemy.x, pointNewEnemy.y, now.z);
    // The cap prevents overshoot on slow frames: 0.01 s covers a fifth of the gap, 0.05 s or more
    // covers all of it.
    const float t = std::min(1.0f, 20 * engine::Time::deltaTime());
    transform().SetPosition(now + (target - now) * t);
    // Acts on changes only, since PlayAnimation rewinds the clip and would hold it at its first
    // frame if called every frame.
    if (status == StatusGame::play && mesRunAniNow != mesRunAniOld) {
        PlayAnimation();
        mesRunAniOld = mesRunAniNow;
    }
    ReturnRunBasic();
}

}  // namespace game
