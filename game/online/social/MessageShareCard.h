#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/social/SocialDialog.h"

namespace engine {
class Text;
}

namespace game {

/// Our share card: the link's title, description and address, posted to the player's feed.
/// Its answer comes on posting and on closing alike.
class MessageShareCard : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle, textDescription, textLink, textButton;

    void Open(const std::string& link, const std::string& title, const std::string& description,
              const std::string& picture, std::function<void(const std::string& answer)> answer,
              const std::string& caption = {});
    void ButtonPostClick();
    void ButtonCloseClick();

private:
    std::string link_, title_, description_, picture_, caption_;
    DialogAnswer answer_;
};

}  // namespace game
