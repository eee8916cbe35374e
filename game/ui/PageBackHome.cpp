/*
 * Shows the ended run's score and coins, and resets the main page on the home button or back key.
 */
#include "game/ui/PageBackHome.h"

#include <string>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPage.h"

namespace game {

// Filled at each enabling, so the figures are those of the latest run. Halves round to the even
// number: 12.5 shows as 12.
void PageBackHome::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
    if (textScore)
        textScore->SetText(std::to_string(engine::Mathf::RoundHalfEven(Modules::scorePlayer)));
    if (textCoin)
        textCoin->SetText(std::to_string(Modules::coinPlayer));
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
