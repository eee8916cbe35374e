#pragma once

#include "engine/core/Component.h"

namespace game {

/// The new-best result page.
class PageHighScore : public engine::Component {
public:
    void CallStart();
};

}  // namespace game
