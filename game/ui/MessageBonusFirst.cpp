/*
 * Closing, by the button or by a back press judged against the frame the dialog was enabled in,
 * hides the object first, so a second close returns before it reaches HandleGameOver.
 */
#include "game/ui/MessageBonusFirst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/Modules.h"

namespace game {

void MessageBonusFirst::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
}

void MessageBonusFirst::ButtonCloseBox() {
    if (!gameObject().activeSelf())
        return;  // one end of the run per bonus
    gameObject().SetActive(false);
    Modules::HandleGameOver();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageBonusFirst::Update() {
    if (BackPressedSince(openedFrame_))
        ButtonCloseBox();
}

}  // namespace game
