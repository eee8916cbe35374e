/*
 * Fills the dialog's two button labels and the main page's key counts, then lets the player
 * choose: apply tries the revive, cancel ends the run through MessageSaveMe. Either button closes
 * the dialog.
 */
#include "game/ui/MessageBuyKeys.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"
#include "game/ui/MessageSaveMe.h"
#include "game/ui/PageMainGame.h"

namespace game {

void MessageBuyKeys::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
}

void MessageBuyKeys::StartShowMessage() {
    const int index = Modules::indexLanguage;
    if (textButApply)
        AllLanguages::SetLabel(*textButApply, AllLanguages::Text(AllLanguages::menuApply, index),
                               index);
    if (textButCancel)
        AllLanguages::SetLabel(*textButCancel,
                               AllLanguages::Text(AllLanguages::menuCancel, index), index);
    // The page is looked up through the camera at each showing; without it the button labels are
    // set and the key counts stay as they were.
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr;
    if (!page)
        return;
    page->UpdateNeedKeys(Modules::RebornCost());
    page->UpdateKeys();
}

void MessageBuyKeys::ButtonApply() {
    // A revive that is turned down ends the run at once, since the dialog closes in both cases.
    if (!Modules::HandleReborn())
        MessageSaveMe::EndRun();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    gameObject().SetActive(false);
}

void MessageBuyKeys::ButtonCancel() {
    MessageSaveMe::EndRun();
    gameObject().SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace game
