#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The invite dialog: an app request to friends, paying coins per friend within the day's
/// allowance.
class MessageInviteFB : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle, textNote, textButton;

    void Awake() override;
    void StartShowMessage();
    void ButtonInviteClick();
    void ButtonCloseClick();
    /// Pays for the friends named in the answer's "to" (ids joined by ","); nothing without.
    static void RewardInviteFB(const std::string& answer);
    /// Sends the app request with the invite texts; its answer pays as RewardInviteFB.
    static void SendInvite();
};

}  // namespace game
