#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Text;
}

namespace game {

/// Too few keys for the revive: try again, or let the run end.
class MessageBuyKeys : public UiPage {
public:
    engine::Ref<engine::Text> textButApply, textButCancel;

    /// Shows the keys needed and owned on the main page's labels.
    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();

    std::string_view ComponentName() const override { return "MessageBuyKeys"; }
    void Awake() override;
};

}  // namespace game
