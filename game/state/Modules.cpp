/*
 * Carries a run through its life cycle: resetting state for a new run, reviving for keys, and
 * ending with coins banked and one result page opened. The state is static and shared, so the
 * order of steps matters: a revive must be priced and paid before the run state is reset. Work
 * belonging to other subsystems goes out through optional hooks, and scene references are tested
 * before use because they may be unbound. The rest are helpers for sound, layers, child lookup,
 * step counts and number parsing.
 */
#include "game/state/Modules.h"

#include <climits>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/CoinPitch.h"
#include "game/state/SoundLevels.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

using engine::GameObject;

void Hide(const engine::Ref<GameObject>& object) {
    if (object)
        object->SetActive(false);
}

void Show(const engine::Ref<GameObject>& object) {
    if (object)
        object->SetActive(true);
}

void DestroyChildren(const engine::Ref<GameObject>& parent) {
    if (!parent)
        return;
    for (engine::Transform* child : parent->transform().children()) {
        parent->scene().Destroy(&child->gameObject());
    }
}

GameObject* ChildNamed(GameObject& parent, std::string_view name) {
    engine::Transform* child = parent.transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

// An unset hook is skipped; invoking an empty std::function would throw. The two packs are deduced
// separately, so the arguments need not match the hook's parameter types exactly.
template <class... Args, class... Params>
void Call(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook)
        hook(std::forward<Args>(args)...);
}

// Shows a result page in place of the main page and starts it.
void OpenResultPage(const engine::Ref<GameObject>& container,
                    const std::function<void(GameObject&)>& callStart) {
    Show(container);
    Hide(Modules::containMainGame);
    if (!container)
        return;
    // The start hook receives the page's "MainCamera" child, not the container; without that child
    // the page is shown but not started.
    if (GameObject* camera = ChildNamed(*container, "MainCamera"))
        Call(callStart, *camera);
}

}  // namespace

void Modules::ResetGame() {
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = 0.78f;
    speedAddMoreUse = 1.0f;
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    numberXpoint = 1;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus =
        false;
    allowUseHoverbike = true;
    distanceEnemy = 1;
    // Makes the first revive of the run cost 2^0 = 1 key.
    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = 0.95f;
    oldTime = 0;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;

    ResetMissions();
    ResetChallenge();
    Hide(panelCrackGlass);
    if (listResources)
        Call(hooks.loadListEnemy, *listResources);
    // The list holds pointers because an initializer list would otherwise copy every handle.
    for (const auto* panel :
         {&panelHighScoreNow, &panelViewEnemy, &panelBonus, &panelBGEffectBonus,
          &panelTextEffectBonus, &panelTextEffectWinLose, &parentResultOnline}) {
        Hide(*panel);
    }

    // The guide restarts whether or not its panel is bound (a run started before the HUD exists
    // must not carry an old step into the next one).
    if (GuideActive())
        stepGuide = 0;
    if (GuideActive() && panelGameGuide) {
        for (engine::Transform* child : panelGameGuide->transform().children()) {
            child->gameObject().SetActive(true);
        }
        if (GameObject* guide = ChildNamed(*panelGameGuide, "TextGuide")) {
            if (auto* text = guide->GetComponent<engine::Text>())
                text->SetText(AllLanguages::Text(AllLanguages::playSwipeLeft, indexLanguage));
        }
        if (GameObject* arrow = ChildNamed(*panelGameGuide, "ArrowGuide")) {
            arrow->transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
        }
        // The loop above has just activated every child, so the icon is blanked through its Image
        // component while its object stays active.
        if (GameObject* icon = ChildNamed(*panelGameGuide, "IconItemBuy")) {
            if (auto* image = icon->GetComponent<engine::Image>())
                image->SetEnabled(false);
        }
    }

    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    if (textXPointPlay) {
        std::string multiplier = "x";
        multiplier += std::to_string(xPointPlayer);
        textXPointPlay->SetText(std::move(multiplier));
    }
    if (poolOthers)
        Call(hooks.resetAllItems, *poolOthers);
    startViewOnline = false;
}

// Coins, score, mystery boxes and speedGame are left alone, so the run continues with what it had
// earned. Raising timeSaveMe here doubles the price of the next revive.
void Modules::RebornGame() {
    statusGame = StatusGame::play;
    speedAddMoreUse = 1.0f;
    useSkis = usePower = useMagnet = useRocket = useJumper = useXPoint = useCable = useBonus =
        false;
    distanceEnemy = 2;
    timeSaveMe += 1;
    Hide(panelCrackGlass);
    runGameOverEffect = false;
    getPointFirst = false;
}

int Modules::RebornCost() {
    // 2^31 and beyond cannot be paid; keep the cost in range instead of overflowing the cast.
    const float power = std::pow(2.0f, static_cast<float>(timeSaveMe));
    // INT_MAX as a float rounds up to 2^31, so an exponent of 30 still gives 1073741824 while 31
    // and above take the cap.
    return power >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(power);
}

bool Modules::HandleReborn() {
    // Read before RebornGame, which raises timeSaveMe. With timeSaveMe at 2 and 10 keys, this
    // costs 4 and leaves 6; the next revive costs 8 and is refused.
    const int cost = RebornCost();
    if (totalKey < cost)
        return false;
    totalKey -= cost;
    SaveKey();

    // Runs ahead of RebornGame, so the hook still sees which items were in use.
    if (mainCharacter)
        Call(hooks.heroResetItemUse, *mainCharacter);
    RebornGame();
    if (mainCharacter)
        Call(hooks.heroReStart, *mainCharacter);

    PlayRebornEffect();
    PlayAudioClipFree(audioParReborn, false);
    ClearAroundReborn();
    Call(hooks.restartChaser);
    if (mainCharacter)
        Call(hooks.heroSetRunning, *mainCharacter);
    return true;
}

void Modules::ClearAroundReborn() {
    if (!mainCharacter)
        return;
    // The reach grows with the run's speed: with rangeReborn at 100 it is 78 units at speed 0.78
    // and 150 at 1.5.
    const std::vector<engine::Collider*> near = engine::Physics::OverlapSphere(
        mainCharacter->transform().position(), rangeReborn * speedGame);
    // Handles, not pointers: resetting one obstacle may move or remove others in the list.
    std::vector<engine::Ref<GameObject>> colliders;
    for (engine::Collider* c : near)
        colliders.emplace_back(&c->gameObject());
    for (const auto& collider : colliders) {
        // The handle is tested again before the second hook because the first may have removed the
        // object. An object with several colliders in reach is listed once for each, so both hooks
        // must tolerate repeated calls.
        if (collider)
            Call(hooks.clearBarrierOnReborn, *collider);
        if (collider)
            Call(hooks.clearItemOnReborn, *collider);
    }
}

// Call once per run: coinPlayer is not cleared until ResetGame, so a second call would bank the
// same coins again.
void Modules::HandleGameOver() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();

    // Only a strictly higher score counts as a new best, and it takes precedence over opening
    // mystery boxes.
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        OpenResultPage(containHighScore, hooks.startPageHighScore);
    } else if (totalMysteryBox >= 1) {
        // Set before the page opens, so that its start hook can already read where to go next.
        nextPageOpenBox = "ShowAchievement";
        OpenResultPage(containOpenBox, hooks.startPageOpenMysteryBox);
    } else {
        OpenResultPage(containAchievement, hooks.startPageAchievement);
    }
}

void Modules::PlayAudioClipFree(const engine::AudioClipRef& audio, bool typeCoin) {
    if (!audio || volumeAction < 1)
        return;
    const float now = static_cast<float>(engine::Time::time());
    float pitch = 1.0f;
    if (typeCoin) {
        // CoinPitch works on a copy of the shared state. Pitch and oldTime are written back even
        // when it returns no pitch and the sound is dropped, whereas oldTimePlayCoin moves only
        // once a coin sound has been handed to a voice.
        CoinPitch::State state{pitchCoin, oldTime, oldTimePlayCoin};
        const auto next = CoinPitch::Next(
            state, CoinPitch::Range{minPitchCoin, maxPitchCoin, numChangePith}, now);
        pitchCoin = state.pitchCoin;
        oldTime = state.oldTime;
        if (!next)
            return;
        pitch = *next;
    }
    if (audioSource.empty())
        return;
    SoundVoice* voice = nullptr;
    for (const auto& candidate : audioSource) {
        if (candidate && !candidate->isPlaying()) {
            voice = candidate.get();
            break;
        }
    }
    // With every voice busy, the first one is reused for the new sound.
    if (!voice)
        voice = audioSource.front().get();
    if (!voice)
        return;
    voice->Play(audio, pitch);
    if (typeCoin)
        oldTimePlayCoin = now;
}

void Modules::PlayAudioClipLoop(const engine::AudioClipRef& audio, engine::Transform& tran) {
    GameObject& object = tran.gameObject();
    // An existing source is reused, so a second call on the same object replaces its music instead
    // of layering another track.
    auto* source = object.GetComponent<engine::AudioSource>();
    if (!source)
        source = object.AddComponent<engine::AudioSource>();
    source->SetClip(audio);
    source->SetVolume(static_cast<float>(volumeBackground) * SoundLevels::music());
    source->SetLoop(true);
    source->Play();
}

void Modules::SetLayer(engine::GameObject* parent, std::string_view layerName,
                       bool includeChildren) {
    if (!parent)
        return;
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // An unknown name leaves the object and its children on their current layers.
    if (layer < 0) {
        engine::Log::Warn("SetLayer: no layer is named \"", layerName,
                          "\"; register it with LayerMask::AddLayer at start-up");
        return;
    }
    parent->SetLayer(layer);
    if (!includeChildren)
        return;
    for (engine::Transform* child : parent->transform().children()) {
        SetLayer(&child->gameObject(), layerName, true);
    }
}

// The starting object's own name is not tested. A match deep under an earlier child wins over a
// direct child that comes later.
engine::GameObject* Modules::GetChildObject(engine::GameObject* obj, std::string_view name) {
    if (!obj)
        return nullptr;
    for (engine::Transform* child : obj->transform().children()) {
        GameObject& object = child->gameObject();
        if (object.name == name)
            return &object;
        if (child->childCount() > 0) {
            if (GameObject* found = GetChildObject(&object, name))
                return found;
        }
    }
    return nullptr;
}

int Modules::SecondsToTimePerFrame(int seconds) {
    // The step is a float (0.02 is 0.0199999996): without the margin 1 s would give 51 steps.
    const double steps = seconds / static_cast<double>(engine::Time::fixedDeltaTime());
    // For 1 s at a 0.02 step, the quotient is about 50.000001; less the margin it is 49.9999,
    // which rounds up to 50.
    return static_cast<int>(std::ceil(steps - 1e-4));
}

int Modules::IntParseFast(std::string_view value) {
    // Unsigned arithmetic: text the game did not write gives a wrong number, never overflow.
    unsigned result = 0;
    // "305" builds up as 3, 30, 305; empty text gives 0.
    for (char c : value)
        result = result * 10u + static_cast<unsigned>(c - '0');
    return static_cast<int>(result);
}

void Modules::CheckShowAds() {
    // With timeShowInterstitial at 2, the first call raises the counter to 1 and returns, and the
    // second shows the ad and restarts the count. A setting of 1 or less shows one on every call.
    if (runTimeShowInterstitial < timeShowInterstitial - 1) {
        ++runTimeShowInterstitial;
        return;
    }
    Call(hooks.showInterstitial);
    runTimeShowInterstitial = 0;
}

void Modules::UpdateIndexRunTerrain() {
    Call(hooks.updateIndexRunTerrain);
}


}  // namespace game
