#pragma once

#include "engine/platform/Device.h"

namespace engine {

/// Sets the device clock to `start`, moving on with the running scene's unscaled time (a pause
/// does not hold it, as a wall clock would not stop).
void StartDeviceClockAt(const DateTime& start);

}  // namespace engine
