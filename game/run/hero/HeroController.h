#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/state/GameTypes.h"

namespace engine {
class Animation;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class BarrierInformation;
class CameraController;
class ItemInformation;

/// The calls the hero makes into the track, which is built on top of it. The game's wiring
/// installs them; an empty entry does nothing.
struct HeroHooks {
    /// `TerrainController.SetNewScene` on the main camera.
    std::function<void(int indexScene)> setNewScene;
    /// `BonusRoadDown.GetStatusTrap` of a bonus-road ramp on that object; nothing when the object
    /// carries no ramp.
    std::function<std::optional<bool>(engine::GameObject& object)> statusTrapOf;
    /// Enables (true) or resets and disables (false) the camera's height-fog changer.
    std::function<void(bool enable)> heightFog;
    /// `TerrainController.ResetTerrain` on the main camera: the track rebuilt at the resume point.
    std::function<void()> resetTerrain;
    /// `EnemyController.SetNearFarPoint(false)` on the chaser: it stands right behind the hero.
    std::function<void()> chaserNear;
    /// `RemovePanel(true)` on every timer panel of that kind in the item panel.
    std::function<void(TypeItems codeItem)> removeItemPanels;
    /// `TerrainController.SetBonusScene` on the main camera: the raised bonus road streams in.
    std::function<void()> setBonusScene;
    /// `EnemyController.ShowMesh` / `HideMesh` on the chaser.
    std::function<void()> chaserShowMesh;
    std::function<void()> chaserHideMesh;
    /// Counts a mission item taken (the missions code).
    std::function<void()> countMission;
    /// Counts a letter taken, with its value and place in the word; true when it counted and
    /// the word is not complete yet (the challenges code).
    std::function<bool(const std::string& value, int index)> countLetter;
};

/// The hero of the run: lanes, jumps, rolls, falls, the balloon ride and its animation. The hero
/// never moves forward; the track streams towards it.
class HeroController : public engine::Component {
public:
    using Clip = engine::ClipRef;
    using ClipList = std::vector<engine::ClipRef>;

    static inline HeroHooks hooks;
    /// Every physics layer but the hero's own: rays cast from the hero start inside its body.
    static std::uint32_t WorldMask();

    // Tuning.
    float moveLeftRight = 5;
    float speedMoveLeftRight = 1;
    float speedMoveBack = 1;
    float numSpeedAct = 2;
    /// How long a stumble holds the world when no move of the hero's is under way to end it.
    float timeStumbleStill = 0.5f;
    float numSpeedAni = 3;
    float jumpNormalHeight = 5, speedJumpNormal = 1;
    float jumpPowerHeight = 7, speedJumpPower = 1;
    float jumpRocketHeight = 20, speedJumpRocket = 1;
    float jumpJumperHeight = 20, speedJumpJumper = 1;
    float jumpCableHeight = 20, speedJumpCable = 1;
    float jumpBonusHeight = 10, speedJumpBonus = 1;
    float balloonHeight = 100, speedBalloonFly = 1;
    StatusHero statusHero = StatusHero::run;
    bool hideMeshBonus = false;

    // Shop identity.
    std::string idHero = "001";
    std::string codeBody = "N01";
    int costHero = 10000;
    int noteHero = 0;
    engine::Sprite iconSale;

    // Bound references.
    engine::Ref<engine::Animation> aniHero;
    Clip aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet, aniRunRocket, aniRunRocketMagnet,
        aniRunJumper, aniRunCable, aniRunCableMagnet, aniRunBonus;
    Clip aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet, aniLeftRocket,
        aniRightRocket, aniLeftRocketMagnet, aniRightRocketMagnet, aniLeftSkis, aniRightSkis,
        aniLeftSkisMagnet, aniRightSkisMagnet, aniLeftSkisWall, aniRightSkisWall,
        aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    Clip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet, aniFallRocket, aniFallJumper,
        aniFallCable;
    Clip aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    Clip aniMoveUp, aniMoveDown, aniDriver;
    Clip aniIdleMenu, aniActionMenu, aniOhNoMenu;
    Clip aniSideLeft, aniSideRight, aniCallSkis;
    ClipList aniJumpNormal, aniJumpMagnet, aniJumpSkis, aniJumpSkisMagnet, aniJumpPower,
        aniJumpMagnetPower, aniJumpSkisPower, aniJumpSkisMagnetPower;
    ClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
    ClipList aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    engine::Ref<engine::GameObject> pointCheckRay;
    engine::Ref<engine::GameObject> pointShowHero;
    engine::Ref<engine::GameObject> myCollider;
    engine::Prefab mySkis;
    std::vector<engine::Ref<engine::GameObject>> listObjectHide;

    // Swipes and the double tap (touch input).
    void MoveLeft(bool checkMoreMove);
    void MoveRight(bool checkMoreMove);
    void MoveUp(bool checkMoreMove);
    void MoveDown(bool checkMoreMove);
    /// Rides the hoverboard.
    void UseSkis();

    /// Puts the hero at the start of a run.
    void ReStart();
    /// Makes a menu model inert (1: no body, 2: no shadow either).
    void SetupShowMenu(int indexValue);
    /// Plays a clip on a menu model; its duration at that speed, or 0 without it.
    float CallAniMenu(const Clip& clip, float speedAni, bool loopAni);
    /// The last settled position.
    engine::Vector3 GetOldPoint() const { return oldPointBefore; }
    /// Height of the walkable ground under the centre lane, 0 when none is found.
    float GetGroundNear();
    /// Freezes the hero when an online race ends.
    void SetStopGame();

    /// Takes off: a plain jump, or a flight when a flight item is in use.
    void JumpHero();
    /// Lands on ground.
    void HandleOnTerrain();
    void SetReturnRunBasic(bool autoReturn);
    /// Replays a buffered swipe.
    void AutoControlLast();
    void SetAniFalling();
    /// Recomputes the run family from the board and magnet flags.
    void SetAniAfterFall();
    /// Puts the hero in the lane nearest to an x position.
    void SetLaneFollowItem(float pointItems);
    /// A downward velocity change of value × speedGame × numSpeedAct.
    void AddForceHero(float value);
    void RemoveForceHero(bool sleep);
    void SetRigibodyNormal();
    /// Starts a clip; nothing (and mesAniRunNow kept) when the clip or the player is missing.
    void CallAniNew(const Clip& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                    float speedAdd, float maxSpeed);
    /// Ends a roll; true when the hero then starts to fall.
    bool ResetDown(bool addFore, bool checkDown);
    /// Hands the hero to gravity after an action; true when a fall starts.
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    /// True when ground lies within heightCheck below pointCheckRay (or nothing lies below).
    bool CheckNearGround(float heightCheck);
    void FlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();

    // Contacts and power-ups built on top of the movement.
    void RunBackHero();
    void BackHero(float timeMore);
    void GetCollWhenBack();
    void RemoveSpeedSlow();
    void ShowPanelCrack();
    void UpdateFarEnemy();
    void CheckCeintBlock();
    void SetDownBonusRoad(int typeAni);
    engine::Ref<engine::GameObject> SetModelUseItem(engine::Transform& tran,
                                                    const std::string& bodyCode,
                                                    const engine::Prefab& itemAdd,
                                                    const std::string& nameItem, bool autoScale);
    void RemoveJumperItem(bool setAni);
    void RemoveRocketItem(bool setAni);
    void RemoveCableItem(bool setAni);
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    /// The multiplier drops by what its pickup added.
    void RemoveXPointItem();
    // Run-family changes when an item starts or ends.
    void SetAniAddMagnet();
    void SetAniRemoveMagnet();
    void SetAniAddRocket();
    void SetAniAddCable();
    void SetAniAddJumper();
    void SetAniAddBalloon();
    void SetAniAddBonus();
    void SetAniRemoveJumperRocketCable();
    /// Flights: faster track, speed lines, a wider body that catches more coins.
    void CreateEffectItemFly(float speedMore);
    void RemoveEffectItemFly();
    /// Shows the multiplier on the HUD ("x2").
    void UpdateXPoint();
    void AudoHideChallenge();
    /// Leaves the bonus road once the cover hides the screen (polled every 0.1 s).
    void CheckEffectBonusDone();
    /// Whether a timer panel of that kind is still shown.
    bool IsItemPanelShowing(TypeItems codeItem) const;
    /// Closes the timer panels of that kind on their next step (ending the item).
    void RemoveProgress(TypeItems codeItem);
    /// The effect of an item taken (or, with useBuy, used from stock at run start).
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);
    /// The board is gone: the flag, the worn model and, with setAni, the run family.
    void RemoveSkisItem(bool setAni);
    void SetAniRemoveSkis();
    /// Takes off every item in use.
    void ResetItemUse();
    /// Landing in the balloon ride: the touch-down of its flight.
    void LandBalloon(engine::GameObject& touched);
    /// A stumble: the chaser comes one step nearer and the world slows.
    void ColliderObjectSlowSpeed();
    /// A fatal contact: the die clip, `over`, and the save-me offer after its delay.
    void ColliderWithBarrier(TypeFalling typeDie);
    /// Opens the save-me dialog, if the run is still `over`.
    void ShowBoxSaveMe();
    /// The hoverboard takes the hit: the way ahead is cleared and the board is lost.
    void RebornSkis();

    // Read by tests, the chaser and the bot.
    /// Stumbles and hits the hoverboard took, since the hero was created.
    int countStumbles = 0;
    int countBoardHits = 0;
    /// Items taken, flights begun, boards ridden, balloon rides and bonus roads begun, by every
    /// hero since the program started.
    static inline int countItems = 0;
    static inline int countFlights = 0;
    static inline int countBoards = 0;
    static inline int countBalloons = 0;
    static inline int countBonusRoads = 0;
    bool isOverBonusRoad() const { return overBonusRoad; }
    int laneOld() const { return numberLaneOld; }
    int laneNew() const { return numberLaneNew; }
    int bufferedMove() const { return addMoreMove; }
    bool isRolling() const { return isDown; }
    /// A lane change, rise, roll, bounce-back or board change under way; its end ends a slow-down.
    bool moveUnderWay() const;
    bool isFalling() const { return checkFalling; }
    bool isRising() const { return mesStartJump; }
    bool jumpDone() const { return doneJumpHero; }
    bool laneChangeDone() const { return doneMoveLeftRight; }
    bool backDone() const { return doneBackHero; }
    bool backRunning() const { return mesStartBack; }
    int wallRide() const { return handleJumpSkisWall; }
    TypeCollider lastContact() const { return typeCollider; }
    float maxJumpHeight() const { return maxHeightJump; }
    TypeAniRun aniNow() const { return mesAniRunNow; }
    /// The kind of the clip last started: a contact clears aniNow while the run clip plays on.
    TypeAniRun clipStarted() const { return typeAniStarted; }
    TypeAniRun runFamily() const { return typeAniRun; }
    void SetRunFamily(TypeAniRun family) { typeAniRun = family; }
    float timeFallPowerLimit() const { return timeFallPower; }
    float powerHover() const { return countTimeFallPower; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(const engine::OtherCollider& other) override;

private:
    void MoveHero(bool moveLeft);
    void RunMoveHero();
    void SetDoneMoveLeftRight();
    void SetDoneBackHero();
    void SideHit(const engine::GameObject& touched, const BarrierInformation* bi);
    void StartWallRide(bool left);
    void SetBackObjectFollow();
    /// Item pickup steps that come before the common ones; false when the pickup stops there.
    bool PickupSteps(engine::GameObject& object, ItemInformation& item);
    void PickupBalloon(engine::GameObject& object, ItemInformation& item);
    void LookAtGate(engine::GameObject& object, ItemInformation& item);
    void ReturnGate();
    /// The top of the jump into the bonus road; true once the road has begun (the fall follows).
    bool BonusRoadApex();
    void HideUnderCover();
    void BeginBonusRoad();
    void GrantBonusBox();
    /// The jetpack or the hoverbike: worn, timed, and up to flight height.
    void TakeOff(TypeItems kind, float pointXItems);
    void Wear(const engine::Prefab& templ, const char* name);
    void EndFlightsForNewOne(bool keepRocket, bool keepCable);
    void LoseBoard();
    void RunJumpHero();
    void SetFallJumpHero();
    void ReturnRunBasic();
    void RunFlyBalloon();
    void RemoveGuide();
    bool CheckAniRunBasic() const;
    bool CheckAniAllowReturnRun() const;
    bool CheckAniAllowJump() const;
    bool CheckAniAllowDown() const;
    bool CheckAniAllowSkis() const;

    bool MoveSide(bool left, bool checkMoreMove);
    void GuideStep(int fromStep, const std::vector<std::string>& text,
                   std::optional<float> arrowAngle);
    void PlayRunClip();
    /// Runs in a new family of run clips from now on; a balloon ride keeps its own clips, and
    /// the hero runs in the new family once it lands.
    void SwitchRunFamily(TypeAniRun family);
    void PlaySideClip(bool left);
    void PlayJumpClip();
    void PlayDownClip();
    const Clip& RunClipOf(TypeAniRun family) const;
    bool ClipPlaying() const;
    bool Flying() const;
    void PutHero(const engine::Vector3& position);
    void SetColliderSquash(bool squashed);
    void LeaveWorld();
    engine::Rigidbody* Body() const;
    CameraController* Camera() const;
    void ResetCameraFollow();
    void LowerCameraPitch();

    int numberLaneOld = 0;
    int numberLaneNew = 0;
    engine::Vector3 oldPointBefore{0, 0, 0};
    bool mesStartMove = false, doneMoveLeftRight = true;
    bool stopMoveLeftRight = false;
    float speedMove = 0;
    int sightCheckMove = 1;
    int addMoreMove = 0;
    bool mesStartJump = false, doneJumpHero = true;
    float speedJump = 0;
    float timeBeginJump = 1;
    float maxHeightJump = 100;
    float timeLerpJump = 100;
    float countTimeFallNormal = 0, timeFallNormal = 0.2f;
    float countTimeFallPower = 0, timeFallPower = 0.3f;
    float countTimeFallJumper = 0, timeFallJumper = 2;
    bool checkFalling = false;
    bool isDown = false;
    bool mesStartBack = false, doneBackHero = true;
    float speedBack = 0;
    int sightCheckBack = 1;
    int handleJumpSkisWall = 0;
    TypeCollider typeCollider = TypeCollider::front;
    engine::ObjectHandle checkEnterExitCol{};
    std::vector<engine::Ref<engine::Collider>> listCollCheck;
    // What the last side hit or wall ride was against: the bounce-back leaves it behind.
    engine::ObjectHandle backFromCol{};
    bool overBonusRoad = false;
    TypeAniRun typeAniRun = TypeAniRun::runNormal;
    TypeAniRun mesAniRunNow = TypeAniRun::none;
    TypeAniRun typeAniStarted = TypeAniRun::none;
    float originScaleX = 1, originScaleY = 1, originPointY = 0.5f;
    bool originCaptured = false;
    int onlyShowMenu = 0;
    float speedFlying = 0, timeFlying = 0, runTimeFlying = 0;
    bool isFlying = false, mesFlyBalloon = false;
    engine::Ref<engine::GameObject> myHotAirBalloon;
    std::string valueChallenge;
    int indexChallenge = -1;
    engine::Ref<engine::GameObject> itemCamera;
    // Where a gate the camera looks at came from, to put it back.
    engine::Ref<engine::GameObject> itemCameraHome;
    engine::Vector3 itemCameraLocal{0, 0, 0};
    engine::Ref<engine::GameObject> skisHide;
    engine::Ref<engine::GameObject> skisNow;
    mutable engine::Ref<CameraController> camera_;  // the follow camera, found on first use
};

}  // namespace game
