/*
 * Shows the best score counting up while a running hero moves to its place, then passes the player
 * on. CallStart sets up the texts, the counter and the hero, and Update moves the hero frame by
 * frame. A tap or a back press ends in MovePageOver, which opens the mystery box page if a box is
 * waiting and otherwise the leaderboard.
 */
#include "game/online/PageHighScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/online/PageAchievement.h"
#include "game/online/ResultHero.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/state/Modules.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

// A page's component sits on the "MainCamera" child of its container. The result is null when that
// child or the component is missing, so callers test it before use.
template <class Page>
Page* PageIn(const engine::Ref<engine::GameObject>& container) {
    engine::GameObject* camera = Modules::GetChildObject(container.get(), "MainCamera");
    return camera ? camera->GetComponent<Page>() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void PageHighScore::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
    RegisterOperation("TapToContinue", [this] { TapToContinue(); });
}

void PageHighScore::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
}

void PageHighScore::CallStart() {
    openedFrame_ = engine::Time::frameCount();
    ChangeAllLanguage();
    if (textHighScore)
        textHighScore->StartEffect(Modules::totalScore);
    // Removing the previous hero first keeps a repeated start from leaving two on the page.
    ResultHero::Remove(myHero.get());
    myHero = {};
    if (Modules::containHighScore)
        myHero =
            ResultHero::PlaceRunning(*Modules::containHighScore, pointBeginHero, angleBeginHero);
}

void PageHighScore::Update() {
    if (myHero) {
        engine::Transform& hero = myHero->transform();
        const engine::Vector3 to = pointShowHero - hero.localPosition();
        const float step = speedMove * static_cast<float>(engine::Time::deltaTime());
        const float left = glm::length(to);
        // With speedMove 3 and a frame of 0.02 seconds the step is 0.06, so a hero 0.05 away lands
        // exactly on the target instead of overshooting. The same test covers a hero that has
        // arrived, where left is 0 and the division must not happen.
        hero.SetLocalPosition(left <= step ? pointShowHero
                                           : hero.localPosition() + to * (step / left));
    }
    if (BackPressedSince(openedFrame_))
        TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    if (Modules::totalMysteryBox >= 1) {
        // Set before the box page's CallStart, so the page to open next is already known when that
        // page starts.
        Modules::nextPageOpenBox = "ShowAchievement";
        Show(Modules::containOpenBox, true);
        Show(Modules::containHighScore, false);
        if (auto* box = PageIn<PageOpenMysteryBox>(Modules::containOpenBox))
            box->CallStart();
        return;
    }
    // The container must be active before CallStart, because PageAchievement posts the score only
    // while its container is active.
    Show(Modules::containAchievement, true);
    Show(Modules::containHighScore, false);
    if (auto* board = PageIn<PageAchievement>(Modules::containAchievement))
        board->CallStart();
}

void PageHighScore::ChangeAllLanguage() {
    const int index = Modules::indexLanguage;
    if (textTitleHighScore)
        alignments_.Relabel(*textTitleHighScore,
                            AllLanguages::Text(AllLanguages::otherNewHighScore, index), index);
    if (textTapToContinue)
        alignments_.Relabel(*textTapToContinue,
                            AllLanguages::Text(AllLanguages::otherTapContinue, index), index);
}

}  // namespace game
