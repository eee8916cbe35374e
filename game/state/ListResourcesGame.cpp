#include "game/state/ListResourcesGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "game/state/AudioSourceVoice.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

const std::vector<ListResourcesGame::ClipSlot>& ListResourcesGame::ClipSlots() {
    using L = ListResourcesGame;
    using M = Modules;
    static const std::vector<ClipSlot> slots = {
        {&L::audioBackgrond, &M::audioBackgrond, "audioBackgrond"},
        {&L::audioRoadBonus, &M::audioRoadBonus, "audioRoadBonus"},
        {&L::audioButton, &M::audioButton, "audioButton"},
        {&L::audioTapPlay, &M::audioTapPlay, "audioTapPlay"},
        {&L::audioOpenBox, &M::audioOpenBox, "audioOpenBox"},
        {&L::audioSwipeMove, &M::audioSwipeMove, "audioSwipeMove"},
        {&L::audioSwipeUp, &M::audioSwipeUp, "audioSwipeUp"},
        {&L::audioSwipeDown, &M::audioSwipeDown, "audioSwipeDown"},
        {&L::audioUpSkis, &M::audioUpSkis, "audioUpSkis"},
        {&L::audioCollider, &M::audioCollider, "audioCollider"},
        {&L::audioColliderDie, &M::audioColliderDie, "audioColliderDie"},
        {&L::audioSurprise, &M::audioSurprise, "audioSurprise"},
        {&L::audioShowMessage, &M::audioShowMessage, "audioShowMessage"},
        {&L::audioRocket, &M::audioRocket, "audioRocket"},
        {&L::audioCable, &M::audioCable, "audioCable"},
        {&L::audioTrapoline, &M::audioTrapoline, "audioTrapoline"},
        {&L::audioBrokenGlass, &M::audioBrokenGlass, "audioBrokenGlass"},
        {&L::audioParReborn, &M::audioParReborn, "audioParReborn"},
        {&L::audioParColSkis, &M::audioParColSkis, "audioParColSkis"},
        {&L::audioBonusText, &M::audioBonusText, "audioBonusText"},
        {&L::audioEatBonusBox, &M::audioEatBonusBox, "audioEatBonusBox"},
        {&L::audioPoStart, &M::audioPoStart, "audioPoStart"},
        {&L::audioPoNear, &M::audioPoNear, "audioPoNear"},
        {&L::audioPoFar, &M::audioPoFar, "audioPoFar"},
    };
    return slots;
}

std::filesystem::path ListResourcesGame::SoundsFolder() {
    return std::filesystem::path(engine::Settings::GetString("assetsDir", VARNOLT_ASSETS_DIR)) /
           "sounds";
}

int ListResourcesGame::LoadSounds(const std::filesystem::path& folder) {
    int loaded = 0;
    for (const ClipSlot& slot : ClipSlots()) {
        this->*slot.field = engine::AudioClip::Load(folder / (std::string(slot.name) + ".wav"));
        if (this->*slot.field)
            ++loaded;
    }
    return loaded;
}

void ListResourcesGame::CreateSourcePool(int count) {
    engine::GameObject* pool = scene().CreateGameObject("SoundPool", &gameObject());
    audioSource.clear();
    for (int i = 0; i < count; ++i) {
        audioSource.push_back(
            std::make_shared<AudioSourceVoice>(pool->AddComponent<engine::AudioSource>()));
    }
}

void ListResourcesGame::Start() {
    Publish();
}

void ListResourcesGame::Publish() {
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
    Modules::listIconItem = listIconItem;
    Modules::listIconBonus = listIconBonus;
    Modules::listMissions = listMissions;
    Modules::listChallenge = listChallenge;
    Modules::iconHeadStart = iconHeadStart;
    Modules::iconScoreBooster = iconScoreBooster;
    Modules::iconAvatarNull = iconAvatarNull;
    Modules::audioSource = audioSource;
    for (const ClipSlot& slot : ClipSlots())
        *slot.modulesField = this->*slot.field;
    if (Modules::hooks.setText) {
        Modules::hooks.setText(textWaitAMoment, AllLanguages::Text(AllLanguages::menuWaitMoment,
                                                                   Modules::indexLanguage));
    }
}

}  // namespace game
