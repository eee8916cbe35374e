/*
 * Carries a race panel from its reset to the result screen. ResetView prepares it for a race,
 * StartView takes the result, counts it and starts the effect, and HideEffect, timed or called by
 * name, swaps the panel for the result dialog. Two flags keep that order: statusRun lets one
 * result in per reset, and shownResult_ lets the result screen open once. A win also passes
 * through WinStreak, whose title and coins wait in fields until HideEffect shows them.
 */
#include "game/online/RunEffectViewEnemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/MessageResultOnline.h"
#include "game/online/RaceStats.h"
#include "game/online/ResultHero.h"
#include "game/online/WinStreak.h"
#include "game/run/hero/HeroController.h"
#include "game/state/CatalogueEntry.h"
#include "game/state/Modules.h"
#include "game/ui/ColorBGWinLose.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

const char* const kTriggers[] = {"TriWin", "TriLose", "TriClose"};

// Looks the page up by the camera's name at the time of the call; the result is null when the
// camera or its component is absent, so callers must check it.
PageMainGame* MainPage() {
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    return camera ? camera->GetComponent<PageMainGame>() : nullptr;
}

}  // namespace

void RunEffectViewEnemy::Awake() {
    RegisterOperation("ResetView", [this] { ResetView(); });
    RegisterOperation("HideEffect", [this] { HideEffect(); });
}

// Compares with the count taken at the reset because viewShown is not set back to zero here. With
// 40 frames shown at the reset, the icon goes once the count reaches 41.
void RunEffectViewEnemy::Update() {
    // The loading icon stands in for the live picture until its first frame.
    if (imageLoading && imageLoading->activeSelf() && RaceStats::viewShown > shownAtReset_)
        imageLoading->SetActive(false);
}

void RunEffectViewEnemy::Trigger(const char* set) {
    if (!myAni)
        return;
    // Clears all the triggers first, so that one set earlier and not yet used, such as the close
    // from ResetView, cannot fire after the new one.
    for (const char* trigger : kTriggers)
        myAni->ResetTrigger(trigger);
    myAni->SetTrigger(set);
}

void RunEffectViewEnemy::ResetView() {
    if (avatarEnemy)
        avatarEnemy->SetSprite(Modules::fbEnemyAvatar ? Modules::fbEnemyAvatar
                                                      : Modules::iconAvatarNull);
    Trigger("TriClose");
    if (imageCheck)
        imageCheck->SetSprite({});
    if (imageLoading)
        imageLoading->SetActive(true);
    if (textMessage)
        textMessage->SetText("");
    // Opens the panel for the next StartView, which ignores calls while statusRun is set. The
    // result model of the last race is left alone here; PlaceResultModel replaces it.
    statusRun = false;
    shownAtReset_ = RaceStats::viewShown;
    shownResult_ = false;
    // A timer left from the last race could otherwise fire after the next StartView and cut that
    // effect short.
    CancelInvoke("HideEffect");
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    // The first result stands until the next reset, so a repeated call cannot count the race twice
    // in winNow or loseNow.
    if (statusRun)
        return;
    statusRun = true;
    mesWin = gameWin;
    RaceStats::result = gameWin ? RaceStats::Result::win : RaceStats::Result::lose;
    if (gameWin) {
        Trigger("TriWin");
        if (textMessage) {
            textMessage->SetText("YOU\nWIN");
            textMessage->SetColor(colorWin);
        }
        Modules::winNow += 1;
        // Cleared before WinStreak, which writes them only when coins are due; otherwise an
        // earlier race's bonus would show again.
        stringTitle = "";
        bonusCoins = 0;
        WinStreak();
    } else {
        Trigger("TriLose");
        if (textMessage) {
            textMessage->SetText("YOU\nLOSE");
            textMessage->SetColor(colorLose);
        }
        Modules::loseNow += 1;
    }
    // A loss without a clip of its own falls back to the common one.
    const auto& sound = !gameWin && audioEffectLose ? audioEffectLose : audioEffect;
    if (sound)
        Modules::PlayAudioClipFree(sound, false);
    // The effect lasts as long as the panel's clip; the timed call ends it.
    Invoke("HideEffect", timeEffect, [this] { HideEffect(); });
}

void RunEffectViewEnemy::WinStreak() {
    const WinStreakStep step = NextWinStreak(Modules::totalWin, Modules::bonusWin);
    // An uncounted win leaves the streak as it was and saves nothing.
    if (!step.counted)
        return;
    Modules::totalWin = step.totalWin;
    Modules::bonusWin = step.bonusWin;
    if (step.bonusCoins > 0) {
        bonusCoins = step.bonusCoins;
        std::string title = AllLanguages::Text(AllLanguages::playWinXTimes, Modules::indexLanguage);
        // Only the first question mark is replaced: "Win ? times" with number 3 would become "Win
        // 3 times". A text without the mark is used unchanged.
        if (const auto mark = title.find('?'); mark != std::string::npos)
            title.replace(mark, 1, std::to_string(step.titleNumber));
        stringTitle = title;
    }
    // Saved for each counted win, with or without coins, since the streak itself has moved on.
    Modules::SaveBonusWinFirst();
}

void RunEffectViewEnemy::PlaceResultModel(bool win) {
    if (modelResultOnline)
        scene().Destroy(modelResultOnline.get());
    modelResultOnline = {};
    engine::GameObject* parent = Modules::parentResultOnline.get();
    engine::GameObject* heroObject = Modules::mainCharacter.get();
    const HeroEntry* chosen = ResultHero::Chosen();
    // Each early return comes before the hero is hidden, so without a pose the hero itself stays
    // in view.
    if (!parent || !heroObject || !chosen)
        return;
    const engine::Prefab& pose = win ? chosen->modelIdelWin : chosen->modelIdelLose;
    if (!pose)
        return;
    engine::GameObject* copy = scene().Instantiate(pose, parent, engine::Vector3(0));
    copy->transform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    copy->transform().SetLocalScale(engine::Vector3(1));
    // The backdrop is a flat picture: the pose stands where the hero stopped, turned round to
    // the camera behind the run (a fallen hero lies any way), and takes the hero's place.
    copy->transform().SetPosition(heroObject->transform().position());
    copy->transform().SetRotation(engine::EulerDegrees(engine::Vector3(0, 180, 0)));
    copy->SetActive(true);
    heroObject->SetActive(false);
    modelResultOnline = copy;
}

// The order matters: the hero is stopped while still active, since PlaceResultModel may switch it
// off, and the model and background are set before their parent is shown. Cancelling the timer
// first covers a call that comes before the effect has run out.
void RunEffectViewEnemy::HideEffect() {
    CancelInvoke("HideEffect");
    if (!statusRun || shownResult_)
        return;  // once per race, after its result
    shownResult_ = true;
    gameObject().SetActive(false);
    if (Modules::panelHighScoreNow)
        Modules::panelHighScoreNow->SetActive(true);
    PageMainGame* page = MainPage();
    if (mesWin) {
        if (engine::GameObject* heroObject = Modules::mainCharacter.get())
            if (auto* hero = heroObject->GetComponent<HeroController>())
                hero->SetStopGame();
    }
    if (page && page->containUIPlay)
        page->containUIPlay->SetActive(false);
    // A loss passes an empty title and no coins, because StartView does not clear those fields on
    // a loss.
    if (mesWin)
        Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
    else
        Modules::ShowMessageWinLose(1, "", 0);
    PlaceResultModel(mesWin);
    if (engine::GameObject* parent = Modules::parentResultOnline.get()) {
        if (auto* background = parent->GetComponentInChildren<ColorBGWinLose>(true))
            background->SetColor(mesWin);
        parent->SetActive(true);
    }
    if (engine::GameObject* box = Modules::resultOnlineBox.get()) {
        box->SetActive(true);
        if (auto* result = box->GetComponent<MessageResultOnline>())
            result->ShowMessageBox();
    }
    // Both opponent-view senders test this flag before capturing, so no new frames are made from
    // here on.
    Modules::startViewOnline = false;
}

}  // namespace game
