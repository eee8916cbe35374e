#pragma once

#include <string>

namespace game {

/// Shares a download invitation. A phone hands it to its share sheet; the desktop writes it
/// into a mail (`mailto:` with subject and text) through the desktop's opener.
class NativeShare {
public:
    /// The game's page in the store: the `storePage` setting, "?id=" and the `applicationId`
    /// setting; built once, on first use.
    static const std::string& AndroidUrl();
    /// The invitation text.
    static std::string ShareText();
    /// The mail the desktop opens: every value percent-encoded.
    static std::string MailAddress();
    /// False when the opener could not start.
    static bool Share();
};

}  // namespace game
