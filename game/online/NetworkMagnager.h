#pragma once

#include "engine/core/Component.h"

namespace game {

/// The room manager of the online race. Its operations are also callable by name on its object
/// (`Modules::networkManager`), which is how the run reaches it.
class NetworkMagnager : public engine::Component {
public:
    /// End-of-race clean-up.
    void ResetRoom();
    /// Leaves the room if in one.
    void CancelRoom();

    void Awake() override;
};

}  // namespace game
