/*
 * Shows and closes a small notice over the menu. Showing it activates the object, writes the
 * labels in the language of Modules::indexLanguage and then sets the animator's open trigger,
 * while OK sets the close trigger and plays the button sound. Both actions are also registered by
 * name in Awake.
 */
#include "game/online/MessageOpponentLeft.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

void SetLabel(const engine::Ref<engine::Text>& text, const std::vector<std::string>& table,
              bool fontB) {
    if (text)
        AllLanguages::SetLabel(*text, AllLanguages::Text(table, Modules::indexLanguage),
                               Modules::indexLanguage, fontB);
}

}  // namespace

void MessageOpponentLeft::Awake() {
    RegisterOperation("ShowMessageBox", [this] { ShowMessageBox(); });
    RegisterOperation("ButtonOkayClick", [this] { ButtonOkayClick(); });
}

void MessageOpponentLeft::ShowMessageBox() {
    gameObject().SetActive(true);
    UpdateLanguages();
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
}

void MessageOpponentLeft::UpdateLanguages() {
    SetLabel(textTitle, AllLanguages::menuOnline, false);
    SetLabel(textMessage, AllLanguages::playOpponentLeft, true);
    if (textButOkay)
        AllLanguages::SetLabel(*textButOkay, "OK", Modules::indexLanguage);
}

void MessageOpponentLeft::ButtonOkayClick() {
    // With an Animator only the trigger is set and the object stays active here; without one there
    // is no closing animation to wait for, so it is switched off at once.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace game
