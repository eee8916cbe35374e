#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The share dialog: shares a link to the game with the best score, once rewarded with a hero.
class MessageShareFB : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle, textNote, textButton;

    void Awake() override;
    void StartShowMessage();
    void ButtonShareClick();
    void ButtonCloseClick();
};

}  // namespace game
