/*
 * Invites friends through the app request hook and pays coins for those who were invited. The
 * button starts the request and closes this dialog at once; payment follows when the hook passes
 * its answer to the static reward function, which needs no dialog instance.
 */
#include "game/online/social/MessageInviteFB.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/online/social/SocialDialog.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void MessageInviteFB::Awake() {
    RegisterOperation("StartShowMessage", [this] { StartShowMessage(); });
}

void MessageInviteFB::StartShowMessage() {
    SocialDialog::Label(textTitle, AllLanguages::menuInvite, false);
    SocialDialog::Label(textNote, AllLanguages::menuNoteInvite, true);
    SocialDialog::Label(textButton, AllLanguages::menuButtonInvite, false);
}

void MessageInviteFB::SendInvite() {
    if (!Modules::hooks.appRequestDialog)
        return;
    Modules::hooks.appRequestDialog(
        AllLanguages::Text(AllLanguages::menuMessageInvite, Modules::indexLanguage),
        AllLanguages::Text(AllLanguages::menuTitleInvite, Modules::indexLanguage), 100,
        RewardInviteFB);
}

void MessageInviteFB::ButtonInviteClick() {
    SendInvite();
    ButtonCloseClick();
}

void MessageInviteFB::ButtonCloseClick() {
    SocialDialog::Close(*this);
}

void MessageInviteFB::RewardInviteFB(const std::string& answer) {
    // Parsing without exceptions turns bad JSON into a value that is not an object, so it leaves
    // by the same check as a cancelled "{}".
    const auto body = nlohmann::json::parse(answer, nullptr, false);
    if (!body.is_object() || !body.contains("to") || !body["to"].is_string())
        return;
    const std::string to = body["to"].get<std::string>();
    // An empty string has no commas and would otherwise count as one friend.
    if (to.empty())
        return;
    const long long recipients = std::count(to.begin(), to.end(), ',') + 1;
    // With a bonus of 10 and 15 left in the allowance, "12,34" is two friends worth 20, so 15 is
    // paid and the allowance drops to 0; the next invite then pays nothing.
    const long long reward =
        std::min<long long>(recipients * Modules::coinBonusInvite, Modules::coinMaxInvite);
    if (reward <= 0)
        return;
    Modules::totalCoin += static_cast<int>(reward);
    Modules::SaveCoin();
    Modules::coinMaxInvite -= static_cast<int>(reward);
    Modules::SaveCheckInviteFB();
}

}  // namespace game
