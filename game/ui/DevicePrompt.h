#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Input.h"
#include "engine/ui/Sprite.h"
#include "game/ui/PromptKeys.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A key cap or a pad button beside a guide step or a HUD control, for the device the player
/// last used; nothing for mouse and touch, whose swipes the guide's words and arrow show.
class DevicePrompt : public engine::Component {
public:
    enum class Kind { none, key, pad };
    struct Look {
        Kind kind = Kind::none;
        std::string text;  ///< the key cap's label
        bool operator==(const Look&) const = default;
    };

    PromptAction action = PromptAction::back;
    /// The guide's step chooses the action (and steps without a key show nothing).
    bool followsGuide = false;
    engine::Ref<engine::Image> glyph;
    engine::Ref<engine::Text> label;
    engine::Sprite keyCap;
    /// Size of a short key name on the cap; longer names get smaller.
    int fontSize = 28;
    /// The drawn pad button of each action, by PromptAction.
    std::array<engine::Sprite, kPromptActions> padButtons;

    /// The action a guide step asks for: the four moves, then the board; none after that.
    static std::optional<PromptAction> GuideAction(int stepGuide);
    static Look LookFor(engine::InputDevice device, PromptAction action);
    /// What shows now.
    const Look& look() const { return shown_; }

    void LateUpdate() override;

private:
    void Show(const Look& look, PromptAction action);
    Look shown_;
    PromptAction shownAction_ = PromptAction::back;
    bool applied_ = false;
};

}  // namespace game
