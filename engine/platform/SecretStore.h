#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Keeps a secret (a login token) in the desktop's secret service, never in a file of ours.
/// Where no service answers, nothing is kept and every call says so; the caller then holds
/// the secret in memory for the session only.
class SecretStore {
public:
    /// Whether a secret service may be asked: a session bus is known and the setting
    /// `secrets.useService` (default true) allows it. Without a bus nothing is tried, so a
    /// headless run never waits on a service that is not there.
    static bool Available();
    /// The secret kept under this label, if the service answers and holds one.
    static std::optional<std::string> Lookup(std::string_view label);
    /// Keeps the secret; false when no service took it.
    static bool Store(std::string_view label, std::string_view secret);
    /// Forgets the secret; false when no service answered.
    static bool Clear(std::string_view label);
};

}  // namespace engine
