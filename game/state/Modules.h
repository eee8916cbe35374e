#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/platform/Device.h"
#include "engine/ui/Sprite.h"
#include "game/state/CatalogueEntry.h"
#include "game/state/GameTypes.h"
#include "game/state/ListChallengeClass.h"
#include "game/state/ListMissionsClass.h"
#include "game/state/ModulesHooks.h"
#include "game/state/SoundVoice.h"

namespace engine {
class Font;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class ItemPanel;

/// The game's global state: saved progress and settings, the run in progress, tuning, the scene
/// objects many components need, and the operations on them. Static only; main thread only.
class Modules {
public:
    Modules() = delete;

    // Saved progress (loaded at start-up; the initial values stand until then).
    static inline int versionCode = 2;
    static inline int totalKey = 10;
    static inline int totalCoin = 0;
    static inline float totalScore = 100;
    static inline int totalSkis = 5;
    static inline int totalScoreBooster = 0;
    static inline int totalHeadStart = 0;
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int levelUpgradeSkis = 0;
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "001";
    static inline std::vector<std::string> listHeroUnlock = {"001"};
    static inline std::vector<std::string> listSkisUnlock = {"001"};
    static inline std::string gameGuide = "YES";
    /// The first-run guide is still to be played.
    static bool GuideActive() { return gameGuide == "YES"; }
    static inline std::string bonusFacebook = "No";
    static inline int coinMaxInvite = 5000;
    static inline int bonusFirst = 0;
    static inline int bonusWin = 0;
    static inline int totalWin = 0;
    static inline std::string namePlayOnline;
    static inline std::string nameRoomOnline;
    static inline std::string dataMissionsUse;
    static inline std::string dataChallengeUse;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeOld;
    static inline int indexTypeTerrain = 0;
    static inline int indexRunTerrain = 0;
    static inline float pointRunTerrain = 0;
    static inline float pointHeroTerrain = 0;
    static inline std::string listCodeTerrain;
    static inline int totalUseGame = 0;

    // Saved settings.
    static inline int indexLanguage = 0;
    static inline int autoCheckLang = 1;
    static inline int volumeBackground = 1;
    static inline int volumeAction = 1;
    static inline int reducedEffect = 0;
    static inline int skyEffect = 0;
    static inline int valueSensitivity = 60;
    static inline int countryEnemy = 1;
    static inline int curvedWorld = 1;
    static inline int clickRate = 0;

    // Run state.
    static inline StatusGame statusGame = StatusGame::menu;
    static inline bool startBonusRoad = false;
    static inline float speedGame = 0.78f;
    static inline float speedAddMoreUse = 1.0f;
    static inline int coinPlayer = 0;
    static inline float scorePlayer = 0;
    static inline int xPointPlayer = 1;
    static inline int numberXpoint = 1;
    static inline int timeSaveMe = 0;
    static inline int totalMysteryBox = 0;
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useBonus = false;
    static inline bool allowUseHoverbike = true;
    static inline int distanceEnemy = 1;
    static inline bool showScorePlay = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;
    static inline bool runAffterDownBonus = false;
    static inline float totalScoreNow = 0;
    static inline bool startViewOnline = false;
    static inline int stepGuide = 0;
    static inline float pitchCoin = 0.95f;
    static inline float oldTime = 0;
    static inline float oldTimePlayCoin = 0;
    static inline bool autoTapPlay = false;
    static inline std::string nextPageOpenBox = "ShowAchievement";
    static inline int oldTypeMessage = 2;

    // Tuning (durations in seconds, distances in world units).
    static inline float maxSpeedGame = 1.5f;
    static inline float moreSpeedAni = 0;
    static inline float maxSpeedAni = 1.75f;
    static inline engine::Vector2 timeUseSkis{10, 12};
    static inline engine::Vector2 timeUsePower{5, 10};
    static inline engine::Vector2 timeUseMagnet{5, 10};
    static inline engine::Vector2 timeUseRocket{5, 10};
    static inline engine::Vector2 timeUseXPoint{5, 10};
    static inline engine::Vector2 timeUseCable{5, 10};
    static inline float timeAddPerLevel = 3;
    static inline int maxLevelItem = 10;
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 7;
    static inline int timeFarEnemy = 5;
    static inline float speedSlowCollider = 0;
    static inline float speedAddUseRocket = 2;
    static inline float rangeReborn = 100;
    static inline float rangeRunObj = 100;
    static inline float rangeShowCoin = 50;
    static inline float rangeTakeOff = 30;
    static inline float rangeHireBack = 10;
    static inline float timeShowChest = 1.5f;
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    static inline float numChangePith = 0.04f;
    static inline int coinBonusInvite = 300;
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10;
    static inline engine::Vector2 numberSkisBonus{1, 3};
    static inline engine::Vector2 numberKeyBonus{1, 2};
    static inline int timeShowInterstitial = 2;
    static inline int runTimeShowInterstitial = 0;
    static inline engine::Vector2 KTCScenes{480, 800};
    static inline engine::Color colorListLine{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static inline std::string codeSkisReward = "002";
    static inline std::string codeHeroReward = "002";
    static inline std::string itemBonusViewAds = "Skis";

    // Score-server and link settings: full addresses, configured by LoadLinkSettings.
    static inline std::string linkPost;
    static inline std::string linkGet;
    static inline std::string linkGetCountry;
    static inline std::string linkGetDataMultiplayer;
    static inline std::string linkGetMissions;
    static inline std::string linkGetChallenge;
    static inline std::string linkIconGame;
    static inline std::string linkChange;
    static inline std::string linkStoreGame = "?index=0";

    // Social and online state.
    static inline std::string fbID = "Null";
    static inline std::string fbName = "Null";
    static inline std::string fbLinkAvatar = "Null";
    static inline engine::Sprite fbMyAvatar;
    static inline engine::Sprite fbEnemyAvatar;
    static inline std::vector<std::string> fbAvatarEnemy;
    static inline std::vector<std::string> fbNameEnemy;
    static inline std::vector<float> fbHighScore;
    static inline std::vector<std::string> listNamePlayer;
    static inline int winNow = 0;
    static inline int loseNow = 0;
    static inline int failNow = 0;
    static inline engine::Ref<engine::GameObject> facebookController;
    static inline engine::Ref<engine::GameObject> networkManager;

    // Mission and challenge working state.
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    static inline std::string dataMissionsNew;
    static inline std::string dataChallengeNew;
    static inline int indexItemMissions = 0;
    static inline int totalItemMissions = 0;
    static inline int runItemMissions = 0;
    static inline int indexBonusMissions = 0;
    static inline int totalBonusMissions = 0;
    static inline int indexBonusChallenge = 0;
    static inline int totalBonusChallenge = 0;
    static inline std::vector<std::string> listTextRequire;
    static inline std::vector<std::string> listTextColect;
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;

    // Scene references, bound by the main page when it is created.
    static inline engine::Ref<engine::GameObject> containMainGame;
    static inline engine::Ref<engine::GameObject> containHeroConstruct;
    static inline engine::Ref<engine::GameObject> containAchievement;
    static inline engine::Ref<engine::GameObject> containShopItem;
    static inline engine::Ref<engine::GameObject> containHighScore;
    static inline engine::Ref<engine::GameObject> containOpenBox;
    static inline engine::Ref<engine::Text> textCoinPlay;
    static inline engine::Ref<engine::Text> textScorePlay;
    static inline engine::Ref<engine::Text> textXPointPlay;
    static inline engine::Ref<engine::Text> textHighScore;
    /// Template of the "+N" pop-up, with a child text "TextXPoint".
    static inline engine::Prefab panelEffectAddPoint;
    static inline engine::Ref<engine::GameObject> panelHighScoreNow;
    static inline engine::Ref<engine::GameObject> panelViewEnemy;
    static inline engine::Ref<engine::GameObject> panelGameGuide;
    static inline engine::Ref<engine::GameObject> panelMissions;
    static inline engine::Ref<engine::GameObject> panelChallenge;
    static inline engine::Ref<engine::GameObject> panelBonus;
    static inline engine::Ref<engine::GameObject> panelCrackGlass;
    static inline engine::Ref<engine::GameObject> panelBGEffectBonus;
    static inline engine::Ref<engine::GameObject> panelTextEffectBonus;
    static inline engine::Ref<engine::GameObject> panelTextEffectWinLose;
    static inline engine::Ref<engine::GameObject> panelFakeCity;
    static inline engine::Ref<engine::GameObject> parentResultOnline;
    static inline engine::Ref<engine::GameObject> containMesItems;
    static inline engine::Ref<engine::GameObject> containButtonBuy;
    static inline engine::Ref<engine::GameObject> containEffectAddPoint;
    /// Timer panel templates of the left and right columns: children "Icon", "RunTime", "Number".
    static inline engine::Prefab panelShowEatItemsLeft;
    static inline engine::Prefab panelShowEatItemsRight;
    static inline engine::Ref<engine::GameObject> mesSaveMeBox;
    static inline engine::Ref<engine::GameObject> mesNotEnoughKey;
    static inline engine::Ref<engine::GameObject> bonusFirstBox;
    static inline engine::Ref<engine::GameObject> resultOnlineBox;
    /// Templates of the worn models, each with its placement records.
    static inline engine::Prefab itemShoeLeft;
    static inline engine::Prefab itemShoeRight;
    static inline engine::Prefab itemMagnet;
    static inline engine::Prefab itemRocket;
    static inline engine::Prefab itemCable;
    static inline engine::Ref<engine::ParticleSystem> parReborn;
    static inline engine::Ref<engine::ParticleSystem> parSkisCollider;
    static inline engine::Ref<engine::ParticleSystem> parSpeedFly;
    static inline engine::Ref<engine::GameObject> mainCharacter;

    // Published by the resource list when the main scene starts.
    static inline std::vector<engine::Sprite> listIconItem;
    static inline std::vector<engine::Sprite> listIconBonus;
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;
    static inline engine::Sprite iconHeadStart;
    static inline engine::Sprite iconScoreBooster;
    static inline engine::Sprite iconAvatarNull;
    /// The pool of sources PlayAudioClipFree plays on (owned by the scene's sound objects).
    static inline std::vector<std::shared_ptr<SoundVoice>> audioSource;
    static inline engine::AudioClipRef audioBackgrond;
    static inline engine::AudioClipRef audioRoadBonus;
    static inline engine::AudioClipRef audioButton;
    static inline engine::AudioClipRef audioTapPlay;
    static inline engine::AudioClipRef audioOpenBox;
    static inline engine::AudioClipRef audioSwipeMove;
    static inline engine::AudioClipRef audioSwipeUp;
    static inline engine::AudioClipRef audioSwipeDown;
    static inline engine::AudioClipRef audioUpSkis;
    static inline engine::AudioClipRef audioCollider;
    static inline engine::AudioClipRef audioColliderDie;
    static inline engine::AudioClipRef audioSurprise;
    static inline engine::AudioClipRef audioShowMessage;
    static inline engine::AudioClipRef audioRocket;
    static inline engine::AudioClipRef audioCable;
    static inline engine::AudioClipRef audioTrapoline;
    static inline engine::AudioClipRef audioBrokenGlass;
    static inline engine::AudioClipRef audioParReborn;
    static inline engine::AudioClipRef audioParColSkis;
    static inline engine::AudioClipRef audioBonusText;
    static inline engine::AudioClipRef audioEatBonusBox;
    static inline engine::AudioClipRef audioPoStart;
    static inline engine::AudioClipRef audioPoNear;
    static inline engine::AudioClipRef audioPoFar;

    // Set by the loading screen, the start-up loader, the character list and the debug component.
    static inline engine::Ref<engine::GameObject> poolTerrains;
    static inline engine::Ref<engine::GameObject> poolOthers;
    static inline engine::Ref<engine::GameObject> listResources;
    static inline std::vector<HeroEntry> listHeroUse;
    static inline std::vector<SkisEntry> listSkisUse;
    static inline engine::Ref<engine::Text> textDebug;

    /// Attaches a copy of itemAdd to the bone its placement record for codeBody names, under
    /// tran, named nameItem; none when the template has no record for that body or the bone is
    /// missing.
    static engine::Ref<engine::GameObject> SetModelUseItem(engine::Transform& tran,
                                                           const std::string& codeBody,
                                                           const engine::Prefab& itemAdd,
                                                           const std::string& nameItem,
                                                           bool autoScale);
    /// Destroys the first descendant of tran named nameItem, if any.
    static void RemoveModelUseItem(engine::Transform& tran, std::string_view nameItem);
    /// Hides the first descendant of tran named nameItem and returns it (none if absent).
    static engine::Ref<engine::GameObject> HideModelUseItem(engine::Transform& tran,
                                                            std::string_view nameItem);
    /// The "+N" pop-up: a copy of panelEffectAddPoint at location under parent, destroyed after
    /// timeDestroy seconds.
    static void ShowPanelEffectAddPoint(int pointAdd, const engine::Vector3& location,
                                        engine::GameObject* parent, float timeDestroy);
    /// Duration range of a timed item in seconds, lengthened by its upgrade level.
    static engine::Vector2 GetTimeItemUse(TypeItems codeItem);
    /// Shows the timer panel of a kind, or restarts the one already shown; icon may be null.
    static void SetPanelShowItem(TypeItems codeItem, const engine::Sprite* icon);
    /// The slot a new timer panel takes, given the slots in use; rightOnly keeps to odd slots.
    static int FreeItemSlot(std::vector<int> used, bool rightOnly);
    /// The timer panels under containMesItems, in child order (those being removed left out).
    static std::vector<ItemPanel*> ItemPanels();
    /// Closes every timer panel of that item; with handleContent the closing also ends the item.
    static void RemoveItemPanels(TypeItems codeItem, bool handleContent);
    /// Grants a reward of a kind (0 coins, 1 keys, 2 boards, 3 head starts, 4 score boosters),
    /// saves it and shows it on panelBonus; pointShow is not used.
    static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus,
                                       const engine::Vector3& pointShow);
    /// Allows or forbids the hoverbike, locking the head-start button while it is forbidden.
    static void SetAllowHoverbike(bool valueSet);
    /// Swipe thresholds from the sensitivity setting (the main page applies them).
    static void UpdateValueSensitivity();
    /// 2 × (50 − sensitivity) ÷ 10, to the nearest integer: what the thresholds grow by.
    static int SensitivityOffset(int sensitivity);

    /// Calls into the subsystems above the game state; installed by the game's wiring.
    static inline ModulesHooks hooks;

    /// Resets the run state before a new run is prepared.
    static void ResetGame();
    /// Resets the run state for a revive (called by HandleReborn).
    static void RebornGame();
    /// Pays 2^timeSaveMe keys and revives; false, with nothing changed, when keys are short.
    static bool HandleReborn();
    /// What the next revive costs in keys: 2^timeSaveMe (1, 2, 4, ...), capped at INT_MAX.
    static int RebornCost();
    /// Ends the run: banks the coins, saves a new best and opens the result page.
    static void HandleGameOver();
    /// The first run that ends without a revive: 5000 coins, the reward board, and the bonus
    /// dialog, whose close ends the run.
    static void ShowBonusFirst();
    /// The two-line banner over a run: 0 win, 1 lose, any other the bonus road. A win or lose
    /// message still on show is not replaced by a bonus-road one.
    static void ShowMessageBonusRoad(int type);
    /// The online race's result banner (0 win, 1 lose); a bonus with a title is shown and banked.
    static void ShowMessageWinLose(int type, const std::string& textTitle, int valueBonus);
    /// Resets and hides the barriers and items within reach of the hero, gates and tunnel
    /// markers excepted (a revive, or the hoverboard taking a hit).
    static void ClearAroundReborn();
    /// A one-shot sound on the shared pool; coin sounds rise in pitch and are throttled.
    static void PlayAudioClipFree(const engine::AudioClipRef& audio, bool typeCoin);
    /// Music: a looping sound on a source of the given object.
    static void PlayAudioClipLoop(const engine::AudioClipRef& audio, engine::Transform& tran);
    /// Sets the layer of an object, and of all its descendants when includeChildren.
    static void SetLayer(engine::GameObject* parent, std::string_view layerName,
                         bool includeChildren);
    /// First descendant with that name, depth-first in child order, or null.
    static engine::GameObject* GetChildObject(engine::GameObject* obj, std::string_view name);
    /// Fixed physics steps in that many seconds, rounded up.
    static int SecondsToTimePerFrame(int seconds);
    /// Decimal digits to a number; meant only for the unsigned numbers the game writes.
    static int IntParseFast(std::string_view value);

    /// Fills the score-server and link addresses from the settings.
    static void LoadLinkSettings();
    /// Loads every saved value; once per launch, by the start-up loader.
    static void LoadDataSave();
    /// Writes the eight settings.
    static void SaveSettingValue();
    /// Stores the local time now under the prefix ("GetKey", "GetSkis") and flushes.
    static void SaveNewDateTime(std::string_view prefix);
    /// The time stored under the prefix; each part missing reads as that part of now.
    static engine::DateTime LoadOldDateTime(std::string_view prefix);
    /// The share-video button shows enabled while a recording waits to be shared.
    static void SetStatusButShareVideo(engine::GameObject* objButton);
    /// Grants the reward `itemBonusViewAds` names ("Key" or "Skis") after a completed video.
    static void RewardKeysSkis();

    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveCheckInviteFB();

    /// Opens the social network's share-link dialog with the game's link and the best score.
    static void ClickShareFB();
    /// The same through the network's web feed dialog in the system browser.
    static void ClickShareFBOld();
    /// Any answer of the share dialog unlocks the reward hero, once.
    static void RewardShareFB(const std::string& answer);
    static bool CheckReceivedFB();
    /// "<start> <best score> <end>" in the current language.
    static std::string ShareScoreText();
    /// The web feed dialog's address with every query value percent-encoded.
    static std::string ShareFeedAddress();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveBonusWinFirst();

    /// Mission counters from the mission in progress, run counter to 0. A saved string the
    /// game cannot read (unknown kind, non-digits, count 0) reads as no mission.
    static void ResetMissions();
    /// Letter lists of the challenge in progress, reward drawn from its range; a string the
    /// game cannot read reads as no challenge.
    static void ResetChallenge();
    /// The HUD mission panel: item icon and "run/total" ("3/10").
    static void UpdateValueMissions();
    /// The HUD challenge panel: one letter per element, collected ones yellow, the rest blue.
    static void UpdateValueChallenge();
    /// A mission item taken in the run: counts it, and pays the reward once the count is full.
    static void CountMissionItem();
    /// A letter taken in the run at its place in the word; true when it counted and the word
    /// is not complete yet (the panel is then shown for two seconds by the caller).
    static bool CountChallengeLetter(const std::string& valueChallenge, int indexChallenge);
    /// Interstitial pacing: every timeShowInterstitial-th end of a run shows one.
    static void CheckShowAds();
    /// Stores the track's resume point.
    static void UpdateIndexRunTerrain();
    /// The language the start-up load picks, without changing or saving anything: the device's
    /// while detection is pending and it is supported, else the stored code's (index 0 for a
    /// code not in the table). `detected` tells which of the two it was.
    static int StartUpLanguage(bool* detected = nullptr);

private:
    static void LoadLanguage();
    static void LoadSettings();
    static void LoadVersionAndResumePoint();
    static void LoadNewDay();
    static void LoadOnlineNames();
    static void PlayRebornEffect();
};

}  // namespace game
