#pragma once

#include "engine/core/Component.h"

namespace game {

/// The rival loader: fetches the rivals of the coming run.
class LoadListEnemy : public engine::Component {
public:
    void CallStart();
};

}  // namespace game
