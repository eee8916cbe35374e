#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace game {

/// On a mystery box reward template: its item code, its row in the reward name and description
/// tables, and the smallest and largest amount it gives.
class ItemBonusInformation : public engine::Component {
public:
    int codeItem = 0;
    int indexInfo = 0;
    engine::Vector2 valueItem{0, 0};
};

}  // namespace game
