#pragma once

#include "engine/core/Component.h"

namespace game {

/// The heroes and boards page.
class PageConstructHero : public engine::Component {
public:
    void CallStart();
};

}  // namespace game
