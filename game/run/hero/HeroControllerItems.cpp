// The hero's pickups: trigger contact with item spots, the steps some kinds take first, and the
// effect of every item kind.
#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/Text.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/MoveToMagnet.h"
#include "game/state/ItemPanel.h"
#include "game/state/Modules.h"
#include "game/state/TypeNames.h"

namespace game {

using engine::Vector3;

namespace {

// Null when the pool or its component is absent, so callers test the result and skip the effect.
HighItemsController* Effects() {
    return Modules::poolOthers ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
}

// Timer panel icons, in the order of listIconItem.
enum IconItem { kIconBoard, kIconSneaker, kIconMagnet, kIconRocket, kIconXPoint, kIconCable };

// Null for an index past the end, so a list shorter than the enum costs an icon rather than a read
// out of range.
const engine::Sprite* Icon(int index) {
    if (index < 0 || index >= static_cast<int>(Modules::listIconItem.size()))
        return nullptr;
    return &Modules::listIconItem[static_cast<std::size_t>(index)];
}

// With a cap of 10, 9 becomes 10 and 10 stays 10. A total already above the cap is brought down to
// it.
void AddToStock(int& total, int cap) {
    total = std::min(total + 1, cap);
}

}  // namespace

// A contact passes three gates: the run must be in play, the object must carry ItemInformation,
// and PickupSteps must return true. Then the effect plays, the spot is reset and mostly hidden,
// and RunFunctionItem applies the item.
void HeroController::OnTriggerEnter(const engine::OtherCollider& other) {
    if (Modules::statusGame != StatusGame::play || !other.gameObject)
        return;
    engine::GameObject& object = *other.gameObject;
    auto* item = object.GetComponent<ItemInformation>();
    if (!item || !PickupSteps(object, *item))
        return;
    // Kind and position are taken before ResetItem and the hiding, so the later steps use the
    // values from the moment of contact.
    const TypeItems kind = item->typeItem;
    const Vector3 at = object.transform().position();
    if (kind == TypeItems::coin) {
        // A coin on its way to a magnet is counted by the pull; one not yet seen is not there.
        if (object.GetComponent<MoveToMagnet>() || !item->IsRevealed())
            return;
        if (HighItemsController* effects = Effects())
            effects->PlayEffectEatCoins(at);
    } else if (HighItemsController* effects = Effects()) {
        effects->PlayEffectEatItems(at);
    }
    item->ResetItem();
    // These two spots stay visible on the track after use.
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus)
        object.SetActive(false);
    // Coins are left out of both the count and the log; CountCoinPlayer handles them through
    // RunFunctionItem.
    if (kind != TypeItems::coin) {
        ++countItems;
        engine::Log::Info("item: ", ValueName(kind), " at ", engine::Time::time(), " s");
    }
    RunFunctionItem(kind, at.x, false);
}

// Runs what a kind needs before the common path. True lets OnTriggerEnter carry on; false means
// the contact has been dealt with here, and the caller neither resets nor hides the spot.
bool HeroController::PickupSteps(engine::GameObject& object, ItemInformation& item) {
    const Vector3 at = object.transform().position();
    switch (item.typeItem) {
        case TypeItems::startTunner:
            Modules::SetAllowHoverbike(false);
            return false;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return false;
        case TypeItems::nextGate:
            LookAtGate(object, item);
            return false;
        case TypeItems::balloon:
            PickupBalloon(object, item);
            return false;
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            // The hero never leaves z = 0: the track brings the spot to it.
            PutHero(Vector3(at.x, at.y, 0));
            return true;
        case TypeItems::challenge:
            // RunFunctionItem receives only the kind and an x, so the letter's values are kept in
            // members for its challenge case to read.
            valueChallenge = item.valueText;
            indexChallenge = item.indexText;
            return true;
        default:
            return true;
    }
}

// The balloon has its own path because a copy of its model must go with the hero before the spot
// is hidden. It then repeats the end of OnTriggerEnter itself: reset, hide, count, log and effect.
void HeroController::PickupBalloon(engine::GameObject& object, ItemInformation& item) {
    const Vector3 at = object.transform().position();
    PutHero(Vector3(at.x, at.y, 0));
    // The previous balloon goes before the handle is cleared, since the handle is about to take
    // the new copy.
    DestroyBalloon();
    myHotAirBalloon.reset();
    if (item.prefabModel) {
        engine::GameObject* copy = scene().Instantiate(item.prefabModel, &gameObject());
        // The copy is a child of the hero, but takes the spot's world position and rotation so it
        // appears exactly where the spot stood.
        copy->transform().SetPosition(at);
        copy->transform().SetRotation(object.transform().rotation());
        // The copy is only for show, so its collider must not take part in contacts while it
        // travels with the hero.
        if (auto* collider = copy->GetComponent<engine::Collider>())
            collider->SetEnabled(false);
        myHotAirBalloon = copy;
    }
    item.ResetItem();
    object.SetActive(false);
    ++countItems;
    engine::Log::Info("item: balloon at ", engine::Time::time(), " s");
    RunFunctionItem(TypeItems::balloon, at.x, false);
}

// Lets the camera hold on a passing gate for two seconds. Only one gate can be held, because
// itemCamera and its home have a single slot; a second gate, or one without a follow point, goes
// straight to RunFunctionItem.
void HeroController::LookAtGate(engine::GameObject& object, ItemInformation& item) {
    if (!item.pointFllow || itemCamera) {
        RunFunctionItem(TypeItems::nextGate, object.transform().position().x, false);
        return;
    }
    // Parent and local position are recorded before the gate is detached, as ReturnGate needs both
    // to put it back.
    itemCamera = &object;
    engine::Transform* home = object.transform().parent();
    itemCameraHome = home ? &home->gameObject() : nullptr;
    itemCameraLocal = object.transform().localPosition();
    // Left where it stands while the track moves on, so the camera can hold on it.
    object.transform().SetParent(nullptr, true);
    if (CameraController* camera = Camera()) {
        camera->SetObjectFollow(item.pointFllow.get());
        camera->timeFollow = 0.5f;
    }
    // A crash may call SetBackObjectFollow sooner and cancels this timer along with the others.
    Invoke("SetBackObjectFollow", 2, [this] { SetBackObjectFollow(); });
}

// Segments are pooled: the gate goes back under its own, reset and hidden, for its next use.
void HeroController::ReturnGate() {
    // The slot is emptied before the checks, so LookAtGate can take another gate whichever way
    // this ends.
    engine::GameObject* gate = itemCamera.get();
    itemCamera.reset();
    if (!gate)
        return;
    // Without a recorded parent there is no segment to return to, so the gate is destroyed rather
    // than left in the scene.
    if (!itemCameraHome) {
        scene().Destroy(gate);
        return;
    }
    // The world position is not kept: the segment has moved on meanwhile, and the saved local
    // position puts the gate back in its old place relative to it.
    gate->transform().SetParent(&itemCameraHome->transform(), false);
    gate->transform().SetLocalPosition(itemCameraLocal);
    if (auto* info = gate->GetComponent<ItemInformation>())
        info->ResetItem();
    gate->SetActive(false);
    itemCameraHome.reset();
}

// The name is the key by which RemoveModelUseItem later finds the model, so it must match the
// names used in ResetItemUse and the Remove...Item methods.
void HeroController::Wear(const engine::Prefab& templ, const char* name) {
    SetModelUseItem(transform(), codeBody, templ, name, true);
}

// Applies an item by kind, with no need of its spot. pointXItems matters only to kinds that move
// the hero to the item's lane, and useBuy only to the score booster.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    switch (codeItem) {
        case TypeItems::coin:
            CountCoinPlayer();
            break;
        case TypeItems::key:
            Modules::totalKey += 1;
            // Saved at once like every other saved value, so a quit never loses it.
            Modules::SaveKey();
            break;
        case TypeItems::sneaker:
            // Taken again while active, the sneakers only renew their panel; the models are not
            // put on twice. The magnet follows the same rule.
            if (!Modules::usePower) {
                Wear(Modules::itemShoeLeft, "ShoeLeft");
                Wear(Modules::itemShoeRight, "ShoeRight");
            }
            Modules::usePower = true;
            Modules::SetPanelShowItem(TypeItems::sneaker, Icon(kIconSneaker));
            break;
        case TypeItems::magnet:
            if (!Modules::useMagnet)
                Wear(Modules::itemMagnet, "Magnet");
            Modules::useMagnet = true;
            Modules::SetPanelShowItem(TypeItems::magnet, Icon(kIconMagnet));
            // Moves the run to its magnet twin, such as runSkis to runSkisMagnet. A family already
            // with the magnet has no match, so its clip is not restarted.
            SetAniAddMagnet();
            break;
        case TypeItems::jetpack:
        case TypeItems::hoverbike:
            TakeOff(codeItem, pointXItems);
            break;
        case TypeItems::trampoline:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            Modules::useJumper = true;
            // The flight it cuts short ends first, so the jump keeps its own speed and width.
            SetAniAddJumper();
            // Three quarters of the flight speed: with speedAddUseRocket at 4, speedAddMoreUse
            // becomes 3.
            CreateEffectItemFly(0.75f);
            ++countFlights;
            JumpHero();
            break;
        case TypeItems::xpoint:
            // Doubles the multiplier once: at 3, numberXpoint becomes 3 and the multiplier 6. A
            // second pickup while active only renews the panel, so the amount to take back at the
            // end stays right.
            if (!Modules::useXPoint) {
                Modules::numberXpoint = Modules::xPointPlayer;
                Modules::xPointPlayer += Modules::numberXpoint;
                Modules::ShowPanelEffectAddPoint(Modules::numberXpoint, Vector3(0),
                                                 Modules::containEffectAddPoint.get(), 0.3f);
                // The number on screen changes 0.3 seconds later, the same figure given to the
                // effect call; the value itself has already changed.
                Invoke("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
            }
            Modules::useXPoint = true;
            Modules::SetPanelShowItem(TypeItems::xpoint, Icon(kIconXPoint));
            break;
        case TypeItems::hoverboard:
            AddToStock(Modules::totalSkis, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case TypeItems::scoreBooster:
            // A bought booster raises the multiplier at once, a found one goes into stock. Bought
            // during a doubling from 3 to 6, it makes 7, and removing numberXpoint later leaves 4.
            if (useBuy) {
                Modules::xPointPlayer += 1;
                Modules::ShowPanelEffectAddPoint(1, Vector3(0), Modules::containEffectAddPoint.get(),
                                                 0.3f);
                Invoke("UpdateXPoint", 0.3f, [this] { UpdateXPoint(); });
            } else {
                AddToStock(Modules::totalScoreBooster, Modules::maxScorebooster);
                Modules::SaveScoreBooster();
            }
            break;
        case TypeItems::headStart:
            AddToStock(Modules::totalHeadStart, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        case TypeItems::mysteryBox:
            Modules::totalMysteryBox += 1;
            break;
        case TypeItems::balloon:
            SetLaneFollowItem(pointXItems);
            RemoveEffectItemFly();
            // Marks each kind of move as finished and not under way, so nothing half done carries
            // over into the ride.
            doneBackHero = doneMoveLeftRight = doneJumpHero = true;
            mesStartMove = mesStartJump = mesStartBack = false;
            Modules::distanceEnemy = 2;
            // Set before the clip changes, because SwitchRunFamily plays no run clip in this
            // state. Leaving play also makes OnTriggerEnter ignore contacts during the ride.
            Modules::statusGame = StatusGame::flyScene;
            SetAniAddBalloon();
            if (CameraController* camera = Camera())
                camera->UpdateDeltaPoint(Vector3(0, 3, 0));
            if (Modules::poolOthers && Modules::hooks.resetAllItems)
                Modules::hooks.resetAllItems(*Modules::poolOthers);
            ++countBalloons;
            break;
        case TypeItems::missions:
            if (hooks.countMission)
                hooks.countMission();
            break;
        case TypeItems::challenge:
            // The order matters: the hook counts the letter even when there is no panel, and the
            // panel opens only if the hook returns true.
            if (hooks.countLetter && hooks.countLetter(valueChallenge, indexChallenge) &&
                Modules::panelChallenge) {
                Modules::panelChallenge->SetActive(true);
                Invoke("AudoHideChallenge", 2, [this] { AudoHideChallenge(); });
            }
            break;
        case TypeItems::roadBonus:
            SetLaneFollowItem(pointXItems);
            Modules::distanceEnemy = 2;
            // From here on ColliderWithBarrier ends the road instead of the run, and a bonus box
            // pays out.
            Modules::useBonus = true;
            Modules::SetAllowHoverbike(false);
            // Not play, so pickups and stumbles are ignored while this status lasts.
            Modules::statusGame = StatusGame::bonusEffect;
            Modules::runAffterDownBonus = false;
            SetAniAddBonus();
            JumpHero();
            BeginBonusRoad();
            ++countBonusRoads;
            break;
        case TypeItems::boxBonus:
            if (Modules::useBonus)
                GrantBonusBox();
            break;
        default:
            break;
    }
}

// Shared start of the two timed flights. The order is model, lane, flag, panel, fly effect, run
// family, then the jump.
void HeroController::TakeOff(TypeItems kind, float pointXItems) {
    const bool rocket = kind == TypeItems::jetpack;
    // A reference, so setting flying below writes straight to useRocket or useCable.
    bool& flying = rocket ? Modules::useRocket : Modules::useCable;
    if (!flying) {
        if (rocket)
            Wear(Modules::itemRocket, "Rocket");
        else
            Wear(Modules::itemCable, "Cable");
    }
    SetLaneFollowItem(pointXItems);
    Modules::distanceEnemy = 2;
    // Set before SetAniAddRocket or SetAniAddCable, which keep this flight's flag and clear the
    // other's.
    flying = true;
    Modules::SetPanelShowItem(kind, Icon(rocket ? kIconRocket : kIconCable));
    CreateEffectItemFly(1.0f);
    if (rocket)
        SetAniAddRocket();
    else
        SetAniAddCable();
    ++countFlights;
    JumpHero();
}

void HeroController::GrantBonusBox() {
    struct Reward {
        int kind;
        int amount;
    };
    // Keys, boards, head starts, score boosters.
    static constexpr std::array<Reward, 4> kRewards = {{{1, 15}, {2, 15}, {3, 10}, {4, 7}}};
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox, false);
    // Relies on the upper bound being left out: 1 to 4 less 1 gives indices 0 to 3. A draw of 2
    // picks index 1, which is 15 boards.
    const Reward reward = kRewards[static_cast<std::size_t>(engine::Random::Range(1, 5) - 1)];
    Modules::BonusMissionsChallenge(reward.kind, "", reward.amount, Vector3(0));
    SetDownBonusRoad(2);
}

// Only refreshes the text, as "x6" for 6; without the text object the multiplier still counts.
void HeroController::UpdateXPoint() {
    if (Modules::textXPointPlay)
        Modules::textXPointPlay->SetText("x" + std::to_string(Modules::xPointPlayer));
}

void HeroController::AudoHideChallenge() {
    if (Modules::panelChallenge)
        Modules::panelChallenge->SetActive(false);
}

void HeroController::RemoveProgress(TypeItems codeItem) {
    Modules::RemoveItemPanels(codeItem, true);
}

// LoseBoard uses this to tell whether a timer panel exists whose closing will end the board. No
// panels at all gives false.
bool HeroController::IsItemPanelShowing(TypeItems codeItem) const {
    for (const ItemPanel* panel : Modules::ItemPanels()) {
        if (panel->ItemCode() == codeItem)
            return true;
    }
    return false;
}

}  // namespace game
