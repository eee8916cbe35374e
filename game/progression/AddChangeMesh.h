#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace game {

/// Places a copy of `objectCheck` under its own object when it starts.
class AddChangeMesh : public engine::Component {
public:
    engine::Prefab objectCheck;

    void Start() override;
};

}  // namespace game
