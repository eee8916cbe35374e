#pragma once

#include "engine/core/Component.h"

namespace game {

/// The mystery box page.
class PageOpenMysteryBox : public engine::Component {
public:
    void CallStart();
};

}  // namespace game
