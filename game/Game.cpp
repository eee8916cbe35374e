/*
 * Connects the game's modules to each other and starts the main scene. RegisterScenes is the
 * entry: it prepares layers, key and link settings, installs the hooks, then registers the scene
 * builder and asks for the scene to be loaded. The hooks are function slots held by Modules,
 * HeroController, PageLinks and ResultLinks, through which those classes reach components
 * elsewhere. Most of the functions behind them look up their objects when called and do nothing if
 * these are absent, so they can be installed before a scene exists.
 */
#include "game/Game.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageHighScore.h"
#include "game/online/ResultLinks.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/progression/PageLinks.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/progression/PanelShowUseItem.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierController.h"
#include "game/run/track/BarrierInformation.h"
#include "game/run/track/EnemyController.h"
#include "game/services/ADSController.h"
#include "game/services/Recorder.h"
#include "game/ui/ButtonStatus.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPlaceholder.h"

namespace game {
namespace {

using engine::GameObject;

// Registration and loading both use this name, and the two must agree.
constexpr const char* kMainScene = "MainGame";

// Calls op on the component T of object, when it has one.
template <class T, class Op>
std::function<void(GameObject&)> On(Op op) {
    // The operation is copied into the returned function, so a temporary lambda may be passed in.
    // An object without the component is skipped silently.
    return [op](GameObject& object) {
        if (T* component = object.GetComponent<T>())
            op(*component);
    };
}

// Takes the collider that was hit upon, not the barrier itself: BarrierInformation leads to the
// parent, and the whole parent is reset and switched off. Colliders without that link, or marked
// neverDestroy, are left as they are.
void ClearBarrier(GameObject& collider) {
    const auto* info = collider.GetComponent<BarrierInformation>();
    if (!info || !info->parentBarrier || info->neverDestroy)
        return;
    GameObject& parent = *info->parentBarrier;
    // The controller is optional; a parent without one is still switched off.
    if (auto* barrier = parent.GetComponent<BarrierController>())
        barrier->ResetBarrier();
    parent.SetActive(false);
}

void ClearItem(GameObject& collider) {
    auto* item = collider.GetComponent<ItemInformation>();
    if (!item)
        return;
    // Gates and tunnel ends steer the track; they stay whatever is cleared around them.
    switch (item->typeItem) {
        case TypeItems::nextGate:
        case TypeItems::startTunner:
        case TypeItems::endTunner:
            return;
        default:
            break;
    }
    // Unlike a barrier, an item carries its information on the collider's own object, so that
    // object is the one reset and switched off.
    item->ResetItem();
    collider.SetActive(false);
}

// Walks from the camera object to its main page, to the enemy that page holds, to its controller.
// Null comes back when a link is missing, so callers have to test the result. Nothing is cached,
// so a replaced scene leaves no stale pointer here.
EnemyController* Chaser() {
    GameObject* camera = GameObject::Find("MainCamera");
    auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr;
    if (!page || !page->createEnemyLeft)
        return nullptr;
    return page->createEnemyLeft->GetComponent<EnemyController>();
}

void RestartChaser() {
    if (EnemyController* chaser = Chaser())
        chaser->ReStart(false);
}

void ChaserNear() {
    if (EnemyController* chaser = Chaser())
        chaser->SetNearFarPoint(false);
}

// A result page still to be built: back to the main page's menu after a moment, as its home
// button will do, so the player is never left on an empty page.
template <class Page>
std::function<void(GameObject&)> ResultPage() {
    return [](GameObject& camera) {
        if (auto* page = camera.GetComponent<Page>())
            page->CallStart();
        // Only pages carrying the placeholder go on to the automatic return; for a finished page
        // the work ends with CallStart.
        if (!camera.GetComponent<UiPlaceholder>())
            return;
        // The camera's parent holds the whole result page, so switching it off hides everything at
        // once.
        if (engine::Transform* container = camera.transform().parent())
            container->gameObject().SetActive(false);
        if (Modules::containMainGame)
            Modules::containMainGame->SetActive(true);
        GameObject* main = GameObject::Find("MainCamera");
        // The delay is set on the main page and not on the result page, whose container has just
        // been switched off. The callback captures that same page by pointer.
        if (auto* home = main ? main->GetComponent<PageMainGame>() : nullptr)
            home->Invoke("ResetGame", 1.0f, [home] { home->ResetGame(); });
    };
}

void AddItemPanel(GameObject& panel, int slot, TypeItems codeItem, engine::Vector2 timeUse) {
    auto* timer = panel.AddComponent<PanelShowUseItem>();
    timer->numberSlot = slot;
    timer->codeItemNow = codeItem;
    timer->timeUseItem = timeUse;
}

// A button without ButtonItemBuy gives an empty code instead of an error.
std::string CodeItemButton(GameObject& button) {
    const auto* buy = button.GetComponent<ButtonItemBuy>();
    return buy ? buy->codeItem : std::string();
}

void ShowInterstitial() {
    GameObject* ads = GameObject::Find("AdsManager");
    if (auto* controller = ads ? ads->GetComponent<ADSController>() : nullptr) {
        controller->ShowInterstitial();
    }
}

// The share button is enabled only when a recorder exists and has a video ready; having no
// recorder counts the same as having no video.
void SetStatusButShareVideo(GameObject& button) {
    auto* status = button.GetComponent<ButtonStatus>();
    if (!status)
        return;
    if (Recorder::Instance && Recorder::Instance->isAvailableVideo)
        status->Enable();
    else
        status->Disable();
}

// The main scene until the authored one replaces it: the start-up loader and the resource list.
void BuildMainGame(engine::Scene& scene) {
    GameObject* loader = scene.CreateGameObject("LoadDataGame");
    auto* load = loader->AddComponent<LoadDataGame>();
    GameObject* resources = scene.CreateGameObject("ListResources");
    auto* list = resources->AddComponent<ListResourcesGame>();
    list->LoadGameResources();
    list->UsePlaceholderArt();
    resources->AddComponent<LoadListEnemy>();
    // The loader is created first, so its link to the resource list can be filled only now, once
    // that object exists.
    load->listResources = resources;
}

}  // namespace

// Looked up afresh on each call; null when there is no main camera or it has no page, in which
// case the links below do nothing.
PageMainGame* MainPage() {
    GameObject* camera = GameObject::Find("MainCamera");
    return camera ? camera->GetComponent<PageMainGame>() : nullptr;
}

// The progression pages go back through the main page's reset, which builds the chosen hero.
void InstallPageLinks() {
    PageLinks::goHome = [] {
        if (PageMainGame* page = MainPage()) {
            Modules::PlayAudioClipFree(Modules::audioButton, false);
            page->ResetGame();
        }
    };
    // The reset comes first because it builds the chosen hero, and the run then starts with that
    // one.
    PageLinks::playRun = [] {
        if (PageMainGame* page = MainPage()) {
            page->ResetGame();
            page->ClickPlayGame(true);
        }
    };
    PageLinks::openRank = [] {
        if (PageMainGame* page = MainPage()) {
            page->ResetGame();
            page->ButtonRankingClick();
        }
    };
    // The result page's coin doubling plays the advertising controller's video.
    ResultLinks::Get().requestRewardedVideo = [](std::function<void(bool)> answer) {
        // The caller gets an answer on either path: without a controller it is told false at once.
        // Moving the callback is fine, as only one branch uses it.
        if (ADSController* ads = ADSController::Instance)
            ads->RequestRewardBasedVideo(true, std::move(answer));
        else
            answer(false);
    };
}

// Each slot is assigned, not appended to, so calling this again replaces the hooks and does not
// double their effects.
void InstallModulesHooks() {
    InstallPageLinks();
    ModulesHooks& hooks = Modules::hooks;
    hooks.loadListEnemy = On<LoadListEnemy>([](LoadListEnemy& c) { c.CallStart(); });
    hooks.resetAllItems =
        On<HighItemsController>([](HighItemsController& c) { c.ResetAllItems(); });
    hooks.addItemPanel = AddItemPanel;
    hooks.codeItemButton = CodeItemButton;
    hooks.heroResetItemUse = On<HeroController>([](HeroController& c) { c.ResetItemUse(); });
    hooks.heroReStart = On<HeroController>([](HeroController& c) { c.ReStart(); });
    // Writes the state directly, without the reset that heroReStart goes through.
    hooks.heroSetRunning =
        On<HeroController>([](HeroController& c) { c.statusHero = StatusHero::run; });
    hooks.clearBarrierOnReborn = ClearBarrier;
    hooks.clearItemOnReborn = ClearItem;
    hooks.restartChaser = RestartChaser;
    HeroController::hooks.chaserNear = ChaserNear;
    // The hook passes only the item code, so this wrapper supplies the second argument, fixed to
    // true.
    HeroController::hooks.removeItemPanels = [](TypeItems codeItem) {
        Modules::RemoveItemPanels(codeItem, true);
    };
    HeroController::hooks.chaserShowMesh = [] {
        if (EnemyController* chaser = Chaser())
            chaser->ShowMesh();
    };
    HeroController::hooks.chaserHideMesh = [] {
        if (EnemyController* chaser = Chaser())
            chaser->HideMesh();
    };
    HeroController::hooks.countMission = Modules::CountMissionItem;
    HeroController::hooks.countLetter = Modules::CountChallengeLetter;
    // Each page type gets its own instance of the template, and the argument is that page's camera
    // object, not the main one.
    hooks.startPageHighScore = ResultPage<PageHighScore>();
    hooks.startPageOpenMysteryBox = ResultPage<PageOpenMysteryBox>();
    hooks.startPageAchievement = ResultPage<PageAchievement>();
    hooks.showInterstitial = ShowInterstitial;
    hooks.setStatusButShareVideo = SetStatusButShareVideo;
}

void RegisterLayers() {
    for (const char* name : {"TKW-Hero", "TKW-Barrier", "TKW-Terrain", "TKW-Night", "TKW-Page"})
        engine::LayerMask::AddLayer(name);
}

// The order matters: layers, key, link settings and hooks are all in place before the load is
// requested, so the components BuildMainGame creates can rely on them.
void RegisterScenes(engine::Scene& scene) {
    RegisterLayers();
    SaveLoadData::khoaBiMat = SaveLoadData::BuiltInKey();
    Modules::LoadLinkSettings();
    InstallModulesHooks();
    // The builder must be registered under the name before that name is loaded.
    scene.RegisterScene(kMainScene, BuildMainGame);
    scene.LoadSceneAsync(kMainScene);
}

}  // namespace game
