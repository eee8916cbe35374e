#pragma once

#include <string>

namespace engine {

/// A notice through the desktop's notification service (libnotify).
class DesktopNotification {
public:
    /// False when no notification service answers (no session bus, no daemon).
    static bool Show(const std::string& title, const std::string& message);
};

}  // namespace engine
