/*
 * Holds a run still by setting the time scale to 0, then lets the player resume or go home.
 * Resuming hands over to the countdown dialog, and time stays stopped while it counts. A way out
 * that skips the countdown has to set the scale back to 1 itself, or the game would stay frozen.
 */
#include "game/ui/MessagePauseGame.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/BankRun.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/MessageTimeCount.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

void Label(const MessagePauseGame::TextRef& text, const std::vector<std::string>& table) {
    if (text)
        AllLanguages::SetLabel(*text, AllLanguages::Text(table, Modules::indexLanguage),
                               Modules::indexLanguage);
}

}  // namespace

void MessagePauseGame::Awake() {
    RegisterOperation("ShowMessageBox", [this] { ShowMessageBox(); });
    RegisterOperation("UpdateLanguages", [this] { UpdateLanguages(); });
}

void MessagePauseGame::ShowMessageBox() {
    openedFrame_ = engine::Time::frameCount();
    Modules::SetStatusButShareVideo(butShareVideo.get());
    UpdateLanguages();
    engine::Time::SetTimeScale(0);
}

// Kept apart from ShowMessageBox so that the language list can refresh the labels by message
// without touching time.
void MessagePauseGame::UpdateLanguages() {
    Label(textSetting, AllLanguages::playSetting);
    Label(textGoHome, AllLanguages::playGoHome);
    Label(textButUpVideo, AllLanguages::menuUpVideo);
}

void MessagePauseGame::ButtonCloseClick() {
    if (countTimeResume && countTimeResume->activeSelf())
        return;  // already counting: one countdown per resume
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
    if (countTimeResume) {
        countTimeResume->SetActive(true);
        if (auto* count = countTimeResume->GetComponent<MessageTimeCount>()) {
            // Must be set before StartCount, which gives time back at once when it has no number
            // to copy.
            count->effectTimeShow = effectCount;
            count->StartCount();
        }
    } else {
        engine::Time::SetTimeScale(1);
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessagePauseGame::ButtonHomeClick() {
    Modules::CheckShowAds();
    // No countdown runs on this way out, so time is restored here.
    engine::Time::SetTimeScale(1);
    BankRunAndGoHome(gameObject());
}

void MessagePauseGame::Update() {
    if (BackPressedSince(openedFrame_))
        ButtonCloseClick();
}

}  // namespace game
