// The built-in player and the power-ups: it goes for the items it sees, follows the coin trail
// in the air, rides a board when a crash cannot be dodged and uses its run-start items.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/state/Modules.h"

namespace game {

using engine::Vector3;

namespace {

// Seconds ahead an item must be for a lane change to reach it in time.
constexpr float kReachTime = 0.45f;
constexpr float kSeekInterval = 0.1f;
// Seconds before the chest at which the hops stop.
constexpr float kChestRunIn = 0.7f;
// Seconds a lane crossed on the way to another must stay open: two lane changes, with room for
// a train coming the other way.
constexpr float kCrossTime = 1.2f;
// World height at which the rays look for the ground spots: through the ramp and the basket.
constexpr float kBigSpotHeight = 0.8f;

bool WorthTaking(const ItemInformation& item) {
    switch (item.typeItem) {
        case TypeItems::coin:
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            return false;
        case TypeItems::boxBonus:
            return Modules::useBonus;
        default:
            return item.gameObject().activeInHierarchy();
    }
}

bool InFlight() {
    return Modules::useRocket || Modules::useCable;
}

// Balloons and bonus-road ramps: big, on the ground, and worth more than any coin or power-up.
bool IsBigSpot(const ItemInformation& item) {
    return (item.typeItem == TypeItems::balloon || item.typeItem == TypeItems::roadBonus) &&
           item.gameObject().activeInHierarchy();
}

// The lane of the nearest wanted item spot ahead, read along each lane at the given heights.
template <std::size_t N>
bool NearestSpot(float step, float length, const std::array<float, N>& heights,
                 bool (*wanted)(const ItemInformation&), int& lane, float& distance) {
    distance = std::numeric_limits<float>::infinity();
    for (int l = -1; l <= 1; ++l) {
        for (float h : heights) {
            const Vector3 from(static_cast<float>(l) * step, h, 0.5f);
            for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
                     from, Vector3(0, 0, 1), length, engine::LayerMask::kEverything,
                     engine::QueryTriggerInteraction::Collide)) {
                engine::GameObject* object = hit.gameObject();
                const auto* item = object ? object->GetComponent<ItemInformation>() : nullptr;
                if (!item || !wanted(*item))
                    continue;
                if (hit.distance < distance) {
                    distance = hit.distance;
                    lane = l;
                }
                break;
            }
        }
    }
    return std::isfinite(distance);
}

}  // namespace

bool AutoPlayer::NearestItem(float y, int& lane, float& distance) const {
    const HeroController* hero = Hero();
    const std::array<float, 2> heights = {y + 0.5f, y + 1.4f};
    return NearestSpot(hero ? hero->moveLeftRight : 5.0f, lookAhead, heights, WorthTaking, lane,
                       distance);
}

bool AutoPlayer::NearestBigSpot(int& lane, float& distance) const {
    const HeroController* hero = Hero();
    const std::array<float, 1> heights = {kBigSpotHeight};
    return NearestSpot(hero ? hero->moveLeftRight : 5.0f, lookAhead, heights, IsBigSpot, lane,
                       distance);
}

bool AutoPlayer::LaneSafe(int lane, float y, float room) const {
    if (lane < -1 || lane > 1 || LaneOccupied(lane, y))
        return false;
    // In the air the rays pass over what stands below: the lane is read at the ground as well.
    const HeroController* hero = Hero();
    const bool airborne = hero && (hero->isFalling() || !hero->jumpDone());
    auto open = [&](float from) {
        const LaneView view = ReadLane(lane, from);
        const bool answerable = view.kind == LaneView::Kind::low || view.kind == LaneView::Kind::high;
        return view.kind == LaneView::Kind::clear || answerable || view.distance >= room;
    };
    return open(y) && (!airborne || y <= 0.5f || open(0));
}

bool AutoPlayer::SeekBigSpot(HeroController& hero, int lane, float y, const LaneView& here) {
    // A high flight passes over them; its fall may still land on one.
    if (Modules::GuideActive() || ((InFlight() || Modules::useJumper) && !hero.isFalling())) {
        bigSpotAhead_ = -1;
        return false;
    }
    if ((bigSeekTimer_ -= engine::Time::deltaTime()) <= 0) {
        bigSeekTimer_ = kSeekInterval;
        float distance = 0;
        bigSpotAhead_ = NearestBigSpot(bigSpotLane_, distance) ? distance : -1;
    } else if (bigSpotAhead_ >= 0) {
        bigSpotAhead_ -= speed_ * engine::Time::deltaTime();
    }
    if (bigSpotAhead_ < 0)
        return false;
    // What stands beyond the spot does not matter: taking it lifts the hero off the track.
    const bool blocked = here.kind == LaneView::Kind::block && here.distance < bigSpotAhead_;
    if (bigSpotLane_ == lane)
        return !blocked;
    if (bigSpotAhead_ < speed_ * kReachTime)
        return false;
    const int next = lane + (bigSpotLane_ < lane ? -1 : 1);
    // A lane only crossed on the way need stay open while the hero goes through it.
    const float room = next == bigSpotLane_ ? bigSpotAhead_ : speed_ * kCrossTime;
    if (LaneSafe(next, y, room)) {
        MoveLane(hero, next);
        return true;
    }
    // Waits in its lane for the way to open, unless its own lane needs an answer first.
    return here.kind == LaneView::Kind::clear;
}

bool AutoPlayer::SeekItem(HeroController& hero, int lane, float y) {
    // A look down the lanes ten times a second is enough to spot what comes.
    // An item ahead in the hero's own lane keeps it there, as it would keep a player.
    if ((seekTimer_ -= engine::Time::deltaTime()) > 0)
        return itemInLane_;
    seekTimer_ = kSeekInterval;
    int target = lane;
    float distance = 0;
    const bool seen = NearestItem(y, target, distance);
    itemInLane_ = seen && target == lane;
    if (!seen || itemInLane_ || distance < speed_ * kReachTime)
        return itemInLane_;
    const int next = lane + (target < lane ? -1 : 1);
    if (LaneOccupied(next, y) || ReadLane(next, y).kind != LaneView::Kind::clear)
        return false;
    MoveLane(hero, next);
    return true;
}

bool AutoPlayer::FollowTrail(HeroController& hero) {
    if (!InFlight() || !hero.laneChangeDone() || !Modules::poolOthers)
        return false;
    const auto* high = Modules::poolOthers->GetComponent<HighItemsController>();
    if (!high)
        return false;
    const float step = hero.moveLeftRight;
    float nearest = std::numeric_limits<float>::infinity();
    int target = hero.laneNew();
    for (const auto& coin : high->listCoins) {
        if (!coin || !coin->activeInHierarchy())
            continue;
        const Vector3 p = coin->transform().position();
        if (p.z < 2 || p.z >= nearest)
            continue;
        nearest = p.z;
        target = static_cast<int>(std::lround(p.x / step));
    }
    if (target == hero.laneNew() || target < -1 || target > 1)
        return false;
    MoveLane(hero, target);
    return true;
}

bool AutoPlayer::HopBonusRoad(HeroController& hero) {
    if (!Modules::useBonus)
        return false;
    // The chest at the road's end is looked for at the road's own height, even mid-hop.
    int lane = hero.laneNew();
    float distance = 0;
    if ((seekTimer_ -= engine::Time::deltaTime()) <= 0) {
        seekTimer_ = kSeekInterval;
        chestAhead_ = NearestItem(0, lane, distance) ? distance : -1;
        chestLane_ = lane;
    } else if (chestAhead_ >= 0) {
        chestAhead_ -= speed_ * engine::Time::deltaTime();
    }
    lane = chestLane_;
    distance = chestAhead_;
    if (distance >= 0) {
        if (lane != hero.laneNew() && hero.laneChangeDone())
            MoveLane(hero, hero.laneNew() + (lane < hero.laneNew() ? -1 : 1));
        if (distance < speed_ * kChestRunIn)
            return true;  // run into it rather than hop over it
    }
    if (CanJump(hero))
        Jump(hero);
    return true;
}

void AutoPlayer::RideBoard(HeroController& hero) {
    if (Modules::useSkis || Modules::totalSkis < 1 || InFlight() || Modules::useJumper)
        return;
    hero.UseSkis();
}

void AutoPlayer::PressRunStartButtons() {
    if (!Modules::containButtonBuy)
        return;
    for (engine::Transform* child : Modules::containButtonBuy->transform().children()) {
        engine::GameObject& object = child->gameObject();
        if (std::find(pressedButtons_.begin(), pressedButtons_.end(), object.name) !=
            pressedButtons_.end())
            continue;
        if (PressIfUsable(object))
            pressedButtons_.push_back(object.name);
    }
}

bool AutoPlayer::PressGuideButton() {
    if (!Modules::containButtonBuy)
        return false;
    for (engine::Transform* child : Modules::containButtonBuy->transform().children()) {
        auto* item = child->gameObject().GetComponent<ButtonItemBuy>();
        if (item && item->codeItem == "headStart" && PressIfUsable(child->gameObject()))
            return true;
    }
    return false;
}

bool AutoPlayer::PressIfUsable(engine::GameObject& object) {
    if (!object.activeInHierarchy() || object.isPendingDestroy())
        return false;
    // A lock on the button means it cannot be used here.
    engine::GameObject* lock = Modules::GetChildObject(&object, "IconLock");
    auto* lockImage = lock ? lock->GetComponent<engine::Image>() : nullptr;
    if (lockImage && lockImage->enabled())
        return false;
    auto* button = object.GetComponent<engine::Button>();
    if (!button)
        button = object.GetComponentInChildren<engine::Button>();
    if (!button || !button->interactable())
        return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace game
