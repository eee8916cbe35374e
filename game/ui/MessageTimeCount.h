#pragma once

#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/ui/UiPage.h"

namespace engine {
class Text;
}

namespace game {

/// The resume countdown shown after the pause dialog: "Start in" over a number counting down.
class MessageTimeCount : public UiPage {
public:
    /// The number to copy for each count; the pause dialog sets it before every count.
    engine::Prefab effectTimeShow;
    /// Where the number sits, from the dialog's centre.
    engine::Vector3 pointShow{0, -35, 0};
    int numberBegin = 3;
    engine::Ref<engine::Text> textStartIn;

    std::string_view ComponentName() const override { return "MessageTimeCount"; }

    void StartCount();
};

}  // namespace game
