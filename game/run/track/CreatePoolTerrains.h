#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/run/track/ListCodeTerrain.h"
#include "game/run/track/ListUseTerrain.h"
#include "game/state/PoolProgress.h"

namespace game {

/// The segment pool: builds one hidden instance per code of every scene, one per physics step,
/// as children of its object, which survives scene loads. Nothing in a run creates a segment.
class CreatePoolTerrains : public engine::Component, public PoolProgress {
public:
    /// Segment templates; each is named by its segment code and builds a TerrainInformation root.
    std::vector<engine::Prefab> listTypeTerrain;
    /// Code sequence of each scene, by scene number.
    std::vector<ListCodeTerrain> listSceneTerrain;
    /// Instances of each scene, same index; filled while building.
    std::vector<ListUseTerrain> listUseTerrain;
    int totalObject = 0;
    int runTime = 0;
    bool mesStart = false;
    int indexI = 0;
    int indexJ = 0;
    std::vector<engine::Ref<engine::GameObject>> listTerrainNow;

    /// Starts building (once, by the loading screen).
    void CallStart() override;
    /// Instances built so far over instances to build, 0 to 1 (1 when there is nothing to build).
    float GetPercent() const override;
    /// Building has finished.
    bool IsComplete() const { return mesStart && runTime >= totalObject; }

    void Awake() override;
    void FixedUpdate() override;

private:
    void BuildOne();
    /// A hidden instance of the first template whose segment code is `code`, or null.
    engine::GameObject* InstanceFor(const std::string& code);
    /// Builds a template hidden under the pool and learns its code.
    engine::GameObject* Build(std::size_t index);

    // A template's code is only known once it is built: codes learnt so far (empty: not yet
    // built) and, per template, an instance built to learn its code that no slot has taken yet.
    std::vector<std::string> templateCodes_;
    std::vector<engine::Ref<engine::GameObject>> spares_;
};

}  // namespace game
