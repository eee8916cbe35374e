/*
 * Registers two dialog operations by name, one hiding the dialog's object and one playing the
 * dialog sound.
 */
#include "game/ui/DeactiveMessageBox.h"

#include "engine/core/GameObject.h"
#include "game/state/Modules.h"

namespace game {

void DeactiveMessageBox::Awake() {
    // Callers find the operations by these texts, so renaming one means changing them too.
    RegisterOperation("DeactiveBox", [this] { DeactiveBox(); });
    RegisterOperation("PlayAudioShow", [this] { PlayAudioShow(); });
}

void DeactiveMessageBox::DeactiveBox() {
    gameObject().SetActive(false);
}

void DeactiveMessageBox::PlayAudioShow() {
    Modules::PlayAudioClipFree(Modules::audioShowMessage, false);
}

}  // namespace game
