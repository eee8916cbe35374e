/*
 * Offers sharing the game through a dialog that only sets its labels and forwards the click. The
 * share itself is left to the shared module code, which is called before the dialog closes and
 * plays the button sound.
 */
#include "game/online/social/MessageShareFB.h"

#include "game/online/social/SocialDialog.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void MessageShareFB::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
}

void MessageShareFB::StartShowMessage() {
    SocialDialog::Label(textTitle, AllLanguages::menuShare, false);
    SocialDialog::Label(textNote, AllLanguages::menuNoteShare, true);
    SocialDialog::Label(textButton, AllLanguages::menuButtonShare, false);
}

void MessageShareFB::ButtonShareClick() {
    Modules::ClickShareFB();
    ButtonCloseClick();
}

void MessageShareFB::ButtonCloseClick() {
    SocialDialog::Close(*this);
}

}  // namespace game
