#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The loading screen: builds the segment pool behind a progress bar, then opens the main scene.
class LoadController : public engine::Component {
public:
    /// The scene opened when loading is done.
    std::string nameSceneLoad = "MainGame";
    /// The object holding the segment pool (a component implementing PoolProgress).
    engine::Ref<engine::GameObject> poolTerrains;
    /// The object holding the high-collectible controller.
    engine::Ref<engine::GameObject> poolOthers;
    /// The filled progress bar.
    engine::Ref<engine::Image> imgProgress;
    engine::Color colorStart{1, 1, 1, 1};
    engine::Color colorEnd{1, 1, 1, 1};
    /// The transition panel, carrying a RunEffectPanel.
    engine::Ref<engine::GameObject> effectPanel;

    /// Entry point: publishes the pools and starts building after a second.
    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    void Awake() override;
};

}  // namespace game
