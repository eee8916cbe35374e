#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace game {

/// The guide's arrow: the guide turns the object (0 left, 90 down, 180 right, 270 up about z);
/// the picture of the nearest quarter turn shows it, as the UI draws pictures unturned.
class GuideArrow : public engine::Component {
public:
    /// Pictures for 0, 90, 180 and 270 degrees.
    std::array<engine::Sprite, 4> turns;

    /// The quarter turn (0 to 3) nearest an angle in degrees.
    static int QuarterTurn(float degrees);

    void LateUpdate() override;
};

}  // namespace game
