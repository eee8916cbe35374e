#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The main scene's start-up loader: counts the launch and loads every saved value into Modules
/// before any other component of the scene reads them.
class LoadDataGame : public engine::Component {
public:
    /// Runs before every other component of the main scene.
    static constexpr int kExecutionOrder = -1000;
    /// Launches counted at most.
    static constexpr int kMaxUseGame = 1000;

    /// The object carrying the resource list and the rival loader.
    engine::Ref<engine::GameObject> listResources;

    int ExecutionOrder() const override { return kExecutionOrder; }
    void Awake() override;

    /// Counts this launch (starting the free-reward clocks on the first) and stores the count.
    static void CountLaunch();
};

}  // namespace game
