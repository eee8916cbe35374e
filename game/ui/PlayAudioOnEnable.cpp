/*
 * Hands Modules::audioBonusText to the shared audio call whenever the component is enabled.
 */
#include "game/ui/PlayAudioOnEnable.h"

#include "game/state/Modules.h"

namespace game {

void PlayAudioOnEnable::OnEnable() {
    Modules::PlayAudioClipFree(Modules::audioBonusText, false);
}

}  // namespace game
