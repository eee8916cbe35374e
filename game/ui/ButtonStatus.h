#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A button's enabled and disabled look; disabled it takes no presses.
class ButtonStatus : public engine::Component {
public:
    engine::Ref<engine::Image> myBackground;
    engine::Ref<engine::Text> myText;
    engine::Ref<engine::Image> myIcon;
    engine::Color enableColorBackground{1, 1, 1, 1};
    engine::Color disableColorBackground{0.45f, 0.45f, 0.5f, 0.8f};
    engine::Color enableColorText{1, 1, 1, 1};
    engine::Color disableColorText{0.7f, 0.7f, 0.72f, 0.8f};

    void Enable();
    void Disable();
    bool isEnabled() const { return enabled_; }

private:
    void Apply(bool on);
    bool enabled_ = true;
};

}  // namespace game
