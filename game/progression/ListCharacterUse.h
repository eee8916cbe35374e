#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The hero and board catalogue: hidden template objects, published to Modules when it starts.
class ListCharacterUse : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> listHeroUse;
    std::vector<engine::Ref<engine::GameObject>> listSkisUse;

    void Awake() override;
};

}  // namespace game
