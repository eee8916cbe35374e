#pragma once

#include "bench/soak/SoakSample.h"

namespace engine {
class Scene;
}

namespace soak {

/// Reads the process's resident memory and the scene's live counts now.
SoakSample ReadSample(engine::Scene& scene, int minute);

/// Resident memory of this process in kilobytes (0 where it cannot be read).
long ResidentKilobytes();

}  // namespace soak
