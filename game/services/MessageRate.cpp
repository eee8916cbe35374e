/*
 * Fills the rate dialog's labels in the current language and handles its two buttons.
 * StartShowMessage is registered as an operation under its own name. Rating opens the store page,
 * saves the choice and then takes the same closing path as the close button.
 */
#include "game/services/MessageRate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/App.h"
#include "engine/ui/Text.h"
#include "game/services/NativeShare.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

void Label(const engine::Ref<engine::Text>& text, const std::vector<std::string>& table,
           bool fontB) {
    // An unbound label is skipped, so the remaining ones are still filled.
    if (text)
        AllLanguages::SetLabel(*text, AllLanguages::Text(table, Modules::indexLanguage),
                               Modules::indexLanguage, fontB);
}

}  // namespace

void MessageRate::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
}

void MessageRate::StartShowMessage() {
    Label(textTitle, AllLanguages::menuRate, false);
    Label(textNote, AllLanguages::menuNoteRate, true);
    Label(textButton, AllLanguages::menuButtonRate, false);
}

void MessageRate::ButtonRateClick() {
    engine::App::OpenURL(NativeShare::AndroidUrl());
    Modules::clickRate = 1;
    Modules::SaveRateGame();
    ButtonCloseClick();
}

void MessageRate::ButtonCloseClick() {
    // The animator is optional; without one, closing only plays the button sound.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace game
