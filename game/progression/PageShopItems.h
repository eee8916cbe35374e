#pragma once

#include "engine/core/Component.h"

namespace game {

/// The shop page.
class PageShopItems : public engine::Component {
public:
    void CallStart();
};

}  // namespace game
