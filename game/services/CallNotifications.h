#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

/// One weekday's reminder settings, authored in the scene.
struct DayOfWeek {
    std::string dayName;
    /// A reminder may fall on this day.
    bool alowRemind = true;
    /// Time of day of the reminder, "H:MM" or "H:MM:SS" with an optional AM or PM.
    std::string time;
};

/// Schedules the one reminder that invites the player back a few days after the last launch;
/// each start replaces the pending one.
class CallNotifications : public engine::Component {
public:
    /// The notification's identifier, the only one the game uses.
    static constexpr int kId = 1;

    std::vector<DayOfWeek> dayOfWeek;
    /// Fewest days between today and the reminder.
    int minDate = 4;
    /// Seconds until the reminder, worked out at start.
    int timeDelay = 10;
    bool loopRemind = true;

    void Start() override;

    /// Seconds since midnight of a reminder time; text that does not read as one is midnight.
    static int ParseTimeOfDay(std::string_view text);

private:
    int CountToDate(int minDateRemind) const;
    int SecondOnDate(int index) const;
};

}  // namespace game
