/*
 * Builds the store link, wraps it in an invitation and opens that as a mail address through the
 * platform's URL opener.
 */
#include "game/services/NativeShare.h"

#include "engine/platform/App.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlCoding.h"

namespace game {

const std::string& NativeShare::AndroidUrl() {
    static const std::string url =
        engine::Settings::GetString("storePage", "https://play.google.com/store/apps/details") +
        "?id=" + engine::PercentEncode(engine::Settings::GetString("applicationId", "run.varnolt.game"));
    return url;
}

std::string NativeShare::ShareText() {
    return "Varnolt Game DOWNLOAD NOW " + AndroidUrl();
}

std::string NativeShare::MailAddress() {
    // The text contains spaces and the link's own "?" and "=", which unencoded could be taken for
    // parts of the mail address itself.
    return "mailto:?subject=" + engine::PercentEncode("SUBJECT") +
           "&body=" + engine::PercentEncode(ShareText());
}

bool NativeShare::Share() {
    return engine::App::OpenURL(MailAddress());
}

}  // namespace game
