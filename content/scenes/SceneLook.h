#pragma once

#include <memory>
#include <vector>

#include "content/data/TrackData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class Material;
}  // namespace engine

namespace game {
class ChangeHeightFog;
class TerrainController;
}  // namespace game

namespace content {

/// Gives the world the look of the scene the track streams: sky, fog, light and backdrop.
class SceneLook : public engine::Component {
public:
    /// Looks by scene number.
    std::vector<TrackLook> looks;
    engine::Ref<game::TerrainController> track;
    engine::Ref<engine::Light> sun;
    engine::Ref<game::ChangeHeightFog> heightFog;
    std::shared_ptr<engine::Material> sky;
    std::shared_ptr<engine::Material> backdrop;

    /// Applies the look of a scene at once.
    void Apply(int scene);

    void LateUpdate() override;

private:
    int applied_ = -1;
};

}  // namespace content
