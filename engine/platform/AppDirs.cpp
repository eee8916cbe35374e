/*
 * Computes the per-user data, config and state folders and makes them on disk; resolving creates
 * nothing, so the folders must be created before files are written to them.
 */
#include "engine/platform/AppDirs.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "varnolt";

std::filesystem::path FromEnvironment(const char* variable, const char* homeFallback) {
    // An unset, empty or relative value falls through to the home folder: XDG_DATA_HOME=/srv/d
    // gives /srv/d/varnolt, while a value of d gives $HOME/.local/share/varnolt.
    if (const char* v = std::getenv(variable); v && *v && std::filesystem::path(v).is_absolute()) {
        return std::filesystem::path(v) / kAppFolder;
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / homeFallback / kAppFolder;
}

}  // namespace

AppDirs AppDirs::Resolve(const std::optional<std::filesystem::path>& root) {
    if (root) {
        return AppDirs{*root / "data", *root / "config", *root / "state"};
    }
    return AppDirs{FromEnvironment("XDG_DATA_HOME", ".local/share"),
                   FromEnvironment("XDG_CONFIG_HOME", ".config"),
                   FromEnvironment("XDG_STATE_HOME", ".local/state")};
}

bool AppDirs::Create() const {
    // Folders that already exist are no error. The first failure stops the loop and leaves the
    // folders made before it in place.
    for (const auto& dir : {data, config, state}) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) {
            Log::Error("cannot create folder ", dir.string(), ": ", ec.message());
            return false;
        }
    }
    return true;
}

}  // namespace engine
