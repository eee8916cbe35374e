#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/platform/Device.h"

namespace engine {

/// One pending reminder as the scheduler keeps it.
struct PendingNotification {
    int id = 0;
    DateTime due;
    /// Seconds between repeats; 0 fires once.
    long long repeatSeconds = 0;
    std::string title, message;
};

/// The desktop's stand-in for a phone's local notification scheduler: pending reminders are
/// kept in `reminders.json` in the data folder, and `ShowDue` (the `--show-due-reminders` run)
/// shows the ones whose time has come. Times are the device clock's.
class LocalNotifications {
public:
    /// Where reminders.json is kept; nothing is kept until it is set.
    static void SetFolder(const std::filesystem::path& folder);
    static std::filesystem::path File();

    static void Cancel(int id);
    /// One reminder `delaySeconds` from now; false (nothing kept) for a delay under 1 s. The
    /// colour, sound, vibration, lights and icon are the phone's; the desktop shows text.
    static bool Schedule(int id, long long delaySeconds, const std::string& title,
                         const std::string& message, Color color, bool sound, bool vibrate,
                         bool lights, const std::string& bigIcon);
    /// First after `delaySeconds`, then every `timeoutSeconds`; false for either under 1 s.
    static bool ScheduleRepeating(int id, long long delaySeconds, long long timeoutSeconds,
                                  const std::string& title, const std::string& message,
                                  Color color, bool sound, bool vibrate, bool lights,
                                  const std::string& bigIcon);

    /// The reminders kept; nothing when the file is missing, an error text when it is unreadable.
    static std::vector<PendingNotification> Pending(std::string* error = nullptr);

    /// Shows each reminder that is due through `show` (false: no service answered, so it is
    /// logged instead), moves repeating ones to their next time in the future and drops the
    /// others. Returns how many were due; a malformed file is reported and left untouched.
    static int ShowDue(const std::function<bool(const PendingNotification&)>& show,
                       std::string* error = nullptr);

private:
    static bool Keep(PendingNotification notification);
    static bool Write(const std::vector<PendingNotification>& list);
};

}  // namespace engine
