#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/progression/SetupMeshHoverboard.h"

namespace game {

/// On a board model of the hero: each time it is enabled, its parent takes the mesh and
/// material of the chosen board (`Modules::codeSkisUse`); with no record for it nothing changes.
class ChangeMeshHoverboard : public engine::Component {
public:
    std::vector<SetupMeshHoverboard> listHoverboard;

    void OnEnable() override;
};

}  // namespace game
