/*
 * Runs a dialog whose reward video becomes available after a wait. ShowMessageBox requests the
 * video, writes the texts and starts UpdateTime once a second, which fills the bar from the saved
 * start time and sets allowClick. ButtonViewAdsClick needs that flag; it restarts the wait, shows
 * the video and leaves Process to check RewardVid::skis later.
 */
#include "game/progression/CooldownDialog.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CalendarTime.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/RewardVid.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

const std::string& Localised(const std::vector<std::string>& table) {
    return AllLanguages::Text(table, Modules::indexLanguage);
}

void Label(const engine::Ref<engine::Text>& text, const std::string& value, bool fontB) {
    if (text)
        AllLanguages::SetLabel(*text, value, Modules::indexLanguage, fontB);
}

}  // namespace

void CooldownDialog::Awake() {
    RegisterOperation("ShowMessageBox", [this] { ShowMessageBox(); });
    RegisterOperation("UpdateTime", [this] { UpdateTime(); });
    RegisterOperation("Process", [this] { Process(); });
}

void CooldownDialog::ShowMessageBox() {
    if (engine::GameObject* ads = engine::GameObject::Find("AdsManager"))
        rewardVid = ads->GetComponent<RewardVid>();
    if (rewardVid)
        rewardVid->RequestRewardBasedVideo();
    Label(textTitle, Localised(TitleText()), false);
    Label(textInfo, Localised(InfoText()), true);
    // The first status comes from the bar's present fill, as the clock is not read until
    // UpdateTime; an unset bar counts as not full.
    const bool full = runProgress && runProgress->fillAmount() >= 1;
    Label(textStatus, Localised(full ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait),
          false);
    InvokeRepeating("UpdateTime", 0, 1, [this] { UpdateTime(); });
}

void CooldownDialog::UpdateTime() {
    using engine::CalendarTime;
    const double elapsed =
        static_cast<double>(CalendarTime::ToSeconds(engine::Device::Now()) -
                            CalendarTime::ToSeconds(Modules::LoadOldDateTime(Prefix())));
    if (elapsed >= 0) {
        // With secondsCooldown at 600, 150 elapsed seconds fill the bar to 0.25; from 600 on the
        // fill stays at 1 and the click is allowed.
        const double fraction = elapsed / secondsCooldown;
        SetStatus(fraction >= 1);
        if (runProgress)
            runProgress->SetFillAmount(fraction >= 1 ? 1.0f : static_cast<float>(fraction));
        return;
    }
    // The stored start lies ahead: the device clock was set back.
    Counter() = 0;
    SaveCounter();
    if (textNumMenu)
        textNumMenu->SetText(std::to_string(Counter()));
    // Storing a new start lets the elapsed time count up from zero again. The close that follows
    // also ends the repeating update.
    Modules::SaveNewDateTime(Prefix());
    ButtonCloseClick();
}

void CooldownDialog::SetStatus(bool ready) {
    allowClick = ready;
    if (textStatus)
        textStatus->SetText(
            Localised(ready ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait));
}

void CooldownDialog::ButtonViewAdsClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!allowClick)
        return;
    // The wait starts again now, whether or not a video plays to its end.
    Modules::SaveNewDateTime(Prefix());
    Modules::itemBonusViewAds = RewardKind();
    // Without a video object the flag is cleared, so a value left by an earlier video cannot make
    // Process give a reward.
    if (rewardVid)
        rewardVid->Show();
    else
        RewardVid::skis = false;
    Invoke("Process", Wait, [this] { Process(); });
}

void CooldownDialog::Process() {
    if (RewardVid::skis)
        Modules::RewardKeysSkis();
}

void CooldownDialog::ButtonCloseClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // Cancelled before the messageBox test, so the updates stop even when there is no box to
    // animate.
    CancelInvoke("UpdateTime");
    if (!messageBox)
        return;
    if (auto* animator = messageBox->GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
}

}  // namespace game
