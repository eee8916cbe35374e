#include "game/ui/PageBackHome.h"

#include "engine/core/Time.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPage.h"

namespace game {

void PageBackHome::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
}

void PageBackHome::ButtonHomeClick() {
    if (!page)
        return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    page->ResetGame();
}

void PageBackHome::Update() {
    if (BackPressedSince(openedFrame_))
        ButtonHomeClick();
}

}  // namespace game
