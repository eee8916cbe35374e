#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The device's position. The desktop has no location service: the setting `location`
/// ("latitude,longitude" in degrees, a point as decimal separator) stands in for it, and
/// without the setting the player has not allowed location access.
class Location {
public:
    enum class Status { stopped, initializing, running, failed };
    struct Data {
        double latitude = 0;
        double longitude = 0;
    };

    /// Whether the player allows location access (the setting is present).
    static bool isEnabledByUser();
    /// Switches the service on: running with a fix when the setting reads as a position,
    /// failed otherwise.
    static void Start();
    static void Stop();
    static Status status();
    /// The last fix; zeros before one.
    static Data lastData();
    /// Reads "latitude,longitude" with latitude in -90..90 and longitude in -180..180.
    static std::optional<Data> Parse(std::string_view text);

private:
    static Status status_;
    static Data last_;
};

}  // namespace engine
