/*
 * Shows one desktop notice through libnotify, initialising the library on the first call and
 * reusing it for later ones.
 */
#include "engine/platform/DesktopNotification.h"

#include <libnotify/notify.h>

namespace engine {

bool DesktopNotification::Show(const std::string& title, const std::string& message) {
    if (!notify_is_initted() && !notify_init("Varnolt Run"))
        return false;
    NotifyNotification* notice = notify_notification_new(title.c_str(), message.c_str(), nullptr);
    if (!notice)
        return false;
    GError* error = nullptr;
    const bool shown = notify_notification_show(notice, &error);
    if (error)
        g_error_free(error);
    // Drops the program's own reference; a notice already shown stays with the desktop.
    g_object_unref(G_OBJECT(notice));
    return shown;
}

}  // namespace engine
