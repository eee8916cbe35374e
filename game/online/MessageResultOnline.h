#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Text;
}

namespace game {

/// The online race's result dialog: its OK banks the run and returns to the menu.
class MessageResultOnline : public UiPage {
public:
    engine::Ref<engine::Text> textButOkay;

    std::string_view ComponentName() const override { return "MessageResultOnline"; }

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonOkayClick();
};

}  // namespace game
