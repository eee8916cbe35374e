#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

/// A signal light that cycles red, green and (with a yellow look) yellow, each for 5 to 10 s.
class ChangeLightFence : public engine::Component {
public:
    std::shared_ptr<engine::Material> lightRed;
    std::shared_ptr<engine::Material> lightGreen;
    /// Optional: without it the light alternates red and green.
    std::shared_ptr<engine::Material> lightYellow;
    /// Range in seconds of the time between two changes.
    engine::Vector2 timeChange{5, 10};
    bool lightRedNow = true;
    bool lightYellowNow = false;
    engine::Ref<engine::MeshRenderer> myMesh;

    /// Changes the light and schedules the next change (a timed step).
    void UpdateNewLight();

    void Start() override;

private:
    void ScheduleNext();
};

}  // namespace game
