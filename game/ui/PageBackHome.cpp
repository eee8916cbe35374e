#include "game/ui/PageBackHome.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"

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
    if (engine::Time::frameCount() == openedFrame_)
        return;
    if (engine::Input::backPressed() || engine::Input::GetButtonDown(engine::GamepadButton::B))
        ButtonHomeClick();
}

}  // namespace game
