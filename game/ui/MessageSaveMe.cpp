#include "game/ui/MessageSaveMe.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/MessageBuyKeys.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

void LabelA(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text)
        AllLanguages::SetLabel(*text, value, Modules::indexLanguage);
}

const std::string& Localised(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

}  // namespace

void MessageSaveMe::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
}

void MessageSaveMe::StartShowMessage() {
    if (engine::GameObject* ads = engine::GameObject::Find("AdsManager")) {
        adsManager = ads;
        // A new player's first run ends in the welcome gift: an advert here would stand the
        // game still over the offer until someone closed it.
        if (Modules::bonusFirst >= 1)
            ads->SendMessage("ShowGameOver");
    }
    Modules::SetStatusButShareVideo(butShareVideo.get());
    LabelA(textSaveMe, Localised(AllLanguages::playSaveMe));
    LabelA(textButUpVideo, Localised(AllLanguages::menuUpVideo));
    LabelA(totalTextKey, std::to_string(Modules::totalKey));
    if (textKey)
        textKey->SetText(std::to_string(Modules::RebornCost()));
    if (iconCooldown)
        iconCooldown->SetFillAmount(1);
    totalTime = Modules::SecondsToTimePerFrame(timeCooldown);
    tunTime = 0;
    mesShow = true;
}

void MessageSaveMe::FixedUpdate() {
    if (!mesShow)
        return;
    if (tunTime < totalTime) {
        tunTime += 1;
        if (iconCooldown)
            iconCooldown->SetFillAmount(1 - static_cast<float>(tunTime) / totalTime);
        return;
    }
    mesShow = false;
    EndRun();
    gameObject().SetActive(false);
}

void MessageSaveMe::EndRun() {
    if (Modules::bonusFirst >= 1)
        Modules::HandleGameOver();
    else
        Modules::ShowBonusFirst();
}

void MessageSaveMe::PanelOutsideClick() {
    // Only while the offer runs: a press during the close would end a revived run.
    if (!mesShow)
        return;
    mesShow = false;
    EndRun();
    gameObject().SetActive(false);
}

void MessageSaveMe::ButtonSaveMeClick() {
    // Only while the offer runs: a second press during the close would pay twice.
    if (!mesShow || tunTime >= totalTime)
        return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!Modules::HandleReborn() && Modules::mesNotEnoughKey) {
        Modules::mesNotEnoughKey->SetActive(true);
        if (auto* buy = Modules::mesNotEnoughKey->GetComponent<MessageBuyKeys>())
            buy->StartShowMessage();
    }
    Close();
    tunTime = 0;
    mesShow = false;
}

void MessageSaveMe::Close() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
}

}  // namespace game
