#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/UiPage.h"
#include "game/ui/languages/DesignedAlignments.h"

namespace engine {
class Animator;
class Image;
class MeshRenderer;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class DailyOfferDialog;
class HeroController;

/// The main page: menu, reset, tap to play, run-in, the run HUD parts it owns, the rival panel,
/// touch swipes and double taps, and the back key. It sits on the main camera.
class PageMainGame : public UiPage {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    // Page containers (copied into Modules on creation).
    ObjectRef containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox;
    // Menu and run layers.
    ObjectRef containUIMenu, containUIPlay;
    // Menu counters.
    TextRef textTotalSkis, textTotalKeys;
    ObjectRef parentSkis, parentKey;
    TextRef textSkis, textKey;
    int oldValueSkis = 0, oldValueKeys = 0;
    // Run HUD (copied into Modules).
    TextRef textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    ObjectRef containMesItems, containButtonBuy, containEffectAddPoint;
    engine::Prefab panelEffectAddPoint;
    engine::Prefab panelShowEatItemsLeft, panelShowEatItemsRight;
    ObjectRef panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge,
        panelBonus, panelCrackGlass, panelFakeCity, panelBGEffectBonus, panelTextEffectBonus,
        panelTextEffectWinLose, parentResultOnline;
    /// One in-run buy button, with children "Icon" and "Number".
    engine::Prefab panelShowBuyItems;
    // Hero attachments and effects (copied into Modules).
    engine::Prefab itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
    engine::Ref<engine::ParticleSystem> parSpeedFly, parReborn, parSkisCollider;
    // Dialogs.
    ObjectRef mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox,
        getKeysBox, missionsBox, challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox,
        networkBox, roomBox, bonusFirstBox, findOpponentsBox, resultOnlineBox;
    /// Says the opponent left before the race began.
    ObjectRef opponentLeftBox;
    /// The missions and challenge dialogs' controllers, on objects that stay active so their
    /// fetches run while the dialogs are closed.
    engine::Ref<DailyOfferDialog> missionsController, challengeController;
    // Menu scene.
    engine::Prefab enemyLeft;
    engine::Vector3 pointStartEnemyLeft{0, 0, 0}, pointStartEnemyRight{0, 0, 0};
    /// How the hero is turned on the menu to face the menu camera.
    engine::Vector3 angleHeroMenu{0, 180, 0};
    engine::Prefab policeCar;
    engine::Vector3 pointPoliceCar{0, 0, 0};
    ObjectRef parentCam;
    /// The object carrying the chaser.
    ObjectRef createEnemyLeft;
    ObjectRef carPolice;
    /// How far in front of the hero the menu camera stands. Pickups between the two are not drawn
    /// on the menu, so none hides the hero and his board; the run finds them all in place.
    float menuShotDepth = 8.0f;
    // Run-in.
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0;
    engine::Vector3 pointHeroTarget{0, 0, 0}, pointEnemyLeftTarget{0, 0, 0};
    // Touch, y up, window pixels.
    engine::Vector2 startPos{0, 0};
    engine::Vector2 oldTap{-1000, -1000};
    float minSwipeDistY = 50, minSwipeDistX = 50;
    float originSwipeDistY = 50, originSwipeDistX = 50;
    bool firstSwipe = false;
    std::string oldSwipe;
    // Rival panel.
    int maxTime = 5;
    int Runtime = 0;
    // Buttons carrying a ButtonStatus.
    ObjectRef butShareVideo, buttonPause;
    // Recording.
    engine::Ref<engine::Image> imgRecordIcon;
    engine::Color colorRecordStop{1, 1, 1, 1}, colorRecordStart{1, 0.2f, 0.2f, 1};
    int statusRecord = 0;
    // Localised labels.
    TextRef textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero,
        textButShop, textButOnline, textButApply, textButCancel, textButUpVideo, textFindOpponents,
        textTitleBonusFirst, textContentBonusFirst, textButtonBonusFirst, textNoteGetFree,
        textNeedKeys, textTotalKeySave;

    std::string_view ComponentName() const override { return "PageMainGame"; }

    void ResetGame();
    void CreateCharacters();
    void CheckTapNow();
    void ShowRateBox();
    bool CheckNoMessageShow() const;
    /// A dialog of the last run's end (save-me, not enough keys, the first-run gift) still
    /// waits for the player: closing it ends that run, so no new one may start under it.
    bool RunEndPending() const;
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void ShowMissionsChallenge();
    void CreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const engine::Sprite& iconButton,
                           int totalTime, const std::string& codeItem);
    void ReCreateButtonItemBuys();
    void HideCarPolice();
    /// Stops drawing the track's pickups between the hero and the menu camera.
    void ClearMenuShot();
    /// Draws every pickup the menu shot left out again.
    void RestoreMenuShot();

    // Touch: positions in window pixels with y growing upwards.
    void InputButtonDown(engine::Vector2 p);
    void InputButtonStay(engine::Vector2 q);
    void InputButtonUp();
    void ResetDoubleTap();
    /// The swipe step of a press: one move of the hero ("left", "right", "up", "down").
    void Swipe(std::string_view direction);
    /// A move asked for by a key or pad: the same step, one move per key press.
    void KeySwipe(std::string_view direction);
    /// The double-tap action: ride a hoverboard.
    void DoubleTap();
    /// A window point (y down, as the platform reports it) in the page's touch space (y up).
    static engine::Vector2 ToTouchSpace(engine::Vector2 window, float screenHeight);
    /// Applies the sensitivity offset to the configured thresholds.
    void ApplySensitivity(int offset);

    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    /// Downloads the rival's picture into the rival panel's avatar.
    void LoadImage(const std::string& url);
    void AudoHideChallenge();

    // Dialog and page buttons.
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonRateClick();
    void ButtonOnlineClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ButtonRecord();
    void ButtonStopRecord();
    void ButtonUploadVideo(engine::GameObject* myButton);
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    void ChangeAllLanguage();
    /// The back key: pause in a run, settings on the menu; nothing over a dialog.
    void BackKey();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    HeroController* Hero() const;
    void MoveHero(std::string_view direction, bool first);
    engine::Animator* Rig() const;
    /// A dialog that exists and is more than a placeholder.
    static bool IsBuilt(const ObjectRef& box);
    /// Shows a dialog with "TriOpen"; false (nothing shown) for a missing or unbuilt one.
    bool OpenDialog(const ObjectRef& box);
    bool OpenPage(const ObjectRef& page);
    void CopyIntoModules() const;
    void RunIn(float dt);
    void FinishRunIn();
    void ShowRival(const engine::Sprite& avatar, const std::string& name);

    std::vector<engine::Ref<engine::MeshRenderer>> hiddenOnMenu_;
    // Last frame a full page stood in for this one: its back key was that page's.
    std::int64_t pageShownFrame_ = -2;
    DesignedAlignments alignments_;
};

}  // namespace game
