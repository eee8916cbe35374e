/*
 * Installs a device clock that adds whole unscaled seconds to a captured start: at 2.9 seconds it
 * reads start plus 2.
 */
#include "engine/platform/DeviceClock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/CalendarTime.h"

namespace engine {

void StartDeviceClockAt(const DateTime& start) {
    const long long origin = CalendarTime::ToSeconds(start);
    Device::SetClock([origin] {
        const auto passed = static_cast<long long>(std::floor(Time::unscaledTime()));
        return CalendarTime::FromSeconds(origin + passed);
    });
}

}  // namespace engine
