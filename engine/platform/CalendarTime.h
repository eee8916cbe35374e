#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Device.h"

namespace engine {

/// Arithmetic on local calendar times, counted as if every day had 86400 seconds (no zone).
class CalendarTime {
public:
    /// Seconds since 1970-01-01 00:00:00 of the same calendar.
    static long long ToSeconds(const DateTime& time);
    static DateTime FromSeconds(long long seconds);
    /// Day of the week: Sunday 0, Monday 1, … Saturday 6.
    static int Weekday(const DateTime& time);
    /// "YYYY-MM-DDTHH:MM:SS" with a real date (years 1970-9999); nothing for anything else.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The same form Parse reads.
    static std::string Format(const DateTime& time);
};

}  // namespace engine
