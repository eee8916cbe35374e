#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/social/SocialNetwork.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Our log-in dialog: the code to type on the provider's page, a button that opens the page,
/// and how the log-in stands. Closes itself once the log-in is approved.
class MessageLoginFB : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle, textNote, textCode, textStatus, textButton;
    /// The open-page button, and the plate the code stands on; both shown only with a code.
    engine::Ref<engine::GameObject> buttonOpen, codePlate;

    void Open();
    void Update() override;
    void ButtonOpenClick();
    void ButtonCloseClick();

private:
    void Show(const DeviceLogin& login);
    StatusLogin shown_ = StatusLogin::none;
    std::string shownCode_;
};

}  // namespace game
