#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// The program's folders, after the XDG base-directory convention.
struct AppDirs {
    std::filesystem::path data;    ///< save data: prefs store, device id
    std::filesystem::path config;  ///< settings.json
    std::filesystem::path state;   ///< logs

    /// $XDG_DATA_HOME/varnolt and friends; with `root`, all three are folders under it.
    static AppDirs Resolve(const std::optional<std::filesystem::path>& root = std::nullopt);
    /// Creates the folders; false (and a log line) if one cannot be made.
    bool Create() const;
};

}  // namespace engine
