#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The rate dialog the main page offers from the third launch on, until the player rates.
class MessageRate : public engine::Component {
public:
    engine::Ref<engine::Text> textTitle, textNote, textButton;

    void Awake() override;
    void StartShowMessage();
    /// Opens the store page, remembers the rating for good and closes.
    void ButtonRateClick();
    void ButtonCloseClick();
};

}  // namespace game
