#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace game {

/// On a board template: its catalogue entry.
class SkisController : public engine::Component {
public:
    std::string idSkis = "001";
    float costSkis = 0;
    int noteSkis = 0;
    engine::Sprite iconSale;
};

}  // namespace game
