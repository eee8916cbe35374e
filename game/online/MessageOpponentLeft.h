#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Text;
}

namespace game {

/// Says over the menu that the opponent left a room before the race began, so the player
/// knows why the quick match or the lobby closed; its OK closes it.
class MessageOpponentLeft : public UiPage {
public:
    engine::Ref<engine::Text> textTitle, textMessage, textButOkay;

    std::string_view ComponentName() const override { return "MessageOpponentLeft"; }

    /// Shows the dialog with its texts in the current language.
    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonOkayClick();

    void Awake() override;
};

}  // namespace game
