#pragma once

#include "engine/core/Component.h"

namespace game {

/// The leaderboard result page.
class PageAchievement : public engine::Component {
public:
    void CallStart();
};

}  // namespace game
