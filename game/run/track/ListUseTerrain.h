#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The segment instances of one scene, entry k built from code k; an empty entry had no template.
struct ListUseTerrain {
    std::vector<engine::Ref<engine::GameObject>> listTerrain;

    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<engine::Ref<engine::GameObject>> instances)
        : listTerrain(std::move(instances)) {}
};

}  // namespace game
