/*
 * Runs the main page from menu to run: it rebuilds the menu scene, plays the lead-in to a run, and
 * opens the dialogs and other pages. ResetGame sets up the menu; ClickPlayGame triggers the rig's
 * swing, StartMainGame moves the status from menu to start, RunIn moves the characters frame by
 * frame, and FinishRunIn sets play and shows the run's panels. State shared with other classes
 * sits in Modules: Awake publishes this page's references there, and the hero, totals and status
 * are read back from it. References may be empty, so most steps test them and skip what the scene
 * lacks.
 */
#include "game/ui/PageMainGame.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Web.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/progression/DailyOfferDialog.h"
#include "game/progression/PageShopItems.h"
#include "game/progression/SkisController.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/ShadowFixed.h"
#include "game/run/track/ChangeHeightFog.h"
#include "game/run/track/EnemyController.h"
#include "game/run/track/RivalAvatar.h"
#include "game/run/track/TerrainController.h"
#include "game/progression/PageConstructHero.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/MessagePauseGame.h"
#include "game/ui/MessageSetting.h"
#include "game/services/NativeShare.h"
#include "game/services/Recorder.h"
#include "game/ui/UiPlaceholder.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

// An empty reference is skipped, so callers can pass panels that a scene may not have.
void Show(const PageMainGame::ObjectRef& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Asks for the state in the hierarchy, so a box left active under a hidden parent counts as not
// shown. An empty reference counts as not shown too.
bool Shown(const PageMainGame::ObjectRef& object) {
    return object && object->activeInHierarchy();
}

void SetText(const PageMainGame::TextRef& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

std::string Upper(std::string text) {
    // The character goes through unsigned char because std::toupper is undefined for negative
    // values, which bytes of non-ASCII text can be. The change is made byte by byte, so a letter
    // stored in several bytes is not raised as a unit.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

const std::string& Localised(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

// Returns null both when the child is absent and when it has no Text, so callers test the one
// pointer.
engine::Text* ChildText(GameObject* parent, std::string_view name) {
    GameObject* child = Modules::GetChildObject(parent, name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Creation.

void PageMainGame::Awake() {
    // Taken before the sensitivity hook below is installed, so these keep the configured distances
    // from before ApplySensitivity can be reached through it.
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    // Registers these methods under names so they can be called without a pointer to the method.
    // StartMainGame depends on this: ClickPlayGame calls it directly only when there is no rig.
    RegisterOperation("ShowMissionsChallenge", [this] { ShowMissionsChallenge(); });
    RegisterOperation("ButtonStopRecord", [this] { ButtonStopRecord(); });
    RegisterOperation("StartMainGame", [this] { StartMainGame(); });
    RegisterOperation("ResetGame", [this] { ResetGame(); });
    RegisterOperation("CheckTapNow", [this] { CheckTapNow(); });
    // The hook is stored in Modules and is not tied to this page's lifetime, so it holds a Ref and
    // tests it on each call instead of keeping a bare this.
    Modules::hooks.updateValueSensitivity = [page = engine::Ref<PageMainGame>(this)](int offset) {
        if (page)
            page->ApplySensitivity(offset);
    };
    Modules::hooks.recreateButtonItemBuys = [page = engine::Ref<PageMainGame>(this)] {
        if (page)
            page->ReCreateButtonItemBuys();
    };
    Modules::UpdateValueSensitivity();
    CopyIntoModules();
    ChangeAllLanguage();
}

// Awake makes this copy before Start calls ResetGame, because the reset already works through
// Modules. A reference changed on the page later does not reach Modules until this runs again.
void PageMainGame::CopyIntoModules() const {
    Modules::containMainGame = containMainGame;
    Modules::containHeroConstruct = containHeroConstruct;
    Modules::containAchievement = containAchievement;
    Modules::containShopItem = containShopItem;
    Modules::containHighScore = containHighScore;
    Modules::containOpenBox = containOpenBox;
    Modules::textCoinPlay = textCoinPlay;
    Modules::textScorePlay = textScorePlay;
    Modules::textXPointPlay = textXPointPlay;
    Modules::textHighScore = textHighScore;
    Modules::containMesItems = containMesItems;
    Modules::containButtonBuy = containButtonBuy;
    Modules::containEffectAddPoint = containEffectAddPoint;
    Modules::panelEffectAddPoint = panelEffectAddPoint;
    Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
    Modules::panelShowEatItemsRight = panelShowEatItemsRight;
    Modules::panelHighScoreNow = panelHighScoreNow;
    Modules::panelViewEnemy = panelViewEnemy;
    Modules::panelGameGuide = panelGameGuide;
    Modules::panelMissions = panelMissions;
    Modules::panelChallenge = panelChallenge;
    Modules::panelBonus = panelBonus;
    Modules::panelCrackGlass = panelCrackGlass;
    // Copied only when this page has one, so an empty member does not wipe a value that Modules
    // already holds.
    if (panelFakeCity)
        Modules::panelFakeCity = panelFakeCity;
    Modules::panelBGEffectBonus = panelBGEffectBonus;
    Modules::panelTextEffectBonus = panelTextEffectBonus;
    Modules::panelTextEffectWinLose = panelTextEffectWinLose;
    Modules::parentResultOnline = parentResultOnline;
    Modules::itemShoeLeft = itemShoeLeft;
    Modules::itemShoeRight = itemShoeRight;
    Modules::itemMagnet = itemMagnet;
    Modules::itemRocket = itemRocket;
    Modules::itemCable = itemCable;
    Modules::parSpeedFly = parSpeedFly;
    Modules::parReborn = parReborn;
    Modules::parSkisCollider = parSkisCollider;
    Modules::mesSaveMeBox = mesSaveMeBox;
    Modules::mesNotEnoughKey = mesNotEnoughKey;
    Modules::bonusFirstBox = bonusFirstBox;
    Modules::resultOnlineBox = resultOnlineBox;
}

void PageMainGame::Start() {
    ChangeAllLanguage();  // again now that the resource list has published the fonts
    // The counters start out showing the loaded totals: only later changes get a "+n".
    oldValueSkis = Modules::totalSkis;
    oldValueKeys = Modules::totalKey;
    InvokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f, [this] { EffectAddSkisKeys(); });
    ResetGame();
}

// Reset.

void PageMainGame::ResetGame() {
    CancelInvoke("ResetGame");  // a return to the menu already asked for is this one
    if (GameObject* ads = GameObject::Find("AdsManager"))
        ads->SendMessage("RequestInterstitial");
    if (parSpeedFly)
        parSpeedFly->Stop();
    Modules::SetStatusButShareVideo(butShareVideo.get());
    ButtonStopRecord();
    Show(rateBox, false);
    Show(containUIMenu, true);
    Show(containUIPlay, false);
    SetText(textCoinPlay, "0");
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, transform());
    if (engine::Animator* rig = Rig()) {
        rig->SetTrigger("TriReset");
        rig->SetEnabled(true);
    }
    Show(containMainGame, true);
    // Hides the five other pages after the main one is shown, so whichever of them the player came
    // back from, the main page is what remains.
    for (const ObjectRef* page : {&containHeroConstruct, &containAchievement, &containShopItem,
                                  &containHighScore, &containOpenBox})
        Show(*page, false);
    for (const auto* dialog : {&missionsController, &challengeController}) {
        if (*dialog)
            (*dialog)->StartShowMessage(false);
    }
    SetText(textTotalSkis, std::to_string(Modules::totalSkis));
    SetText(textTotalKeys, std::to_string(Modules::totalKey));
    Modules::ResetGame();
    // The track is reset before CreateCharacters and ClearMenuShot because both use its segment
    // list: the police car is attached to the first segment, and the items to hide are searched
    // for in the segments.
    if (auto* track = gameObject().GetComponent<TerrainController>())
        track->ResetTerrain();
    if (auto* camera = gameObject().GetComponent<CameraController>())
        camera->CallStart();
    if (auto* fog = gameObject().GetComponent<ChangeHeightFog>()) {
        fog->ResetValue();
        fog->SetEnabled(false);
    }
    // Drops a run-in that was cut short. Left true, it would make Update go on moving the new
    // characters and ClickPlayGame refuse the next tap.
    mesAniStart = false;
    CreateCharacters();
    ClearMenuShot();
    // Comes last because it may start a run at once, which needs the new hero and chaser in place
    // and mesAniStart already cleared.
    CheckTapNow();
}

// Replaces the hero, the police car and the chaser. The old copies are destroyed first, so
// repeated resets do not pile up characters, and the new ones are placed relative to the height in
// pointHeroTerrain.
void PageMainGame::CreateCharacters() {
    const float ground = Modules::pointHeroTerrain;
    if (parentCam)
        parentCam->transform().SetPosition(Vector3(0, ground, 0));
    // The shadow is removed through its own component while the old hero still exists. Emptying
    // mainCharacter matters when no entry matches codeHeroUse: Hero() then returns null instead of
    // the discarded hero, and the code that uses it skips its work.
    if (GameObject* old = Modules::mainCharacter.get()) {
        if (auto* shadow = old->GetComponent<ShadowFixed>())
            shadow->RemoveShadow();
        old->SetActive(false);
        scene().Destroy(old);
        Modules::mainCharacter = {};
    }
    if (const HeroEntry* entry = FindHeroEntry(Modules::listHeroUse, Modules::codeHeroUse)) {
        Modules::mainCharacter =
            scene().Instantiate(entry->prefab, containMainGame.get(), Vector3(0, ground + 0.3f, 0),
                                engine::EulerDegrees(angleHeroMenu));
    }
    if (HeroController* hero = Hero()) {
        hero->CallAniMenu(hero->aniActionMenu, 1, true);
        if (const SkisEntry* skis = FindSkisEntry(Modules::listSkisUse, Modules::codeSkisUse)) {
            hero->mySkis = skis->prefab;
            Modules::SetModelUseItem(hero->transform(), hero->codeBody, hero->mySkis, "Skis", true);
        }
    }

    // Stops the five-second timer set by SetupCharacterStart. If the player returned to the menu
    // three seconds after starting, that timer would otherwise hide the new car two seconds later.
    CancelInvoke("HideCarPolice");
    if (policeCar) {
        if (carPolice)
            scene().Destroy(carPolice.get());
        auto* track = gameObject().GetComponent<TerrainController>();
        // The car becomes a child of the first track segment, so it moves along with that piece of
        // track. With no track or an empty list the parent is null.
        GameObject* segment = track && !track->listShowTerrain.empty()
                                  ? track->listShowTerrain.front().get()
                                  : nullptr;
        GameObject* car = scene().Instantiate(policeCar, segment);
        car->transform().SetPosition(pointPoliceCar + Vector3(0, ground, 0));
        carPolice = car;
    }

    if (createEnemyLeft)
        scene().Destroy(createEnemyLeft.get());
    // Cleared even when there is no prefab to copy, so the later tests of createEnemyLeft see that
    // there is no chaser.
    createEnemyLeft = {};
    if (enemyLeft) {
        GameObject* chaser = scene().Instantiate(enemyLeft, containMainGame.get());
        chaser->transform().SetPosition(pointStartEnemyLeft + Vector3(0, ground, 0));
        createEnemyLeft = chaser;
        if (auto* enemy = chaser->GetComponent<EnemyController>())
            enemy->CallAniMenu(enemy->aniIdleStart, 1.0f);
    }
}

// Hides the meshes of track items that stand near the hero in the menu view and remembers them for
// RestoreMenuShot. Earlier hidden meshes are restored first, so the list holds just the current
// set. With the hero at z 0 and a menuShotDepth of 20, items from z -1.5 to 20 are hidden, while
// one at -2 or 21 stays visible.
void PageMainGame::ClearMenuShot() {
    RestoreMenuShot();
    auto* track = gameObject().GetComponent<TerrainController>();
    if (!track)
        return;
    const HeroController* hero = Hero();
    // Without a hero the range is measured from z 0, the same z at which CreateCharacters places
    // him.
    const float heroZ = hero ? hero->transform().position().z : 0.0f;
    // A little behind the hero too: a coin standing in him shows through his legs.
    constexpr float kBehind = 1.5f;
    for (const ObjectRef& segment : track->listShowTerrain) {
        if (!segment)
            continue;
        for (ItemInformation* item : segment->GetComponentsInChildren<ItemInformation>(true)) {
            const float z = item->transform().position().z - heroZ;
            if (z < -kBehind || z > menuShotDepth)
                continue;
            for (engine::MeshRenderer* mesh :
                 item->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
                // A mesh that is already off stays out of the list. Otherwise RestoreMenuShot
                // would turn on something that was not hidden here.
                if (!mesh->enabled())
                    continue;
                mesh->SetEnabled(false);
                hiddenOnMenu_.emplace_back(mesh);
            }
        }
    }
}

// Runs from ClearMenuShot and again when the run-in ends. The references are tested because a mesh
// may have gone since it was hidden, and clearing the list makes a repeated call harmless.
void PageMainGame::RestoreMenuShot() {
    for (const auto& mesh : hiddenOnMenu_) {
        if (mesh)
            mesh->SetEnabled(true);
    }
    hiddenOnMenu_.clear();
}

void PageMainGame::CheckTapNow() {
    // The flag works once: it is cleared before the start, so the next reset stays on the menu.
    // When it is set, the rating check below is skipped for this reset.
    if (Modules::autoTapPlay) {
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    if (Modules::totalUseGame >= 3 && Modules::clickRate == 0)
        Invoke("ShowRateBox", 1.0f, [this] { ShowRateBox(); });
}

// The conditions are tested here, when the one-second timer fires, because the player may have
// started a run, left the page or opened a dialog in the meantime.
void PageMainGame::ShowRateBox() {
    if (Modules::statusGame == StatusGame::menu && Shown(containMainGame) && Shown(containUIMenu) &&
        CheckNoMessageShow())
        ButtonRateClick();
}

// The back key and the rating box rely on this list. A dialog left out of it would count as
// closed, so the back key could pause the game or open the settings on top of it.
bool PageMainGame::CheckNoMessageShow() const {
    for (const ObjectRef* box :
         {&mesSetting, &mesPauseGame, &mesSaveMeBox, &mesNotEnoughKey, &getSkisBox, &getKeysBox,
          &missionsBox, &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox,
          &inviteFBBox, &networkBox, &roomBox, &findOpponentsBox, &bonusFirstBox,
          &resultOnlineBox, &opponentLeftBox}) {
        if (Shown(*box))
            return false;
    }
    return true;
}

// Only these three boxes hold back a start. Others in CheckNoMessageShow, such as the settings
// box, do not stop ClickPlayGame.
bool PageMainGame::RunEndPending() const {
    return Shown(mesSaveMeBox) || Shown(mesNotEnoughKey) || Shown(bonusFirstBox);
}

// Tap to play and run-in.

void PageMainGame::ClickPlayGame(bool playAudio) {
    if (Modules::statusGame != StatusGame::menu || mesAniStart)
        return;  // a second tap during the swing would restart it
    if (RunEndPending())
        return;  // every start (a tap, a key, a page's Play, the race) waits for it to close
    // The automatic start from CheckTapNow passes false and leaves out the tap sound; the start
    // sound below plays either way.
    if (playAudio)
        Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    Modules::PlayAudioClipFree(Modules::audioPoStart, false);
    if (engine::Animator* rig = Rig()) {
        rig->SetEnabled(true);
        rig->SetTrigger("TriPlay");
    } else {
        StartMainGame();  // no rig to play the swing: start at once
    }
    Show(rateBox, false);
    Show(containUIMenu, false);
}

// Accepts the call only from the menu, so a repeated call cannot set up the run-in a second time.
void PageMainGame::StartMainGame() {
    if (Modules::statusGame != StatusGame::menu)
        return;
    // The start status is neither menu nor play, so during the run-in the back key opens nothing,
    // the rating box stays away and the menu counters wait.
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

// Sets up what RunIn then moves: the hero is put at his show point and has to get back to where he
// stood, and the chaser gets a target beside the track position its controller names.
void PageMainGame::SetupCharacterStart() {
    Modules::PlayAudioClipFree(Modules::audioSurprise, false);
    HeroController* hero = Hero();
    if (hero) {
        Modules::RemoveModelUseItem(hero->transform(), "Skis");
        // Has to be read before the hero is moved below, because this is the place RunIn brings
        // him back to.
        pointHeroTarget = hero->transform().position();
        // Without a show point the hero keeps his x and z, so the run-in only has to correct his
        // height.
        const Vector3 show =
            hero->pointShowHero ? hero->pointShowHero->transform().position() : pointHeroTarget;
        hero->transform().SetPosition(Vector3(show.x, Modules::pointHeroTerrain, show.z));
        hero->transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
        for (const auto& part : hero->listObjectHide)
            Show(part, false);
        // The value returned by the animation call becomes the length of the run-in, which RunIn
        // compares with the seconds it has added up.
        timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
    }
    runTimeAniStart = 0;
    mesAniStart = true;
    if (createEnemyLeft) {
        const Vector3 at = createEnemyLeft->transform().position();
        pointEnemyLeftTarget = at;
        if (auto* enemy = createEnemyLeft->GetComponent<EnemyController>()) {
            // The chaser keeps its height and takes x and z from its controller. Without a
            // controller the target stays its present position, so RunIn leaves it standing.
            enemy->CallAniMenu(enemy->aniRun, 1.0f);
            pointEnemyLeftTarget = Vector3(enemy->pointX, at.y, enemy->pointZNear);
        }
    }
    Invoke("HideCarPolice", 5.0f, [this] { HideCarPolice(); });
}

void PageMainGame::HideCarPolice() {
    Show(carPolice, false);
}

// The run-in ends by time, not by arrival. Both characters move at 7.5 units per second: a frame
// of 0.02 s gives a step of 0.15, and a timeAniStart of 2 allows about 15 units. MoveTowards stops
// at the target, so a character that arrives early waits there.
void PageMainGame::RunIn(float dt) {
    if (runTimeAniStart < timeAniStart) {
        const float step = 7.5f * dt;
        if (HeroController* hero = Hero()) {
            engine::Transform& t = hero->transform();
            t.SetPosition(engine::Mathf::MoveTowards(t.position(), pointHeroTarget, step));
        }
        if (createEnemyLeft) {
            engine::Transform& t = createEnemyLeft->transform();
            t.SetPosition(engine::Mathf::MoveTowards(t.position(), pointEnemyLeftTarget, step));
        }
        runTimeAniStart += dt;
        return;
    }
    // Reached on the first frame that begins with the time used up, so the last movement step and
    // the switch to play fall in different frames.
    FinishRunIn();
}

void PageMainGame::FinishRunIn() {
    // Cleared first, which ends the calls to RunIn from Update and makes this a single step per
    // start.
    mesAniStart = false;
    RestoreMenuShot();  // the camera is behind the hero now
    // Places the hero exactly on his target in case the time ran out before he got there.
    // SetupCharacterPlay restarts him further down, so he has to be in position by then.
    if (HeroController* hero = Hero())
        hero->transform().SetPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    Show(containUIPlay, true);
    if (buttonPause) {
        if (auto* status = buttonPause->GetComponent<ButtonStatus>()) {
            // A pause dialog still to come must not look pressable either.
            if (Modules::startViewOnline || !IsBuilt(mesPauseGame))
                status->Disable();
            else
                status->Enable();
        }
    }
    CreateButtonItemBuys();
    SetupCharacterPlay();
    // Starts the one-second checks for the rival's data; CheckAvatarEnemy renews the timer itself
    // until it has something to show.
    Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
    Show(panelMissions, false);
    Show(panelChallenge, false);
    // While the guide is active this returns before the missions and challenge panels are shown.
    // ShowMissionsChallenge can still be called later under the name registered in Awake.
    if (Modules::GuideActive()) {
        if (Modules::startViewOnline) {
            Modules::gameGuide = "NO";  // in memory only: the guide waits for the next launch
        } else {
            Modules::SetAllowHoverbike(false);
            Show(panelGameGuide, true);
            if (engine::Text* guide = ChildText(panelGameGuide.get(), "TextGuide"))
                guide->SetText(Localised(AllLanguages::playSwipeLeft));
            Modules::distanceEnemy = 2;
        }
        return;
    }
    ShowMissionsChallenge();
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = Hero()) {
        hero->SetupShowMenu(0);
        hero->ReStart();
    }
    if (createEnemyLeft) {
        if (auto* chaser = createEnemyLeft->GetComponent<EnemyController>())
            chaser->ReStart(false);
    }
}

// Each panel appears only if it has data, and its values are updated before it becomes visible.
// The challenge panel is hidden again after two seconds; the missions panel gets no such timer
// here.
void PageMainGame::ShowMissionsChallenge() {
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        Show(panelMissions, true);
    }
    if (!Modules::dataChallengeUse.empty()) {
        Modules::UpdateValueChallenge();
        Show(panelChallenge, true);
        Invoke("AudoHideChallenge", 2.0f, [this] { AudoHideChallenge(); });
    }
}

void PageMainGame::AudoHideChallenge() {
    Show(panelChallenge, false);
}

// In-run buy buttons.

void PageMainGame::CreateButtonItemBuys() {
    // The score booster moves up only when a head start button takes the lower place. With 2 head
    // starts and 1 booster the buttons sit at y 0 and 120; with no head starts the booster sits at
    // y 0.
    const bool headStart = Modules::totalHeadStart >= 1;
    if (headStart)
        CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart, "headStart");
    if (Modules::totalScoreBooster >= 1)
        CallButtonItemBuy(0, headStart ? 120.0f : 0.0f, Modules::iconScoreBooster,
                          Modules::totalScoreBooster, "scoreBooster");
    Modules::SetAllowHoverbike(false);
}

// Makes one button from the template. The item code is written both to the object's name and to
// ButtonItemBuy; the icon, number and opening animation are each skipped if the template lacks
// that part.
void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const engine::Sprite& iconButton,
                                     int totalTime, const std::string& codeItem) {
    if (!panelShowBuyItems || !containButtonBuy)
        return;
    GameObject* button =
        scene().Instantiate(panelShowBuyItems, containButtonBuy.get(), Vector3(pointX, pointY, 0));
    // A laid-out button takes its place from its anchors, not from the copy's position.
    if (auto* rect = button->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(engine::Vector2(pointX, pointY));
    button->name = codeItem;
    if (auto* buy = button->GetComponent<ButtonItemBuy>())
        buy->codeItem = codeItem;
    if (GameObject* icon = Modules::GetChildObject(button, "Icon")) {
        if (auto* image = icon->GetComponent<engine::Image>())
            image->SetSprite(iconButton);
    }
    if (engine::Text* number = ChildText(button, "Number"))
        number->SetText(std::to_string(totalTime));
    if (auto* animator = button->GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
}

// Builds the buttons anew from the current totals instead of editing them, so the layout follows
// the counts: once the last head start is gone, the booster drops from y 120 to 0. The hook set in
// Awake leads here.
void PageMainGame::ReCreateButtonItemBuys() {
    if (containButtonBuy) {
        for (engine::Transform* child : containButtonBuy->transform().children())
            scene().Destroy(&child->gameObject());
    }
    CreateButtonItemBuys();
}

// Per frame.

void PageMainGame::Update() {
    // With the time scale at zero only the button release is handled; the back key and the run-in
    // are left out until time moves again.
    if (engine::Time::timeScale() == 0) {
        InputButtonUp();
        return;
    }
    const std::int64_t frame = engine::Time::frameCount();
    // Notes the latest frame on which the main page was hidden. If that was frame 100, the back
    // key is ignored on frames 100 and 101 and works from 102, so one press cannot both close
    // another page and open a dialog here.
    if (!Shown(containMainGame))
        pageShownFrame_ = frame;
    // A page that went home this frame, before or after this update, took the back key itself.
    const bool pageHadBack = pageShownFrame_ >= frame - 1;
    if (!pageHadBack &&
        (engine::Input::backPressed() || engine::Input::GetButtonDown(engine::GamepadButton::B))) {
        // With a dialog open the press is not used here. Returning also skips RunIn for this one
        // frame.
        if (!CheckNoMessageShow())
            return;
        BackKey();
    }
    if (mesAniStart)
        RunIn(engine::Time::deltaTime());
}

void PageMainGame::BackKey() {
    // Over another page the back key is that page's.
    if (!CheckNoMessageShow() || !Shown(containMainGame))
        return;
    // Pauses a run and opens the settings on the menu. In any other status, such as start or over,
    // the press does nothing.
    if (Modules::statusGame == StatusGame::play)
        ButtonPauseGameClick();
    else if (Modules::statusGame == StatusGame::menu)
        ButtonSettingClick();
}

// Menu counters.

void PageMainGame::EffectAddSkisKeys() {
    // Outside the menu the old values are left alone, so changes made during a run add up. If the
    // total goes from 100 to 150 in a run, the next check on the menu shows a single difference of
    // 50.
    if (Modules::statusGame != StatusGame::menu)
        return;
    if (Modules::totalSkis != oldValueSkis) {
        Modules::ShowPanelEffectAddPoint(Modules::totalSkis - oldValueSkis, Vector3(0),
                                         parentSkis.get(), 0.3f);
        // The number changes 0.3 seconds later, the same time that is passed to the effect. It is
        // read from Modules when the timer fires, so a change made in between is included.
        Invoke("UpdateNewTotalSkis", 0.3f, [this] { UpdateNewTotalSkis(); });
        oldValueSkis = Modules::totalSkis;
    }
    if (Modules::totalKey != oldValueKeys) {
        Modules::ShowPanelEffectAddPoint(Modules::totalKey - oldValueKeys, Vector3(0),
                                         parentKey.get(), 0.3f);
        Invoke("UpdateNewTotalKey", 0.3f, [this] { UpdateNewTotalKey(); });
        oldValueKeys = Modules::totalKey;
    }
}

void PageMainGame::UpdateNewTotalSkis() {
    SetText(textSkis, std::to_string(Modules::totalSkis));
}

void PageMainGame::UpdateNewTotalKey() {
    SetText(textKey, std::to_string(Modules::totalKey));
}

// Rival panel.

void PageMainGame::CheckAvatarEnemy() {
    // Checks once a second until a rival score list arrives or the wait runs out. With maxTime 3
    // and Runtime starting at 0, the first three calls wait and the fourth gives up, four seconds
    // after the run began, and shows the player's own data instead.
    if (!Modules::fbHighScore.empty()) {
        Runtime = 0;
        UpdateAvatarEnemy();
        return;
    }
    Runtime += 1;
    if (Runtime > maxTime) {
        Runtime = 0;
        UpdateAvatarEnemy();
        return;
    }
    Invoke("CheckAvatarEnemy", 1.0f, [this] { CheckAvatarEnemy(); });
}

void PageMainGame::UpdateAvatarEnemy() {
    if (Modules::startViewOnline) {
        Show(panelViewEnemy, true);
        if (panelViewEnemy)
            panelViewEnemy->SendMessage("ResetView");
    } else {
        Show(panelHighScoreNow, true);
    }
    // The player's own total is the default score to beat; the last entry of the rival list
    // replaces it below when there is one.
    Modules::totalScoreNow = Modules::totalScore;
    if (!Modules::fbHighScore.empty()) {
        // The three lists come from a server and may differ in length: each is read only when
        // it has an entry.
        const auto& avatars = Modules::fbAvatarEnemy;
        const auto& names = Modules::fbNameEnemy;
        // The placeholder picture and the name are shown at once, so the panel is filled while the
        // real picture is still loading. A missing name, or one that RivalAvatar treats as no
        // name, becomes the localised text.
        ShowRival(Modules::iconAvatarNull,
                  names.empty() || RivalAvatar::IsNoName(names.back())
                      ? Localised(AllLanguages::topNoName)
                      : Upper(names.back()));
        if (!avatars.empty())
            LoadImage(avatars.back());
        Modules::totalScoreNow = Modules::fbHighScore.back();
        return;
    }
    if (Modules::fbMyAvatar)
        ShowRival(Modules::fbMyAvatar, Upper(Modules::fbName));
    else
        ShowRival(Modules::iconAvatarNull, Localised(AllLanguages::playHighScore));
}

void PageMainGame::ShowRival(const engine::Sprite& avatar, const std::string& name) {
    GameObject* panel = panelHighScoreNow.get();
    if (GameObject* picture = Modules::GetChildObject(panel, "Avatar")) {
        if (auto* image = picture->GetComponent<engine::Image>())
            image->SetSprite(avatar);
    }
    if (engine::Text* label = ChildText(panel, "TextHighScore"))
        label->SetText(name);
}

void PageMainGame::LoadImage(const std::string& url) {
    GameObject* avatar = Modules::GetChildObject(panelHighScoreNow.get(), "Avatar");
    // Held as a Ref because the coroutine goes on after this method returns, and the image may be
    // gone by the time the picture arrives.
    engine::Ref<engine::Image> image = avatar ? avatar->GetComponent<engine::Image>() : nullptr;
    if (image)
        StartCoroutine(RivalAvatar::Load(scene().Service<engine::Web>(), url, image));
}

// Dialogs and pages.

bool PageMainGame::IsBuilt(const ObjectRef& box) {
    // A box that still carries a UiPlaceholder counts as not built, so it cannot be opened, and
    // FinishRunIn disables the pause button for it.
    return box && !box->GetComponent<UiPlaceholder>();
}

// Returns whether the box was opened. Callers send the box its start message only after true, when
// it is already active.
bool PageMainGame::OpenDialog(const ObjectRef& box) {
    if (!IsBuilt(box))
        return false;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    box->SetActive(true);
    if (auto* animator = box->GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
    return true;
}

// A page counts as built when its MainCamera child exists and is not a placeholder. This is
// settled before the main page is hidden, so a refused page leaves the player where he was instead
// of on an empty screen.
bool PageMainGame::OpenPage(const ObjectRef& page) {
    if (!page)
        return false;
    GameObject* camera = Modules::GetChildObject(page.get(), "MainCamera");
    if (!camera || camera->GetComponent<UiPlaceholder>())
        return false;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    Show(containMainGame, false);
    page->SetActive(true);
    return true;
}

void PageMainGame::ButtonPauseGameClick() {
    // An online run cannot be paused. FinishRunIn already disables the button for it, but the back
    // key also comes here, so the test is needed in this place too.
    if (Modules::startViewOnline)
        return;
    // After a crash the save-me offer is counting: pausing there and going home would let it
    // end the abandoned run over the menu.
    if (Modules::statusGame == StatusGame::over || Shown(mesPauseGame) || Shown(mesCountTime))
        return;
    if (!OpenDialog(mesPauseGame))
        return;
    if (auto* pause = mesPauseGame->GetComponent<MessagePauseGame>())
        pause->ShowMessageBox();
}

void PageMainGame::ButtonSettingClick() {
    if (!OpenDialog(mesSetting))
        return;
    if (auto* setting = mesSetting->GetComponent<MessageSetting>())
        setting->StartShowMessage();
}

void PageMainGame::ButtonRateClick() {
    if (OpenDialog(rateBox))
        rateBox->SendMessage("StartShowMessage");
}
void PageMainGame::ButtonOnlineClick() {
    if (OpenDialog(findOpponentsBox))
        findOpponentsBox->SendMessage("CallStart");
}
void PageMainGame::ButtonSkisMenuClick() {
    if (OpenDialog(getSkisBox))
        getSkisBox->SendMessage("ShowMessageBox");
}
void PageMainGame::ButtonKeyMenuClick() {
    if (OpenDialog(getKeysBox))
        getKeysBox->SendMessage("ShowMessageBox");
}
void PageMainGame::ButtonMissionsClick() {
    // The texts are updated before the box opens, so it appears in the current language.
    if (missionsController)
        missionsController->UpdateLanguage();
    OpenDialog(missionsBox);
}
void PageMainGame::ButtonChallengeClick() {
    if (challengeController)
        challengeController->UpdateLanguage();
    OpenDialog(challengeBox);
}
void PageMainGame::ButtonRankingClick() {
    if (!OpenPage(containAchievement))
        return;
    // The leaderboard belongs to the online code; its page answers to its operation's name.
    if (GameObject* board = Modules::GetChildObject(containAchievement.get(), "MainCamera"))
        board->SendMessage("CallStart");
}
void PageMainGame::ButtonHeroClick() {
    if (!OpenPage(containHeroConstruct))
        return;
    // The page's own start follows OpenPage, so it runs with the page already active, and not at
    // all if the page was refused.
    GameObject* camera = Modules::GetChildObject(containHeroConstruct.get(), "MainCamera");
    if (auto* heroes = camera ? camera->GetComponent<PageConstructHero>() : nullptr)
        heroes->CallStart();
}
void PageMainGame::ButtonShopClick() {
    if (!OpenPage(containShopItem))
        return;
    GameObject* camera = Modules::GetChildObject(containShopItem.get(), "MainCamera");
    if (auto* shop = camera ? camera->GetComponent<PageShopItems>() : nullptr)
        shop->CallStart();
}
void PageMainGame::ButtonShareFacebook() {
    NativeShare::Share();
}
void PageMainGame::ButtonInviteFacebook() {
    if (Modules::coinMaxInvite >= 1) {
        if (OpenDialog(inviteFBBox))
            inviteFBBox->SendMessage("StartShowMessage");
        return;
    }
    // Nothing left to earn today: the request goes out without the dialog.
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (Modules::hooks.appRequestDialog)
        Modules::hooks.appRequestDialog(
            AllLanguages::Text(AllLanguages::menuMessageInvite, Modules::indexLanguage),
            AllLanguages::Text(AllLanguages::menuTitleInvite, Modules::indexLanguage), 100,
            nullptr);
}

void PageMainGame::ButtonRecord() {
    Recorder* recorder = Recorder::Instance;
    if (!recorder)
        return;
    // Stopped → recording → paused → recording, each only when the recorder takes it.
    if (statusRecord == 0 && recorder->StartRecord()) {
        statusRecord = 1;
        if (imgRecordIcon)
            imgRecordIcon->SetColor(colorRecordStart);
    } else if (statusRecord == 1 && recorder->PauseRecord()) {
        statusRecord = 2;
        if (imgRecordIcon)
            imgRecordIcon->SetColor(colorRecordStop);
    } else if (statusRecord == 2 && recorder->ResumeRecord()) {
        statusRecord = 1;
        if (imgRecordIcon)
            imgRecordIcon->SetColor(colorRecordStart);
    }
    Modules::SetStatusButShareVideo(butShareVideo.get());
}

void PageMainGame::ButtonStopRecord() {
    // If the recorder is absent or has nothing to stop, the icon and statusRecord stay as they
    // are, so ResetGame can call this on each reset.
    if (!Recorder::Instance || !Recorder::Instance->StopRecord())
        return;
    if (imgRecordIcon)
        imgRecordIcon->SetColor(colorRecordStop);
    statusRecord = 0;
}

void PageMainGame::ButtonUploadVideo(GameObject* myButton) {
    Recorder* recorder = Recorder::Instance;
    if (recorder && recorder->isAvailableVideo) {
        // Stops a recording in progress before sharing. The outcome is not checked, because a
        // video may be available with nothing being recorded. Without a video the button is only
        // disabled.
        ButtonStopRecord();
        recorder->ShareRecord();
        Modules::SetStatusButShareVideo(myButton);
        return;
    }
    if (myButton) {
        if (auto* status = myButton->GetComponent<ButtonStatus>())
            status->Disable();
    }
}

void PageMainGame::UpdateKeys() {
    SetText(textTotalKeySave, std::to_string(Modules::totalKey));
}

void PageMainGame::UpdateNeedKeys(int total) {
    SetText(textNeedKeys, Localised(AllLanguages::playKeyNeed) + " " + std::to_string(total));
}

void PageMainGame::ChangeAllLanguage() {
    const int index = Modules::indexLanguage;
    // A null table means the label keeps its present text and is only passed through the
    // relabelling. That is used for textNeedKeys, whose number comes from UpdateNeedKeys; its
    // wording changes the next time that method runs.
    auto label = [&](const TextRef& text, const std::vector<std::string>* table, bool useB) {
        if (text)
            alignments_.Relabel(*text, table ? Localised(*table) : text->text(), index, useB);
    };
    label(textTapToPlay, &AllLanguages::menuTapToPlay, false);
    label(textButMission, &AllLanguages::menuMissions, false);
    label(textButChallenge, &AllLanguages::menuChallenge, false);
    label(textButUpVideo, &AllLanguages::menuUpVideo, false);
    label(textButTopRun, &AllLanguages::menuTopRun, false);
    label(textButHero, &AllLanguages::menuHero, false);
    label(textButShop, &AllLanguages::menuShop, false);
    label(textButOnline, &AllLanguages::menuOnline, false);
    label(textButApply, &AllLanguages::menuApply, false);
    label(textButCancel, &AllLanguages::menuCancel, false);
    label(textFindOpponents, &AllLanguages::menuFindOpponents, false);
    label(textTitleBonusFirst, &AllLanguages::playBonusTitle, false);
    label(textContentBonusFirst, &AllLanguages::playBonusContent, true);
    label(textButtonBonusFirst, &AllLanguages::playBonusButton, false);
    label(textNoteGetFree, &AllLanguages::menuGetFree, true);
    label(textNeedKeys, nullptr, false);
    // The guide also keeps its present text, so a language change does not send it back to the
    // first instruction.
    if (engine::Text* guide = ChildText(panelGameGuide.get(), "TextGuide"))
        alignments_.Relabel(*guide, guide->text(), index);
}

// Helpers.

HeroController* PageMainGame::Hero() const {
    // Looked up on each call instead of being stored, because CreateCharacters replaces the hero.
    // Callers have to expect null.
    GameObject* hero = Modules::mainCharacter.get();
    return hero ? hero->GetComponent<HeroController>() : nullptr;
}

// The animator on the page's own object. It may be null, in which case ClickPlayGame starts the
// run without the swing.
engine::Animator* PageMainGame::Rig() const {
    return gameObject().GetComponent<engine::Animator>();
}

}  // namespace game
