#include "game/run/hero/AutoPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/BarrierInformation.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

namespace {

constexpr float kNone = std::numeric_limits<float>::infinity();
// Ray heights above the hero's feet: ankle, knee (below a rolling hero's 1.3) and head.
constexpr float kLow = 0.35f;
constexpr float kMid = 1.0f;
constexpr float kHigh = 2.45f;
// A hero clears what stands less than this above its feet with a plain jump.
constexpr float kJumpable = 2.2f;

std::uint32_t WorldMask() {
    const int hero = engine::LayerMask::NameToLayer("TKW-Hero");
    return hero < 0 ? engine::LayerMask::kEverything
                    : engine::LayerMask::kEverything & ~engine::LayerMask::Bit(hero);
}

bool IsObstacle(const engine::RaycastHit& hit) {
    engine::GameObject* object = hit.gameObject();
    if (!object)
        return false;
    if (object->GetComponent<BarrierInformation>())
        return true;
    const int barrier = engine::LayerMask::NameToLayer("TKW-Barrier");
    return barrier >= 0 && object->layer() == barrier;
}

// Distance to the nearest obstacle along a ray, and to the nearest walkable surface (a ramp).
struct RayRead {
    float obstacle = kNone;
    float walkable = kNone;
};

RayRead Cast(const Vector3& from, float length) {
    RayRead read;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, Vector3(0, 0, 1), length, WorldMask(), &hit)) {
        if (IsObstacle(hit))
            read.obstacle = hit.distance;
        else
            read.walkable = hit.distance;
    }
    return read;
}

}  // namespace

HeroController* AutoPlayer::Hero() const {
    return Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>()
                                  : nullptr;
}

AutoPlayer::LaneView AutoPlayer::ReadLane(int lane, float y) const {
    const HeroController* hero = Hero();
    const float x = static_cast<float>(lane) * (hero ? hero->moveLeftRight : 5.0f);
    // Start a little behind the hero's front so an obstacle already touching is still seen.
    const RayRead low = Cast(Vector3(x, y + kLow, -0.6f), lookAhead);
    const RayRead mid = Cast(Vector3(x, y + kMid, -0.6f), lookAhead);
    const RayRead high = Cast(Vector3(x, y + kHigh, -0.6f), lookAhead);
    LaneView view;
    const float front = std::min(low.obstacle, mid.obstacle);
    // A ramp met before the obstacle carries the hero over it.
    if (front < kNone && low.walkable < front)
        return view;
    if (front < kNone) {
        // How tall is it? Probe its top from above, just past its face.
        const Vector3 probe(x, y + kJumpable + 0.3f, front - 0.6f + 0.4f);
        engine::RaycastHit top;
        const bool low =
            engine::Physics::Raycast(probe, Vector3(0, -1, 0), kJumpable + 0.3f - kLow + 0.05f,
                                     WorldMask(), &top) &&
            top.distance > 0.05f;
        view.kind = low ? LaneView::Kind::low : LaneView::Kind::block;
        view.distance = front;
        return view;
    }
    if (high.obstacle < kNone && !(high.walkable < high.obstacle)) {
        view.kind = LaneView::Kind::high;
        view.distance = high.obstacle;
    }
    return view;
}

void AutoPlayer::Start() {
    ResetRun();
}

void AutoPlayer::ResetRun() {
    Modules::ResetGame();
    if (HeroController::hooks.resetTerrain)
        HeroController::hooks.resetTerrain();
    if (engine::GameObject* cameraObject = engine::GameObject::Find("MainCamera")) {
        if (auto* camera = cameraObject->GetComponent<CameraController>())
            camera->CallStart();
        if (auto* animator = cameraObject->GetComponent<engine::Animator>()) {
            animator->SetEnabled(true);
            animator->Play("CameraMenu");
        }
    }
    if (HeroController* hero = Hero())
        hero->CallAniMenu(hero->aniActionMenu, 1, true);
    phase_ = Phase::menu;
    timer_ = menuWait;
}

void AutoPlayer::TapToPlay() {
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    if (engine::GameObject* cameraObject = engine::GameObject::Find("MainCamera")) {
        if (auto* animator = cameraObject->GetComponent<engine::Animator>())
            animator->SetTrigger("TriPlay");
    }
    Modules::statusGame = StatusGame::start;
    HeroController* hero = Hero();
    timer_ = hero ? hero->CallAniMenu(hero->aniOhNoMenu, 1, false) : 0;
    phase_ = Phase::runIn;
}

void AutoPlayer::Update() {
    const float dt = engine::Time::deltaTime();
    HeroController* hero = Hero();
    switch (phase_) {
        case Phase::menu:
            if ((timer_ -= dt) <= 0)
                TapToPlay();
            return;
        case Phase::runIn:
            if ((timer_ -= dt) > 0)
                return;
            Modules::statusGame = StatusGame::play;
            ++countRuns;
            if (hero) {
                hero->SetupShowMenu(0);
                hero->ReStart();
                if (Modules::gameGuide == "YES") {
                    hero->SetAllowHoverbike(false);
                    Modules::distanceEnemy = 2;
                }
            }
            phase_ = Phase::play;
            guideTimer_ = guideInterval;
            return;
        case Phase::play:
            if (Modules::statusGame == StatusGame::over) {
                phase_ = Phase::over;
                timer_ = overWait;
                return;
            }
            if (hero && Modules::statusGame == StatusGame::play)
                Steer(*hero);
            return;
        case Phase::over:
            if ((timer_ -= dt) <= 0)
                ResetRun();
            return;
    }
}

float AutoPlayer::ApproachSpeed(const LaneView& view) {
    const float dt = engine::Time::deltaTime();
    if (view.kind == LaneView::Kind::clear || dt <= 0) {
        lastDistance_ = -1;
        return speed_;
    }
    if (lastDistance_ >= 0) {
        const float closing = (lastDistance_ - view.distance) / dt;
        // A jump in distance means another obstacle came into view: keep the estimate.
        if (closing > 0 && lastDistance_ - view.distance < 5)
            speed_ = std::max(1.0f, speed_ + (closing - speed_) * 0.3f);
    }
    lastDistance_ = view.distance;
    return speed_;
}

void AutoPlayer::Steer(HeroController& hero) {
    if (!hero.laneChangeDone() || !hero.backDone())
        return;
    const float y = hero.transform().position().y;
    const int lane = hero.laneNew();
    const LaneView here = ReadLane(lane, y);
    const float tti = here.distance / ApproachSpeed(here);
    switch (here.kind) {
        case LaneView::Kind::block:
            if (tti < dodgeLead) {
                // The neighbour whose lane stays open longest; a jump or roll counts as open.
                int best = lane;
                float bestRoom = here.distance;
                for (int side : {-1, 1}) {
                    const int other = lane + side;
                    if (other < -1 || other > 1)
                        continue;
                    const LaneView view = ReadLane(other, y);
                    const float room =
                        view.kind == LaneView::Kind::block ? view.distance : lookAhead * 2;
                    if (room > bestRoom + 1) {
                        best = other;
                        bestRoom = room;
                    }
                }
                if (best != lane)
                    MoveLane(hero, best);
                else if (hero.jumpDone() && !hero.isFalling())
                    Jump(hero);  // boxed in: try to get on top
            }
            return;
        case LaneView::Kind::low:
            if (tti < jumpLead && hero.jumpDone() && !hero.isFalling())
                Jump(hero);
            return;
        case LaneView::Kind::high:
            if (tti < rollLead && !hero.isRolling())
                Roll(hero);
            return;
        case LaneView::Kind::clear:
            break;
    }
    if (Modules::gameGuide == "YES") {
        FollowGuide(hero);
        return;
    }
    // Now and then wander to another open lane, as a player picking up coins would.
    if ((guideTimer_ -= engine::Time::deltaTime()) > 0)
        return;
    guideTimer_ = engine::Random::Range(1.5f, 4.0f);
    const int other = std::clamp(lane + (engine::Random::Range(0, 2) == 0 ? -1 : 1), -1, 1);
    if (other != lane && ReadLane(other, y).kind == LaneView::Kind::clear)
        MoveLane(hero, other);
}

void AutoPlayer::FollowGuide(HeroController& hero) {
    if ((guideTimer_ -= engine::Time::deltaTime()) > 0)
        return;
    guideTimer_ = guideInterval;
    switch (Modules::stepGuide) {
        case 0:
            MoveLane(hero, hero.laneNew() - 1);
            break;
        case 1:
            MoveLane(hero, hero.laneNew() + 1);
            break;
        case 2:
            Jump(hero);
            break;
        case 3:
            Roll(hero);
            break;
        case 4:
            hero.UseSkis();
            break;
        default:
            break;
    }
}

void AutoPlayer::MoveLane(HeroController& hero, int lane) {
    const int before = hero.laneNew();
    if (lane < before)
        hero.MoveLeft(true);
    else if (lane > before)
        hero.MoveRight(true);
    if (hero.laneNew() != before)
        ++countLanes;
}

void AutoPlayer::Jump(HeroController& hero) {
    const bool wasRising = hero.isRising();
    hero.MoveUp(false);
    if (!wasRising && hero.isRising())
        ++countJumps;
}

void AutoPlayer::Roll(HeroController& hero) {
    const bool wasRolling = hero.isRolling();
    hero.MoveDown(false);
    if (!wasRolling && hero.isRolling())
        ++countRolls;
}

}  // namespace game
