#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene: the game puts it on the main camera. The last one enabled hears.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
