#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where to look for the game's assets folder, in the order they are tried.
struct AssetPlaces {
    std::optional<std::filesystem::path> setting;  ///< the "assetsDir" setting
    std::optional<std::filesystem::path> env;      ///< the VARNOLT_ASSETS variable
    std::filesystem::path programDir;              ///< folder of the running program (may be empty)
    std::filesystem::path sourceTree;              ///< the checkout's assets folder (may be empty)
};

/// What a search found: the folder, or an error naming every place that was tried.
struct AssetSearch {
    std::filesystem::path folder;
    std::string takenFrom;  ///< "assetsDir setting", "VARNOLT_ASSETS", "installed", "source tree"
    std::string error;      ///< empty on success
    bool ok() const { return error.empty(); }
};

/// The one place every program, scene and test finds asset files through.
class AssetLocator {
public:
    /// The search itself: an explicit place (setting, then variable) must hold the assets or it
    /// is an error; otherwise `../share/varnolt` beside the program, then the source tree.
    static AssetSearch Search(const AssetPlaces& places);
    /// Whether a folder holds the game's assets (it has the sounds).
    static bool HoldsAssets(const std::filesystem::path& folder);

    /// The places of this process: the setting, the environment, /proc/self/exe, the build's tree.
    static AssetPlaces ProcessPlaces();
    /// Searches the process's places and keeps the folder; logs the folder taken, or the error.
    static AssetSearch Init();
    /// The folder in use (searched on first use when Init was not called); empty if none.
    static const std::filesystem::path& Folder();
    /// A path below the assets folder; empty when there is no assets folder.
    static std::filesystem::path Path(std::string_view relative);
    /// Forgets the folder so the next use searches again (tests, a changed setting).
    static void Reset();
};

}  // namespace engine
